#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

#include "pkg_balanca_checkout/balanca_config.h"

// The answers of the scale models, decoded to kilograms. Failures: `BalancaException` for a byte
// above 127, `LeituraBalancaPesoInstavelException` for a weight still moving or absent, and
// `LeituraBalancaException` (carrying what the scale sent) for anything else that is not a weight.
namespace LayoutLeitura {

double all(const QByteArray& bytes, const BalancaConfig& config);
// Frames STX ... ETX or CR; the last complete one counts. Its second character "I", "N" or "S"
// is a status (unstable, negative, over capacity) unless some frame ended with CR. Grams unless
// the frame holds a point.
double toledo(const QString& texto);
// The Toledo layout first; else the short form " 01234" CR or the long form " 01234 000123
// 001234[ 0000]" ETX, the short one winning.
double upx(const QString& texto);
// "PESO...: <weight> kg" (or " g"); else a status line as "ST,GS, 0.500kg". A decimal comma
// means kilograms, anything else grams.
double urano(const QString& texto);
std::optional<QString> uranoFallback(const QString& texto);

}  // namespace LayoutLeitura
