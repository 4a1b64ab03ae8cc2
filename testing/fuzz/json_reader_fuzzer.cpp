#include <cstdint>
#include <cstdlib>

#include "pkg_utils/utils/json_reader.h"

// The services' answers are read by JsonReader: whatever arrives, it must read what nlohmann's
// own parser reads, value for value, kind for kind and key for key, refuse what it refuses, and
// tell an object as it would. The fuzzer tries the input as it is and with a long plain text put
// in front of its last quote, so long texts meet every neighbour the input gives them.
namespace {

// Equal trees of equal dumps may still differ in an integer's kind (signed or unsigned).
bool sameKinds(const nlohmann::ordered_json& a, const nlohmann::ordered_json& b) {
    if (a.type() != b.type() || a.size() != b.size()) return false;
    if (a.is_object()) {
        for (auto x = a.begin(), y = b.begin(); x != a.end(); ++x, ++y)
            if (x.key() != y.key() || !sameKinds(x.value(), y.value())) return false;
    } else if (a.is_array()) {
        for (std::size_t i = 0; i < a.size(); ++i)
            if (!sameKinds(a[i], b[i])) return false;
    }
    return true;
}

void compare(const std::string& text) {
    const QByteArrayView view(text.data(), qsizetype(text.size()));
    const nlohmann::ordered_json expected = nlohmann::ordered_json::parse(text.begin(), text.end(), nullptr, false);
    const std::optional<nlohmann::ordered_json> read = JsonReader::parse(view);
    if (expected.is_discarded() != !read.has_value()) std::abort();
    if (JsonReader::isObject(view) != (read && read->is_object())) std::abort();
    if (read && (read->dump() != expected.dump() || !sameKinds(*read, expected))) std::abort();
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
