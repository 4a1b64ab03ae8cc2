#pragma once

#include <QString>

namespace NfeConfigHelper {
// Whether the state lets an NFC-e be issued in offline contingency: every state but Ceará.
inline bool UfPodeEmitirOffline(const QString& uf) { return uf.toUpper() != QStringLiteral("CE"); }
}  // namespace NfeConfigHelper
