/*
 * Decides by list membership; an empty list shuts out every logged-in operator.
 */
#include "app/modules/dashboard/components/modulo_item.h"

bool ModuloItem::can(const std::optional<OperadorDto>& operador) const {
    return !operador || funcoes.contains(operador->funcao);
}
