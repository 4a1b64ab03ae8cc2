/*
 * Turns a stored payment code into its method, refusing numbers outside the enum's range.
 */
#include "app/modules/administrativo/catalogo_online/enums/enum_catalogo_forma_pagamento.h"

#include "pkg_utils/exceptions/app_exception.h"

namespace EnumCatalogoFormaPagamentoExtension {

EnumCatalogoFormaPagamento getByCodigo(int codigo) {
    // The bound is the last enumerator, so a method added after pix must replace it here.
    if (codigo < 0 || codigo > static_cast<int>(EnumCatalogoFormaPagamento::pix))
        throw AppException(QStringLiteral("Forma de pagamento inválida."));
    return static_cast<EnumCatalogoFormaPagamento>(codigo);
}

}  // namespace EnumCatalogoFormaPagamentoExtension
