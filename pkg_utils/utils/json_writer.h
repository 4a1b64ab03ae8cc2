#pragma once

#include <functional>
#include <nlohmann/json.hpp>
#include <string>

// Writes JSON as ordered_json::dump() does (compact, keys in order, UTF-8 as it is), at a fraction
// of its cost: nlohmann's serializer decodes every byte of every text one at a time, and every
// request body of a sync cycle and a sale's fingerprint is written here.
namespace JsonWriter {

// Appends the text `value.dump()` gives, and throws what it throws (a text that is not UTF-8).
// When given, `flush` takes the text gathered in `out` whenever it passes 64 KB and empties it, so
// a consumer of the pieces never holds the whole text.
void append(std::string& out, const nlohmann::ordered_json& value,
            const std::function<void(std::string&)>& flush = nullptr);

}  // namespace JsonWriter
