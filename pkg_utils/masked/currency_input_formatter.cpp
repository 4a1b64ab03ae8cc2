/*
 * Ignores the old value and reformats the whole new text through the shift-in rule with two
 * decimals.
 */
#include "pkg_utils/masked/currency_input_formatter.h"

#include "pkg_utils/masked/decimal_input_formatter.h"

TextEditingValue CurrencyInputFormatter::formatEditUpdate(const TextEditingValue&,
                                                          const TextEditingValue& newValue) {
    return DecimalInputFormatter::shiftIn(newValue, 2);
}
