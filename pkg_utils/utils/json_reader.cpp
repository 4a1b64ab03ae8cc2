#include "pkg_utils/utils/json_reader.h"

#include <cstring>
#include <string>
#include <vector>

namespace json_reader {
namespace {

using Json = nlohmann::ordered_json;

// Shorter texts cost the lexer less than taking them out would.
constexpr qsizetype kLongText = 256;

// The text with each long plain text emptied, and those texts by their position among all the
// texts (keys included) in the order the parser meets them.
struct Reduced {
    std::string text;
    std::vector<std::pair<std::size_t, std::string>> taken;
};

// Finds the texts the way the lexer does: outside a text a quote opens one, inside a
// backslash escapes the next character and the first other quote closes it. Only a text whose
// every character is printable ASCII but the quote and the backslash is taken out: the lexer
// would read it as itself. Past a text left open the rest stays as it is, for the lexer to refuse.
Reduced reduced(QByteArrayView text) {
    Reduced r;
    const char* const begin = text.data();
    const char* const end = begin + text.size();
    const char* copied = begin;
    std::size_t index = 0;
    for (const char* p = begin; p < end;) {
        const char* quote = static_cast<const char*>(std::memchr(p, '"', std::size_t(end - p)));
        if (!quote) break;
        const char* q = quote + 1;
        bool plain = true;
        while (q < end && *q != '"') {
            const unsigned char c = static_cast<unsigned char>(*q);
            if (c == '\\') {
                plain = false;
                // A backslash that ends the input leaves the text open, with no character to skip.
                q = end - q > 1 ? q + 2 : end;
                continue;
            }
            if (c < 0x20 || c > 0x7e) plain = false;
            ++q;
        }
        if (q >= end) break;
        if (plain && q - quote - 1 >= kLongText) {
            if (r.taken.empty()) r.text.reserve(std::size_t(text.size()));
            r.text.append(copied, std::size_t(quote + 1 - copied));
            r.taken.emplace_back(index, std::string(quote + 1, q));
            copied = q;
        }
        ++index;
        p = q + 1;
    }
    if (!r.taken.empty()) r.text.append(copied, std::size_t(end - copied));
    return r;
}

// nlohmann's own tree builder, given back each text taken out at its place.
class Refill {
public:
    Refill(Json& result, Reduced& reduced) : dom_(result, false), reduced_(reduced) {}

    bool null() { return dom_.null(); }
    bool boolean(bool value) { return dom_.boolean(value); }
    bool number_integer(Json::number_integer_t value) { return dom_.number_integer(value); }
    bool number_unsigned(Json::number_unsigned_t value) { return dom_.number_unsigned(value); }
    bool number_float(Json::number_float_t value, const Json::string_t& text) { return dom_.number_float(value, text); }
    bool string(Json::string_t& value) { return dom_.string(refilled(value)); }
    bool binary(Json::binary_t& value) { return dom_.binary(value); }
    bool start_object(std::size_t size) { return dom_.start_object(size); }
    bool key(Json::string_t& value) { return dom_.key(refilled(value)); }
    bool end_object() { return dom_.end_object(); }
    bool start_array(std::size_t size) { return dom_.start_array(size); }
    bool end_array() { return dom_.end_array(); }
    template <typename Exception>
    bool parse_error(std::size_t position, const std::string& token, const Exception& failure) {
        return dom_.parse_error(position, token, failure);
    }
    bool errored() const { return dom_.is_errored(); }

private:
    Json::string_t& refilled(Json::string_t& value) {
        auto& taken = reduced_.taken;
        if (next_ < taken.size() && taken[next_].first == texts_) value = std::move(taken[next_++].second);
        ++texts_;
        return value;
    }

    nlohmann::detail::json_sax_dom_parser<Json> dom_;
    Reduced& reduced_;
    std::size_t texts_ = 0;
    std::size_t next_ = 0;
};

}  // namespace
}  // namespace json_reader

std::optional<nlohmann::ordered_json> JsonReader::parse(QByteArrayView text) {
    using Json = nlohmann::ordered_json;
    json_reader::Reduced r = json_reader::reduced(text);
    if (r.taken.empty()) {
        Json value = Json::parse(text.begin(), text.end(), nullptr, false);
        if (value.is_discarded()) return std::nullopt;
        return value;
    }
    Json value;
    json_reader::Refill refill(value, r);
    if (!Json::sax_parse(r.text.cbegin(), r.text.cend(), &refill) || refill.errored()) return std::nullopt;
    return value;
}

bool JsonReader::isObject(QByteArrayView text) {
    using Json = nlohmann::ordered_json;
    // A byte order mark, then JSON's own white space, as the lexer skips them.
    qsizetype first = text.startsWith(QByteArrayView("\xEF\xBB\xBF")) ? 3 : 0;
    while (first < text.size() && (text[first] == ' ' || text[first] == '\t' || text[first] == '\n' || text[first] == '\r'))
        ++first;
    if (first == text.size() || text[first] != '{') return false;
    // A text taken out is plain printable ASCII, which the lexer accepts as it is: the rest
    // decides.
    const json_reader::Reduced r = json_reader::reduced(text);
    if (r.taken.empty()) return Json::accept(text.begin(), text.end());
    return Json::accept(r.text.cbegin(), r.text.cend());
}
