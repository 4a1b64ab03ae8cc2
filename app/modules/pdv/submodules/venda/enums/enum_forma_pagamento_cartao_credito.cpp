/*
 * Turns a credit-card split into its Portuguese label or its qualified name, and derives the split
 * from an instalment count. Both text functions switch without a default, so a value cast from
 * outside the enum falls through to a null QString.
 */
#include "app/modules/pdv/submodules/venda/enums/enum_forma_pagamento_cartao_credito.h"

namespace EnumFormaPagamentoCartaoCreditoExtension {

QString descricao(EnumFormaPagamentoCartaoCredito f) {
    switch (f) {
        case EnumFormaPagamentoCartaoCredito::aVista: return QStringLiteral("À vista");
        case EnumFormaPagamentoCartaoCredito::parcelado: return QStringLiteral("Parcelado");
        case EnumFormaPagamentoCartaoCredito::indefinido: return QStringLiteral("Indefinido");
    }
    return QString();
}

QString toString(EnumFormaPagamentoCartaoCredito f) {
    switch (f) {
        case EnumFormaPagamentoCartaoCredito::aVista: return QStringLiteral("EnumFormaPagamentoCartaoCredito.aVista");
        case EnumFormaPagamentoCartaoCredito::parcelado: return QStringLiteral("EnumFormaPagamentoCartaoCredito.parcelado");
        case EnumFormaPagamentoCartaoCredito::indefinido: return QStringLiteral("EnumFormaPagamentoCartaoCredito.indefinido");
    }
    return QString();
}

EnumFormaPagamentoCartaoCredito fromParcelas(std::optional<int> parcelas) {
    // An unknown count must leave here, because the next line dereferences the optional.
    if (!parcelas) return EnumFormaPagamentoCartaoCredito::indefinido;
    // Anything below 2 counts as paid at once, zero included: 1 gives aVista, 2 gives parcelado.
    return *parcelas < 2 ? EnumFormaPagamentoCartaoCredito::aVista : EnumFormaPagamentoCartaoCredito::parcelado;
}

}  // namespace EnumFormaPagamentoCartaoCreditoExtension
