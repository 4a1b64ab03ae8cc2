/*
 * Gives the payment indicator its display text and turns stored numbers back into the enum.
 */
#include "app/modules/nota_fiscal/submodules/econf/enums/enum_indicador_pagamento.h"

namespace EnumIndicadorPagamentoHelper {

QString descricao(EnumIndicadorPagamento indicador) {
    return indicador == EnumIndicadorPagamento::aVista ? QStringLiteral("Pagamento à Vista")
                                                       : QStringLiteral("Pagamento à Prazo");
}

// A null value equals neither number, so it ends as nullopt just like an unknown one such as 2.
std::optional<EnumIndicadorPagamento> getByValue(std::optional<qint64> value) {
    if (value == 0) return EnumIndicadorPagamento::aVista;
    if (value == 1) return EnumIndicadorPagamento::aPrazo;
    return std::nullopt;
}

}  // namespace EnumIndicadorPagamentoHelper
