#pragma once

#include "pkg_utils/masked/mask_text_input_formatter_default.h"

// A field that takes either document: the CPF layout "AAA.AAA.AAA-AA" while up to eleven
// letters or digits are typed, the CNPJ layout "AA.AAA.AAA/AAAA-##" from the twelfth on,
// and back when the text shrinks to eleven. Letters are shown in capitals.
class CpfCnpjTextInputFormatter : public MaskTextInputFormatterDefault {
public:
    static const QString kCpfMask;
    static const QString kCnpjMask;

    explicit CpfCnpjTextInputFormatter(const QString& initialText = QString());

    TextEditingValue formatEditUpdate(const TextEditingValue& oldValue,
                                      const TextEditingValue& newValue) override;

private:
    static const QString& maskFor(const QString& text);
};
