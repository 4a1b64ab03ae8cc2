#pragma once

#include <QString>

// The daily log must never hold a secret: passwords, tokens, keys, certificates and
// authorisation headers are replaced by "***" wherever a logged text carries them (a failed
// request rendered as a command line, an answer's body, an error's text).
namespace LogRedaction {

inline constexpr const char* kMask = "***";

QString redact(const QString& text);

}  // namespace LogRedaction
