/*
 * Upper-cases the initial text and each edited text before the mask reads them, so typing "ab"
 * shows "AB".
 */
#include "pkg_utils/masked/cnpj_text_input_formatter.h"

CnpjTextInputFormatter::CnpjTextInputFormatter(const QString& initialText)
    : MaskTextInputFormatterDefault(QStringLiteral("AA.AAA.AAA/AAAA-##"), initialText.toUpper(),
                                    alphanumericFilter()) {}

TextEditingValue CnpjTextInputFormatter::formatEditUpdate(const TextEditingValue& oldValue,
                                                          const TextEditingValue& newValue) {
    // Works on a copy because newValue is const; its selection is passed on unchanged.
    TextEditingValue upper = newValue;
    upper.text = newValue.text.toUpper();
    return MaskTextInputFormatterDefault::formatEditUpdate(oldValue, upper);
}
