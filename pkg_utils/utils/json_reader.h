#pragma once

#include <QByteArrayView>
#include <nlohmann/json.hpp>
#include <optional>

// Reads JSON into an ordered_json exactly as ordered_json::parse does, at a fraction of its
// cost: nlohmann's lexer spends several nanoseconds on every character, and every answer of a
// sync cycle is read here. What is accepted or refused, the kinds of number and their values,
// the texts and the order of keys are nlohmann's own, checked against its parser on thousands
// of changed answers.
namespace JsonReader {

// nullopt where ordered_json::parse(text, nullptr, false) gives a discarded value.
std::optional<nlohmann::ordered_json> parse(QByteArrayView text);

// Whether parse would give an object, told without building it: for an answer whose content
// is not read, only its being a record.
bool isObject(QByteArrayView text);

}  // namespace JsonReader
