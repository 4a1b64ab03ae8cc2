#include "pkg_utils/masked/cpf_cnpj_text_input_formatter.h"

#include "pkg_utils/extensions/string_extension.h"

const QString CpfCnpjTextInputFormatter::kCpfMask = QStringLiteral("AAA.AAA.AAA-AA");
const QString CpfCnpjTextInputFormatter::kCnpjMask = QStringLiteral("AA.AAA.AAA/AAAA-##");

CpfCnpjTextInputFormatter::CpfCnpjTextInputFormatter(const QString& initialText)
    : MaskTextInputFormatterDefault(maskFor(initialText), initialText.toUpper(), alphanumericFilter()) {}

const QString& CpfCnpjTextInputFormatter::maskFor(const QString& text) {
    return StringExtension::removerMaskCpfCnpj(text).size() < 12 ? kCpfMask : kCnpjMask;
}

TextEditingValue CpfCnpjTextInputFormatter::formatEditUpdate(const TextEditingValue& oldValue,
                                                             const TextEditingValue& newValue) {
    TextEditingValue upper = newValue;
    upper.text = newValue.text.toUpper();
    // The edit is read in the layout the old text was drawn with, then poured into the
    // layout the new length calls for.
    const Edit edit = readEdit(oldValue, upper);
    const QString& wanted = maskFor(upper.text);
    if (wanted != mask()) {
        updateMask(wanted, alphanumericFilter());
    }
    return applyEdit(edit);
}
