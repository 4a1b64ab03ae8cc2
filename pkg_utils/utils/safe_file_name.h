#pragma once

#include <QString>

// Turns a text that came from outside (a title typed by the operator, a name announced by a
// server) into a plain file name: no folder parts, no characters Windows or Linux refuse, so
// that joining it to a folder always stays in that folder.
namespace SafeFileName {

// Replaces separators, reserved and control characters with "_", drops leading and trailing
// blanks and dots; an empty result (or "." / "..") becomes fallback.
QString of(const QString& name, const QString& fallback = QStringLiteral("arquivo"));

// The access key of a fiscal document as a file name when it is one (44 letters or digits);
// any other text read from a document gives `fallback`, made plain the same way.
QString ofChaveAcesso(const QString& chave, const QString& fallback);

}  // namespace SafeFileName
