/*
 * Judges the whole text an edit would leave, not the typed key; blank text returns early and is
 * never converted to a number.
 */
#include "app/shared/components/small_inputs/valor_maximo_input_formatter.h"

#include "pkg_utils/extensions/string_extension.h"

TextEditingValue ValorMaximoInputFormatter::formatEditUpdate(const TextEditingValue& oldValue,
                                                             const TextEditingValue& newValue) {
    if (newValue.text.trimmed().isEmpty()) return newValue;
    return StringExtension::convertToDouble(newValue.text) > maximo_ ? oldValue : newValue;
}
