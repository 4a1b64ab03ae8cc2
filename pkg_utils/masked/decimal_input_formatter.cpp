#include "pkg_utils/masked/decimal_input_formatter.h"

#include <algorithm>
#include <cmath>

#include "pkg_utils/exceptions/app_exception.h"
#include "pkg_utils/extensions/double_extension.h"
#include "pkg_utils/extensions/string_extension.h"

DecimalInputFormatter::DecimalInputFormatter(int fractionDigits, bool negativo)
    : fractionDigits_(fractionDigits), negativo_(negativo) {}

TextEditingValue DecimalInputFormatter::formatEditUpdate(const TextEditingValue&,
                                                         const TextEditingValue& newValue) {
    if (!negativo_ || !newValue.text.startsWith(QLatin1Char('-'))) return shiftIn(newValue, fractionDigits_);
    const QString resto = newValue.text.mid(1);
    if (resto.isEmpty()) return TextEditingValue::atEnd(QStringLiteral("-"));
    const TextEditingValue numero = shiftIn(TextEditingValue::atEnd(resto), fractionDigits_);
    // A sign on nothing but zeros ("-0,00") is no negative number: it goes.
    const bool zero = std::none_of(numero.text.cbegin(), numero.text.cend(), [](QChar c) { return c >= u'1' && c <= u'9'; });
    return zero ? numero : TextEditingValue::atEnd(QLatin1Char('-') + numero.text);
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
    const auto invalido = [&newValue] {
        return FormatException(QStringLiteral("Formato inválido: \"%1\" não é um número.").arg(newValue.text));
    };
    // Only digits: the number reader would also take a sign, an exponent, "NaN" or "Infinity",
    // and an amount typed here is never negative (a withdrawal's sign is the program's own).
    if (std::any_of(digits.cbegin(), digits.cend(), [](QChar c) { return c < u'0' || c > u'9'; })) throw invalido();
    const double number = StringExtension::convertToDouble(digits);
    // So many digits that they overflow a double: the "∞" one would show could not be read back.
    if (!std::isfinite(number)) throw invalido();
    const int decimals = std::max(fractionDigits, 0);
    return TextEditingValue::atEnd(
        DoubleExtension::numberFormat(number / std::pow(10.0, decimals), decimals));
}
