#pragma once

#include <QString>

// Codes read by the counter's scanner.
namespace BarcodeUtils {

// Exactly 13 decimal digits whose last is the EAN-13 check digit of the first twelve.
bool isValidEAN13(const QString& code);

// The tab or table number a scanned code stands for: for in-store codes (a valid EAN-13
// starting with 2 or 3) the digits between the first and the check digit, for any other valid
// EAN-13 all 13, read as a number (leading zeros dropped). Any other text comes back as it
// is. With addPrefix, "#" goes in front.
QString converterEAN13ToNumeroComanda(const QString& code, bool addPrefix = false);

}  // namespace BarcodeUtils
