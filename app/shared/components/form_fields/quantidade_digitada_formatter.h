#pragma once

#include "pkg_utils/masked/text_input_formatter.h"

// A quantity as typed into a panel that adds products: digits, and one comma where the unit
// counts fractions; an edit that would pass `maximo` keeps the text as it was.
class QuantidadeDigitadaFormatter : public TextInputFormatter {
public:
    QuantidadeDigitadaFormatter(bool fracionada, double maximo) : fracionada_(fracionada), maximo_(maximo) {}
    TextEditingValue formatEditUpdate(const TextEditingValue& oldValue, const TextEditingValue& newValue) override;

    // A blank text reads as 0, any other in the Brazilian way ("2,5").
    static double numero(const QString& texto);

private:
    bool fracionada_;
    double maximo_;
};
