#include "pkg_utils/utils/json_reader.h"

#include <clocale>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>
#include <utility>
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

// Builds the tree as nlohmann's own builder does (a repeated key keeps its first place and takes
// the last value), given back each text taken out at its place. Unlike that builder it moves
// each key into its object rather than copying it, and makes room for a record's keys at once:
// an object grown a key at a time is moved whole three times over, every key copied, on each of
// the thousand answers of a sync cycle.
class Builder {
public:
    Builder(Json& result, Reduced& reduced) : result_(result), reduced_(reduced) {}

    bool null() { return placed(nullptr); }
    bool boolean(bool value) { return placed(value); }
    bool number_integer(Json::number_integer_t value) { return placed(value); }
    bool number_unsigned(Json::number_unsigned_t value) { return placed(value); }
    bool number_float(Json::number_float_t value, const Json::string_t&) { return placed(value); }
    bool string(Json::string_t& value) { return placed(std::move(refilled(value))); }
    bool binary(Json::binary_t& value) { return placed(Json::binary(std::move(value))); }
    bool start_object(std::size_t) {
        open_.push_back(place(Json::value_t::object));
        return true;
    }
    bool key(Json::string_t& value) {
        auto& fields = static_cast<Json::object_t::Container&>(open_.back()->get_ref<Json::object_t&>());
        Json::string_t& name = refilled(value);
        // Room is made at the first key, so an empty object costs no more than nlohmann's own.
        if (fields.empty()) fields.reserve(kRecordKeys);
        for (auto& field : fields) {
            if (field.first == name) {
                element_ = &field.second;
                return true;
            }
        }
        fields.emplace_back(std::move(name), nullptr);
        element_ = &fields.back().second;
        return true;
    }
    bool end_object() {
        open_.pop_back();
        return true;
    }
    bool start_array(std::size_t) {
        open_.push_back(place(Json::value_t::array));
        return true;
    }
    bool end_array() {
        open_.pop_back();
        return true;
    }
    template <typename Exception>
    bool parse_error(std::size_t, const std::string&, const Exception&) {
        errored_ = true;
        return false;
    }
    bool errored() const { return errored_; }

private:
    // Room a new object makes for its keys: a record of a sync answer has about that many.
    static constexpr std::size_t kRecordKeys = 8;

    template <typename Value>
    bool placed(Value&& value) {
        place(std::forward<Value>(value));
        return true;
    }

    // Puts the value where the parser is: the whole document, the next item of the open array,
    // or the value of the key just read.
    template <typename Value>
    Json* place(Value&& value) {
        if (open_.empty()) {
            result_ = Json(std::forward<Value>(value));
            return &result_;
        }
        Json& open = *open_.back();
        if (open.is_array()) {
            auto& items = open.get_ref<Json::array_t&>();
            items.emplace_back(std::forward<Value>(value));
            return &items.back();
        }
        *element_ = Json(std::forward<Value>(value));
        return element_;
    }

    Json::string_t& refilled(Json::string_t& value) {
        auto& taken = reduced_.taken;
        if (next_ < taken.size() && taken[next_].first == texts_) value = std::move(taken[next_++].second);
        ++texts_;
        return value;
    }

    Json& result_;
    Reduced& reduced_;
    std::vector<Json*> open_;
    Json* element_ = nullptr;
    bool errored_ = false;
    std::size_t texts_ = 0;
    std::size_t next_ = 0;
};

// Walks a text as nlohmann's parser accepts it, building nothing: the same grammar, the same
// UTF-8 and escapes in texts, a number refused where it parses as an infinity. Each answer of
// a sync cycle's upload goes through it, and nlohmann's own accept costs several times more.
class Validator {
public:
    Validator(const char* begin, const char* end) : p_(begin), end_(end) {}

    bool isObject() const {
        Validator v = *this;
        // A byte order mark, only at the very start.
        if (v.p_ < v.end_ && static_cast<unsigned char>(*v.p_) == 0xEF) {
            if (v.end_ - v.p_ < 3 || static_cast<unsigned char>(v.p_[1]) != 0xBB || static_cast<unsigned char>(v.p_[2]) != 0xBF)
                return false;
            v.p_ += 3;
        }
        v.skipBlanks();
        if (v.p_ == v.end_ || *v.p_ != '{') return false;
        if (!v.value()) return false;
        v.skipBlanks();
        return v.p_ == v.end_;
    }

private:
    void skipBlanks() {
        while (p_ < end_ && (*p_ == ' ' || *p_ == '\t' || *p_ == '\n' || *p_ == '\r')) ++p_;
    }

    bool next(char c) {
        skipBlanks();
        if (p_ == end_ || *p_ != c) return false;
        ++p_;
        return true;
    }

    // One value and all it holds; nesting is kept on a stack of its own, as nlohmann's parser
    // does, so no depth is refused nor overflows.
    bool value() {
        std::string open;  // '{' or '[' for each container not yet closed
        for (;;) {
            skipBlanks();
            if (p_ == end_) return false;
            const char c = *p_;
            if (c == '{' || c == '[') {
                ++p_;
                if (next(c == '{' ? '}' : ']')) {
                    if (!closed(open)) return false;
                    if (open.empty()) return true;
                    continue;
                }
                open.push_back(c);
                if (c == '{' && !key()) return false;
                continue;
            }
            if (!scalar()) return false;
            if (!closed(open)) return false;
            if (open.empty()) return true;
        }
    }

    // After a value inside the open containers: closes those that end there and reads up to the
    // next value, or says the text is refused.
    bool closed(std::string& open) {
        while (!open.empty()) {
            const char container = open.back();
            if (next(',')) return container == '[' || key();
            if (!next(container == '{' ? '}' : ']')) return false;
            open.pop_back();
        }
        return true;
    }

    // A key and its colon.
    bool key() {
        skipBlanks();
        return p_ < end_ && *p_ == '"' && string() && next(':');
    }

    bool scalar() {
        switch (*p_) {
        case '"': return string();
        case 't': return literal("true");
        case 'f': return literal("false");
        case 'n': return literal("null");
        case '-':
        case '0': case '1': case '2': case '3': case '4': case '5': case '6': case '7': case '8': case '9': return number();
        default: return false;
        }
    }

    bool literal(std::string_view word) {
        if (std::size_t(end_ - p_) < word.size() || std::string_view(p_, word.size()) != word) return false;
        p_ += word.size();
        return true;
    }

    static bool digit(char c) { return c >= '0' && c <= '9'; }

    bool number() {
        const char* const start = p_;
        if (*p_ == '-') ++p_;
        if (p_ == end_ || !digit(*p_)) return false;
        if (*p_ == '0') {
            ++p_;
        } else {
            while (p_ < end_ && digit(*p_)) ++p_;
        }
        bool integer = true;
        if (p_ < end_ && *p_ == '.') {
            ++p_;
            if (p_ == end_ || !digit(*p_)) return false;
            while (p_ < end_ && digit(*p_)) ++p_;
            integer = false;
        }
        if (p_ < end_ && (*p_ == 'e' || *p_ == 'E')) {
            ++p_;
            if (p_ < end_ && (*p_ == '+' || *p_ == '-')) ++p_;
            if (p_ == end_ || !digit(*p_)) return false;
            while (p_ < end_ && digit(*p_)) ++p_;
            integer = false;
        }
        // An integer too long for 64 bits is read as a double, as a fraction or an exponent
        // is; a double read as an infinity is refused. Fewer than 300 digits stay far below that.
        if (integer && p_ - start < 300) return true;
        std::string copy(start, p_);
        // As nlohmann reads it: with the locale's decimal point.
        const char point = *std::localeconv()->decimal_point;
        for (char& c : copy)
            if (c == '.') c = point;
        return std::isfinite(std::strtod(copy.c_str(), nullptr));
    }

    static bool continuation(unsigned char c, unsigned char low = 0x80, unsigned char high = 0xBF) {
        return c >= low && c <= high;
    }

    int hex() {
        if (end_ - p_ < 4) return -1;
        int code = 0;
        for (int i = 0; i < 4; ++i) {
            const char c = *p_++;
            const int d = digit(c) ? c - '0' : (c >= 'a' && c <= 'f') ? c - 'a' + 10 : (c >= 'A' && c <= 'F') ? c - 'A' + 10 : -1;
            if (d < 0) return -1;
            code = code * 16 + d;
        }
        return code;
    }

    // From the opening quote to past the closing one.
    bool string() {
        ++p_;
        while (p_ < end_) {
            const unsigned char c = static_cast<unsigned char>(*p_++);
            if (c == '"') return true;
            if (c < 0x20) return false;
            if (c < 0x80) {
                if (c == '\\' && !escape()) return false;
                continue;
            }
            // UTF-8 as RFC 3629 allows it: no overlong forms, no surrogates, nothing past U+10FFFF.
            int more = 0;
            unsigned char low = 0x80;
            unsigned char high = 0xBF;
            if (c >= 0xC2 && c <= 0xDF) {
                more = 1;
            } else if (c >= 0xE0 && c <= 0xEF) {
                more = 2;
                if (c == 0xE0) low = 0xA0;
                if (c == 0xED) high = 0x9F;
            } else if (c >= 0xF0 && c <= 0xF4) {
                more = 3;
                if (c == 0xF0) low = 0x90;
                if (c == 0xF4) high = 0x8F;
            } else {
                return false;
            }
            if (end_ - p_ < more || !continuation(static_cast<unsigned char>(*p_++), low, high)) return false;
            for (int i = 1; i < more; ++i)
                if (!continuation(static_cast<unsigned char>(*p_++))) return false;
        }
        return false;
    }

    // Past the backslash.
    bool escape() {
        if (p_ == end_) return false;
        switch (*p_++) {
        case '"': case '\\': case '/': case 'b': case 'f': case 'n': case 'r': case 't': return true;
        case 'u': {
            const int code = hex();
            if (code < 0 || (code >= 0xDC00 && code <= 0xDFFF)) return false;
            if (code < 0xD800 || code > 0xDBFF) return true;
            // A high surrogate takes a low one right after it.
            if (end_ - p_ < 2 || p_[0] != '\\' || p_[1] != 'u') return false;
            p_ += 2;
            const int low = hex();
            return low >= 0xDC00 && low <= 0xDFFF;
        }
        default: return false;
        }
    }

    const char* p_;
    const char* end_;
};

}  // namespace
}  // namespace json_reader

std::optional<nlohmann::ordered_json> JsonReader::parse(QByteArrayView text) {
    using Json = nlohmann::ordered_json;
    json_reader::Reduced r = json_reader::reduced(text);
    Json value;
    json_reader::Builder builder(value, r);
    const bool read = r.taken.empty() ? Json::sax_parse(text.begin(), text.end(), &builder)
                                      : Json::sax_parse(r.text.cbegin(), r.text.cend(), &builder);
    if (!read || builder.errored()) return std::nullopt;
    return value;
}

bool JsonReader::isObject(QByteArrayView text) {
    // nlohmann's lexer ends the input at a NUL: past one nothing counts.
    const char* const begin = text.data();
    const char* const nul = text.isEmpty() ? nullptr : static_cast<const char*>(std::memchr(begin, '\0', std::size_t(text.size())));
    const json_reader::Validator validator(begin, nul ? nul : begin + text.size());
    return validator.isObject();
}
