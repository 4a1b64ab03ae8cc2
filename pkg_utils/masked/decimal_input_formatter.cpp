#include "pkg_utils/masked/decimal_input_formatter.h"

#include <cmath>

#include "pkg_utils/exceptions/app_exception.h"
#include "pkg_utils/extensions/double_extension.h"
#include "pkg_utils/extensions/string_extension.h"

DecimalInputFormatter::DecimalInputFormatter(int fractionDigits) : fractionDigits_(fractionDigits) {}

TextEditingValue DecimalInputFormatter::formatEditUpdate(const TextEditingValue&,
                                                         const TextEditingValue& newValue) {
    return shiftIn(newValue, fractionDigits_);
}

TextEditingValue DecimalInputFormatter::shiftIn(const TextEditingValue& newValue, int fractionDigits) {
    // A caret at the start means the field was emptied (or the text replaced from the
    // start); leave it as it is rather than forcing "0,00" into an empty field.
    if (newValue.caret() == 0) {
        return newValue;
    }
    QString digits = newValue.text;
    digits.remove(QLatin1Char('.'));
    digits.remove(QLatin1Char(','));
    const double number = StringExtension::convertToDouble(digits);
    // The reader also takes "NaN" and "Infinity"; neither is an amount, and the "∞" one would
    // show could not be read back by the field's owner.
    if (!std::isfinite(number)) {
        throw FormatException(QStringLiteral("Formato inválido: \"%1\" não é um número.").arg(newValue.text));
    }
    const int decimals = std::max(fractionDigits, 0);
    return TextEditingValue::atEnd(
        DoubleExtension::numberFormat(number / std::pow(10.0, decimals), decimals));
}
