#include "app/modules/integracoes/delivery/enums/enum_entregador_formas_pagamento_entrega.h"

#include "pkg_utils/exceptions/app_exception.h"

namespace EnumEntregadorFormasPagamentoEntregaExtension {

EnumEntregadorFormasPagamentoEntrega getByValue(int valor) {
    if (valor < 0 || valor > static_cast<int>(EnumEntregadorFormasPagamentoEntrega::outros))
        throw AppException(QStringLiteral("Forma de pagamento inválida."));
    return static_cast<EnumEntregadorFormasPagamentoEntrega>(valor);
}

}  // namespace EnumEntregadorFormasPagamentoEntregaExtension
