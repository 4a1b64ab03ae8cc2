/*
 * Rebuilds a number field's text after an edit: the digits are read as a count of the smallest
 * decimal unit, formatted, and the result is kept only if it lies within the bounds.
 */
#include "app/shared/components/form_fields/numeric_up_down_formatter.h"

#include <cmath>

#include "pkg_utils/extensions/double_extension.h"
#include "pkg_utils/extensions/string_extension.h"
#include "pkg_utils/exceptions/app_exception.h"

TextEditingValue NumericUpDownFormatter::formatEditUpdate(const TextEditingValue& oldValue,
                                                          const TextEditingValue& newValue) {
    if (newValue.text.isEmpty()) return newValue;
    if (min_ < 0 && newValue.text == QLatin1String("-")) return newValue;
    // With two decimals, "0,123" loses its separators, becomes 123 units and shows as "1,23".
    QString digits = newValue.text;
    digits.remove(u'.');
    digits.remove(u',');
    QString shown;
    double v = 0;
    try {
        const double units = StringExtension::convertToDouble(digits);
        shown = DoubleExtension::numberFormat(units / std::pow(10.0, decimals_), decimals_);
        // The bounds are tested on the number as shown, not on the raw quotient.
        v = StringExtension::convertToDouble(shown);
    } catch (const FormatException&) {
        // Only a caller's own chain can hand over a text that is not a number.
        return oldValue;
    }
    if (v < min_ || v > max_) return oldValue;
    if (decimals_ < 1 && newValue.text.contains(u'.')) return oldValue;
    return TextEditingValue::atEnd(shown);
}
