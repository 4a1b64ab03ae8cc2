#pragma once

#include <limits>

#include "pkg_utils/masked/text_input_formatter.h"

// Keeps a number field in the pt_BR format with a fixed count of decimals, the typed digits
// entering from the right as on a cash register (1, 2, 3 with two decimals: 0,01 0,12 1,23).
// An edit that would leave [min, max] is refused and the old text stays.
class NumericUpDownFormatter : public TextInputFormatter {
public:
    NumericUpDownFormatter(double min, double max, int decimals) : min_(min), max_(max), decimals_(decimals) {}

    TextEditingValue formatEditUpdate(const TextEditingValue& oldValue, const TextEditingValue& newValue) override;

private:
    double min_ = 0;
    double max_ = std::numeric_limits<double>::infinity();
    int decimals_ = 0;
};
