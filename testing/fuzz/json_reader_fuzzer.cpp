#include <cstdint>
#include <cstdlib>

#include "pkg_utils/utils/json_reader.h"

// The services' answers are read by JsonReader: whatever arrives, it must read what nlohmann's
// own parser reads, value for value and key for key, and refuse what it refuses. The fuzzer
// tries the input as it is and with a long plain text put in front of its last quote, so the
// texts the reader takes out meet every neighbour the input gives them.
namespace {

void compare(const std::string& text) {
    const nlohmann::ordered_json expected = nlohmann::ordered_json::parse(text.begin(), text.end(), nullptr, false);
    const std::optional<nlohmann::ordered_json> read = JsonReader::parse(QByteArrayView(text.data(), qsizetype(text.size())));
    if (expected.is_discarded() != !read.has_value()) std::abort();
    if (read && read->dump() != expected.dump()) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string text(reinterpret_cast<const char*>(data), size);
    compare(text);
    const std::size_t quote = text.rfind('"');
    if (quote != std::string::npos) {
        text.insert(quote, std::string(300, 'A'));
        compare(text);
    }
    return 0;
}
