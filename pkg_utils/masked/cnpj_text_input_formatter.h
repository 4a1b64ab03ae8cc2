#pragma once

#include "pkg_utils/masked/mask_text_input_formatter_default.h"

// "AA.AAA.AAA/AAAA-##": twelve letters or digits and two check digits, always shown in
// capitals so an alphanumeric CNPJ reads the same everywhere.
class CnpjTextInputFormatter : public MaskTextInputFormatterDefault {
public:
    explicit CnpjTextInputFormatter(const QString& initialText = QString());

    TextEditingValue formatEditUpdate(const TextEditingValue& oldValue,
                                      const TextEditingValue& newValue) override;
};
