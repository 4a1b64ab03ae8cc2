/*
 * Builds compact JSON text by walking a value recursively: containers write their punctuation and
 * call append on their children, and scalars go straight onto the end of `out`. Text is copied in
 * runs between the bytes that need an escape, with its UTF-8 checked on the way. All levels of the
 * walk share the one string, so the size test made after a child sees what has gathered at any
 * depth. What is still in `out` when the outermost call returns is left for the caller to take.
 */
#include "pkg_utils/utils/json_writer.h"

#include <charconv>
#include <cmath>
#include <cstdint>

#include "pkg_utils/utils/utf8_lead.h"

namespace json_writer {
namespace {

using Json = nlohmann::ordered_json;

// The length of the UTF-8 sequence at p when it is one RFC 3629 allows; 0 when it is not.
std::size_t sequence(const unsigned char* p, const unsigned char* end) {
    const Utf8Lead lead = utf8Lead(*p);
    const std::size_t more = std::size_t(lead.more);
    if (more == 0) return 0;
    // The length test comes first, so p[1] is read only inside the text: a lone C2 at the end has
    // one byte left and needs one more after it, which gives 0.
    if (std::size_t(end - p) <= more || p[1] < lead.low || p[1] > lead.high) return 0;
    for (std::size_t i = 2; i <= more; ++i)
        if (p[i] < 0x80 || p[i] > 0xBF) return 0;
    return more + 1;
}

void appendText(std::string& out, const std::string& text) {
    const std::size_t start = out.size();
    out.push_back('"');
    const auto* run = reinterpret_cast<const unsigned char*>(text.data());
    const auto* const end = run + text.size();
    for (const unsigned char* p = run; p != end;) {
        const unsigned char c = *p;
        if (c >= 0x20 && c < 0x80 && c != '"' && c != '\\') {
            ++p;
            continue;
        }
        if (c >= 0x80) {
            const std::size_t length = sequence(p, end);
            if (length == 0) {
                // nlohmann's own failure, with its message; its text, should it write one.
                out.resize(start);
                // The cut back to `start` comes before this call, so no half-written string stays
                // in `out` when dump throws.
                out += Json(text).dump();
                return;
            }
            p += length;
            continue;
        }
        // Copies the plain bytes seen since the last escape and starts the next run past this
        // byte. For a"b the a goes out here, then the escaped quote, and the b after the loop.
        out.append(reinterpret_cast<const char*>(run), reinterpret_cast<const char*>(p));
        run = ++p;
        switch (c) {
        case '"': out.append("\\\""); break;
        case '\\': out.append("\\\\"); break;
        case '\b': out.append("\\b"); break;
        case '\t': out.append("\\t"); break;
        case '\n': out.append("\\n"); break;
        case '\f': out.append("\\f"); break;
        case '\r': out.append("\\r"); break;
        default: {
            static constexpr char hex[] = "0123456789abcdef";
            const char escape[] = {'\\', 'u', '0', '0', hex[c >> 4], hex[c & 0xF]};
            out.append(escape, sizeof escape);
        }
        }
    }
    out.append(reinterpret_cast<const char*>(run), reinterpret_cast<const char*>(end));
    out.push_back('"');
}

template <typename Number>
void appendInteger(std::string& out, Number number) {
    // The longest values, -9223372036854775808 and 18446744073709551615, take 20 characters, so
    // to_chars cannot run out of room.
    char buffer[24];
    const auto end = std::to_chars(buffer, buffer + sizeof buffer, number).ptr;
    out.append(buffer, end);
}

}  // namespace
}  // namespace json_writer

void JsonWriter::append(std::string& out, const nlohmann::ordered_json& value,
                        const std::function<void(std::string&)>& flush) {
    using json_writer::Json;
    constexpr std::size_t kPiece = 64 * 1024;
    // Runs between children, not inside a text, so a long string can make a piece much larger than
    // the limit, and the cut in appendText never reaches into text already handed on. `flush` must
    // empty `out`, or it is called again after each later child.
    const auto maybeFlush = [&] {
        if (flush && out.size() >= kPiece) flush(out);
    };
    switch (value.type()) {
    case Json::value_t::object: {
        out.push_back('{');
        bool first = true;
        for (const auto& [key, child] : value.get_ref<const Json::object_t&>()) {
            if (!first) out.push_back(',');
            first = false;
            json_writer::appendText(out, key);
            out.push_back(':');
            append(out, child, flush);
            maybeFlush();
        }
        out.push_back('}');
        break;
    }
    case Json::value_t::array: {
        out.push_back('[');
        bool first = true;
        for (const Json& child : value.get_ref<const Json::array_t&>()) {
            if (!first) out.push_back(',');
            first = false;
            append(out, child, flush);
            maybeFlush();
        }
        out.push_back(']');
        break;
    }
    case Json::value_t::string: json_writer::appendText(out, value.get_ref<const std::string&>()); break;
    case Json::value_t::boolean: out.append(value.get<bool>() ? "true" : "false"); break;
    case Json::value_t::number_integer: json_writer::appendInteger(out, value.get<std::int64_t>()); break;
    case Json::value_t::number_unsigned: json_writer::appendInteger(out, value.get<std::uint64_t>()); break;
    case Json::value_t::number_float: {
        const double number = value.get<double>();
        // JSON has no infinity or NaN, and the to_chars below takes finite numbers only.
        if (!std::isfinite(number)) {
            out.append("null");
            break;
        }
        // nlohmann's own shortest form, with ".0" on a whole value.
        char buffer[64];
        out.append(buffer, nlohmann::detail::to_chars(buffer, buffer + sizeof buffer, number));
        break;
    }
    case Json::value_t::null: out.append("null"); break;
    default: out += value.dump(); break;  // binary and discarded values, which no message holds
    }
}
