#pragma once

#include "pkg_utils/masked/text_input_formatter.h"

// Amounts typed as on a calculator: digits come in from the right with two decimals
// (1, 2, 3 shows "0,01", "0,12", "1,23"). Throws FormatException for a text holding
// anything but digits and separators, a sign among them: no amount typed here is negative.
class CurrencyInputFormatter : public TextInputFormatter {
public:
    TextEditingValue formatEditUpdate(const TextEditingValue& oldValue,
                                      const TextEditingValue& newValue) override;
};
