/*
 * Validates scanned text as EAN-13 and reduces valid codes to a short number; the conversion
 * slices by fixed positions only after that check has passed.
 */
#include "app/shared/utils/barcode_utils.h"

namespace BarcodeUtils {

bool isValidEAN13(const QString& code) {
    if (code.size() != 13) return false;
    int sum = 0;
    for (int i = 0; i < 13; ++i) {
        const QChar c = code[i];
        if (c < QLatin1Char('0') || c > QLatin1Char('9')) return false;
        if (i < 12) sum += (c.unicode() - '0') * (i % 2 == 0 ? 1 : 3);
    }
    // For 2000000001234 the weighted sum is 2 + 3 + 2 + 9 = 16, so the check digit is 4. The outer
    // remainder turns 10 into 0 when the sum ends in 0.
    return code[12].unicode() - '0' == (10 - sum % 10) % 10;
}

QString converterEAN13ToNumeroComanda(const QString& code, bool addPrefix) {
    QString result = code;
    if (isValidEAN13(code)) {
        const bool inStore = code[0] == QLatin1Char('2') || code[0] == QLatin1Char('3');
        QString digits = inStore ? code.mid(1, 11) : code;
        // Stops before the last digit, so all zeros give "0", not an empty text; 2000000001234
        // gives "123".
        qsizetype firstSignificant = 0;
        while (firstSignificant < digits.size() - 1 && digits[firstSignificant] == QLatin1Char('0')) ++firstSignificant;
        result = digits.mid(firstSignificant);
    }
    return addPrefix ? QStringLiteral("#") + result : result;
}

}  // namespace BarcodeUtils
