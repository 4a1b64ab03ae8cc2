#pragma once

#include "pkg_utils/masked/text_input_formatter.h"

// Quantities typed as on a calculator with `fractionDigits` decimals (with 3: "0,001",
// "0,012", "0,123", "1,234"). Throws FormatException for a text holding anything but
// digits and separators (a sign, an exponent); with `negativo`, a leading minus is kept
// (a stock sold past zero must show as it is, or saving the form would move it).
class DecimalInputFormatter : public TextInputFormatter {
public:
    explicit DecimalInputFormatter(int fractionDigits = 2, bool negativo = false);

    TextEditingValue formatEditUpdate(const TextEditingValue& oldValue,
                                      const TextEditingValue& newValue) override;

    int fractionDigits() const { return fractionDigits_; }

    // The shared shift-in rule; CurrencyInputFormatter is this with two decimals.
    static TextEditingValue shiftIn(const TextEditingValue& newValue, int fractionDigits);

private:
    int fractionDigits_;
    bool negativo_;
};
