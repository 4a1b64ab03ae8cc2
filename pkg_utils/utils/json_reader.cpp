#include "pkg_utils/utils/json_reader.h"

#include <algorithm>
#include <cerrno>
#include <clocale>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "pkg_utils/utils/utf8_lead.h"

namespace json_reader {
namespace {

using Json = nlohmann::ordered_json;

// Builds the tree as nlohmann's own builder does (a repeated key keeps its first place and takes
// the last value). Unlike that builder it moves each key into its object rather than copying it,
// and makes room for a record's keys at once: an object grown a key at a time is moved whole
// three times over, every key copied, on each of the thousand answers of a sync cycle.
class Builder {
public:
    static constexpr bool kBuilds = true;

    explicit Builder(Json& result) : result_(result) {}

    void null() { place(nullptr); }
    void boolean(bool value) { place(value); }
    void number_integer(Json::number_integer_t value) { place(value); }
    void number_unsigned(Json::number_unsigned_t value) { place(value); }
    void number_float(Json::number_float_t value) { place(value); }
    void string(Json::string_t& value) { place(std::move(value)); }
    void start_object() { open_.push_back({place(Json::value_t::object), {}}); }
    void key(Json::string_t& name) {
        Open& open = open_.back();
        auto& fields = static_cast<Json::object_t::Container&>(open.value->get_ref<Json::object_t&>());
        // Room is made at the first key, so an empty object costs no more than nlohmann's own:
        // as much as the last object closed at this depth held, the records of an answer (and
        // their lines) being mostly alike, so a record of a hundred keys is not moved whole as it
        // grows. Never more than a record holds: one huge object followed by many small ones
        // must not make each of them as large, which would let an answer take memory out of all
        // proportion to its size.
        if (fields.empty()) {
            const std::size_t depth = open_.size();
            const std::size_t last = depth <= keysAtDepth_.size() ? keysAtDepth_[depth - 1] : 0;
            fields.reserve(std::clamp(last, kRecordKeys, kMostRecordKeys));
        }
        // A key is compared with those before it only when one of them has its mark: a record of
        // sixty keys would otherwise compare each with all before it, though keys repeat hardly ever.
        const std::size_t mark = markOf(name);
        std::uint64_t& marks = open.marks[mark / 64];
        const std::uint64_t bit = std::uint64_t(1) << (mark % 64);
        if (marks & bit) {
            for (auto& field : fields) {
                if (field.first == name) {
                    element_ = &field.second;
                    return;
                }
            }
        }
        marks |= bit;
        fields.emplace_back(std::move(name), nullptr);
        element_ = &fields.back().second;
    }
    void end_object() {
        const std::size_t depth = open_.size();
        if (keysAtDepth_.size() < depth) keysAtDepth_.resize(depth, 0);
        keysAtDepth_[depth - 1] = open_.back().value->size();
        open_.pop_back();
    }
    void start_array() { open_.push_back({place(Json::value_t::array), {}}); }
    void end_array() { open_.pop_back(); }

private:
    // Room a new object makes for its keys: a record of a sync answer has about that many.
    static constexpr std::size_t kRecordKeys = 16;
    // The most room an object makes at once, above the hundred keys of a sale.
    static constexpr std::size_t kMostRecordKeys = 128;
    static constexpr std::size_t kMarks = 256;

    // An open container, and for an object the marks of the keys it holds.
    struct Open {
        Json* value;
        std::uint64_t marks[kMarks / 64];
    };

    // The same key always has the same mark; keys of one record mostly differ in their length or
    // in their last letters.
    static std::size_t markOf(const Json::string_t& name) {
        const std::size_t size = name.size();
        if (size == 0) return 0;
        return (size * 31 + static_cast<unsigned char>(name[size - 1]) * 7 + static_cast<unsigned char>(name[size / 2])) % kMarks;
    }

    // Puts the value where the reading is: the whole document, the next item of the open array,
    // or the value of the key just read.
    template <typename Value>
    Json* place(Value&& value) {
        if (open_.empty()) {
            result_ = Json(std::forward<Value>(value));
            return &result_;
        }
        Json& open = *open_.back().value;
        if (open.is_array()) {
            auto& items = open.get_ref<Json::array_t&>();
            items.emplace_back(std::forward<Value>(value));
            return &items.back();
        }
        *element_ = Json(std::forward<Value>(value));
        return element_;
    }

    Json& result_;
    std::vector<Open> open_;
    // How many keys the last object closed at each depth held.
    std::vector<std::size_t> keysAtDepth_;
    Json* element_ = nullptr;
};

// Builds nothing: for a text whose content is not read, only whether it is accepted.
struct Acceptance {
    static constexpr bool kBuilds = false;

    void null() {}
    void boolean(bool) {}
    void number_integer(Json::number_integer_t) {}
    void number_unsigned(Json::number_unsigned_t) {}
    void number_float(Json::number_float_t) {}
    void string(Json::string_t&) {}
    void start_object() {}
    void key(Json::string_t&) {}
    void end_object() {}
    void start_array() {}
    void end_array() {}
};

// Reads a text as nlohmann's parser reads it and hands what it meets to Events (a Builder, or
// Acceptance): the same grammar, the same UTF-8 and escapes in texts, the same kinds of number
// from the same conversions, a number refused where it reads as an infinity. nlohmann's lexer
// spends several nanoseconds on every character, and each answer of a sync cycle passes here.
template <typename Events>
class Reader {
public:
    Reader(const char* begin, const char* end, Events& events) : p_(begin), end_(end), events_(events) {}

    // Whether the whole text is one value, an object when asked.
    bool document(bool objectOnly) {
        // A byte order mark, only at the very start.
        if (p_ < end_ && static_cast<unsigned char>(*p_) == 0xEF) {
            if (end_ - p_ < 3 || static_cast<unsigned char>(p_[1]) != 0xBB || static_cast<unsigned char>(p_[2]) != 0xBF)
                return false;
            p_ += 3;
        }
        skipBlanks();
        if (objectOnly && (p_ == end_ || *p_ != '{')) return false;
        if (!value()) return false;
        skipBlanks();
        return p_ == end_;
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

    void opened(char c) {
        if (c == '{')
            events_.start_object();
        else
            events_.start_array();
    }

    void ended(char c) {
        if (c == '{')
            events_.end_object();
        else
            events_.end_array();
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
                opened(c);
                if (next(c == '{' ? '}' : ']')) {
                    ended(c);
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
            ended(container);
            open.pop_back();
        }
        return true;
    }

    // A key and its colon.
    bool key() {
        skipBlanks();
        if (p_ == end_ || *p_ != '"' || !string()) return false;
        events_.key(text_);
        return next(':');
    }

    bool scalar() {
        switch (*p_) {
        case '"':
            if (!string()) return false;
            events_.string(text_);
            return true;
        case 't': return literal("true") && (events_.boolean(true), true);
        case 'f': return literal("false") && (events_.boolean(false), true);
        case 'n': return literal("null") && (events_.null(), true);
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
        const bool negative = *p_ == '-';
        if (negative) ++p_;
        if (p_ == end_ || !digit(*p_)) return false;
        if (*p_ == '0') {
            ++p_;
        } else {
            while (p_ < end_ && digit(*p_)) ++p_;
        }
        const qsizetype digits = p_ - start - (negative ? 1 : 0);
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
        // Eighteen digits always fit 64 bits: read here, as the C library would read them.
        if (integer && digits <= 18) {
            std::uint64_t magnitude = 0;
            for (const char* d = start + (negative ? 1 : 0); d < p_; ++d) magnitude = magnitude * 10 + std::uint64_t(*d - '0');
            if (negative)
                events_.number_integer(-Json::number_integer_t(magnitude));
            else
                events_.number_unsigned(magnitude);
            return true;
        }
        // As nlohmann reads the rest: with the locale's decimal point, an integer its 64 bits do
        // not hold read as a double, and a double read as an infinity refused.
        std::string copy(start, p_);
        const char point = *std::localeconv()->decimal_point;
        for (char& c : copy)
            if (c == '.') c = point;
        if (integer) {
            errno = 0;
            if (negative) {
                const long long read = std::strtoll(copy.c_str(), nullptr, 10);
                if (errno == 0) {
                    events_.number_integer(read);
                    return true;
                }
            } else {
                const unsigned long long read = std::strtoull(copy.c_str(), nullptr, 10);
                if (errno == 0) {
                    events_.number_unsigned(read);
                    return true;
                }
            }
        }
        const double read = std::strtod(copy.c_str(), nullptr);
        if (!std::isfinite(read)) return false;
        events_.number_float(read);
        return true;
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

    // From the opening quote to past the closing one; the text read is left in text_ when the
    // tree is built. Bytes that stand for themselves are copied a run at a time.
    bool string() {
        ++p_;
        if constexpr (Events::kBuilds) text_.clear();
        const char* run = p_;
        while (p_ < end_) {
            const unsigned char c = static_cast<unsigned char>(*p_);
            if (c == '"') {
                if constexpr (Events::kBuilds) text_.append(run, p_);
                ++p_;
                return true;
            }
            if (c < 0x20) return false;
            ++p_;
            if (c < 0x80) {
                if (c != '\\') continue;
                if constexpr (Events::kBuilds) text_.append(run, p_ - 1);
                if (!escape()) return false;
                run = p_;
                continue;
            }
            const Utf8Lead lead = utf8Lead(c);
            if (lead.more == 0 || end_ - p_ < lead.more ||
                !continuation(static_cast<unsigned char>(*p_++), lead.low, lead.high))
                return false;
            for (int i = 1; i < lead.more; ++i)
                if (!continuation(static_cast<unsigned char>(*p_++))) return false;
        }
        return false;
    }

    // Past the backslash; what the escape stands for is added to text_ when the tree is built.
    bool escape() {
        if (p_ == end_) return false;
        char plain = 0;
        switch (*p_++) {
        case '"': plain = '"'; break;
        case '\\': plain = '\\'; break;
        case '/': plain = '/'; break;
        case 'b': plain = '\b'; break;
        case 'f': plain = '\f'; break;
        case 'n': plain = '\n'; break;
        case 'r': plain = '\r'; break;
        case 't': plain = '\t'; break;
        case 'u': {
            int code = hex();
            if (code < 0 || (code >= 0xDC00 && code <= 0xDFFF)) return false;
            if (code >= 0xD800 && code <= 0xDBFF) {
                // A high surrogate takes a low one right after it.
                if (end_ - p_ < 2 || p_[0] != '\\' || p_[1] != 'u') return false;
                p_ += 2;
                const int low = hex();
                if (low < 0xDC00 || low > 0xDFFF) return false;
                code = 0x10000 + ((code - 0xD800) << 10) + (low - 0xDC00);
            }
            if constexpr (Events::kBuilds) appendUtf8(code);
            return true;
        }
        default: return false;
        }
        if constexpr (Events::kBuilds) text_.push_back(plain);
        return true;
    }

    void appendUtf8(int code) {
        if (code < 0x80) {
            text_.push_back(char(code));
        } else if (code < 0x800) {
            text_.push_back(char(0xC0 | (code >> 6)));
            text_.push_back(char(0x80 | (code & 0x3F)));
        } else if (code < 0x10000) {
            text_.push_back(char(0xE0 | (code >> 12)));
            text_.push_back(char(0x80 | ((code >> 6) & 0x3F)));
            text_.push_back(char(0x80 | (code & 0x3F)));
        } else {
            text_.push_back(char(0xF0 | (code >> 18)));
            text_.push_back(char(0x80 | ((code >> 12) & 0x3F)));
            text_.push_back(char(0x80 | ((code >> 6) & 0x3F)));
            text_.push_back(char(0x80 | (code & 0x3F)));
        }
    }

    const char* p_;
    const char* end_;
    Events& events_;
    // The last text read, handed to the events (which may take it).
    Json::string_t text_;
};

// nlohmann's lexer ends the input at a NUL: past one nothing counts.
const char* endOf(QByteArrayView text) {
    const char* const begin = text.data();
    const char* const nul = text.isEmpty() ? nullptr : static_cast<const char*>(std::memchr(begin, '\0', std::size_t(text.size())));
    return nul ? nul : begin + text.size();
}

}  // namespace
}  // namespace json_reader

std::optional<nlohmann::ordered_json> JsonReader::parse(QByteArrayView text) {
    nlohmann::ordered_json value;
    json_reader::Builder builder(value);
    json_reader::Reader reader(text.data(), json_reader::endOf(text), builder);
    if (!reader.document(false)) return std::nullopt;
    return value;
}

bool JsonReader::isObject(QByteArrayView text) {
    json_reader::Acceptance acceptance;
    json_reader::Reader reader(text.data(), json_reader::endOf(text), acceptance);
    return reader.document(true);
}
