#pragma once

#include "pkg_utils/masked/text_input_formatter.h"

// Refuses any edit that would make the field's number (pt_BR text) exceed the maximum: the
// field then keeps what it showed. A blank text is always accepted.
class ValorMaximoInputFormatter : public TextInputFormatter {
public:
    explicit ValorMaximoInputFormatter(double maximo) : maximo_(maximo) {}

    TextEditingValue formatEditUpdate(const TextEditingValue& oldValue,
                                      const TextEditingValue& newValue) override;

    double maximo() const { return maximo_; }

private:
    double maximo_;
};
