#pragma once

#include <QList>
#include <QString>

// Code 128 in code set B alone (no switch to sets A or C): start B, one symbol per character,
// the modulo-103 check symbol and the stop pattern.
namespace Code128B {

// The symbol values of the text, start, check and stop included; empty when a character lies
// outside code set B (ASCII 32 to 127).
QList<int> simbolos(const QString& texto);
// The bars and spaces of those symbols as module widths, starting with a bar.
QList<int> larguras(const QList<int>& simbolos);

}  // namespace Code128B
