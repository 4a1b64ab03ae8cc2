/*
 * Filters a quantity while it is typed, handing back either the new text untouched or the old one,
 * and offers its reading of numbers through numero().
 */
#include "app/shared/components/form_fields/quantidade_digitada_formatter.h"

#include <exception>

#include "pkg_utils/extensions/string_extension.h"

double QuantidadeDigitadaFormatter::numero(const QString& texto) {
    return texto.trimmed().isEmpty() ? 0 : StringExtension::convertToDouble(texto);
}

TextEditingValue QuantidadeDigitadaFormatter::formatEditUpdate(const TextEditingValue& oldValue,
                                                               const TextEditingValue& newValue) {
    for (const QChar c : newValue.text)
        if (!c.isDigit() && !(fracionada_ && c == u',')) return oldValue;
    if (newValue.text.count(u',') > 1) return oldValue;
    try {
        // A quantity equal to the maximum is accepted; a blank text counts as 0, so clearing the
        // field passes with a maximum of 0 or more.
        if (numero(newValue.text) > maximo_) return oldValue;
    } catch (const std::exception&) {
        return oldValue;
    }
    return newValue;
}
