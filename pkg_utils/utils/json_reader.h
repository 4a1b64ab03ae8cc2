#pragma once

#include <QByteArrayView>
#include <nlohmann/json.hpp>
#include <optional>

// Reads JSON into an ordered_json exactly as ordered_json::parse does, faster when the text
// carries long texts (an answer with a photo in Base64): nlohmann's lexer spends several
// nanoseconds on every character of a text. A long text of printable ASCII without escapes,
// which Base64 is, reads as itself, so it is taken out of the text before the lexer sees it
// and put back when the parser reaches its place; everything else (the other texts, every
// number, the structure) goes through nlohmann's parser, so what is accepted or refused, the
// kinds of number and the order of keys stay its own.
namespace JsonReader {

// nullopt where ordered_json::parse(text, nullptr, false) gives a discarded value.
std::optional<nlohmann::ordered_json> parse(QByteArrayView text);

// Whether parse would give an object, told without building it: for an answer whose content
// is not read, only its being a record.
bool isObject(QByteArrayView text);

}  // namespace JsonReader
