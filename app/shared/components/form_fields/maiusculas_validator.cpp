/*
 * Capitals go into the caller's string, so the pattern judges upper-case text.
 */
#include "app/shared/components/form_fields/maiusculas_validator.h"

QValidator::State MaiusculasValidator::validate(QString& input, int& pos) const {
    input = input.toUpper();
    return QRegularExpressionValidator::validate(input, pos);
}
