/*
 * Converts a payment order's stored integer into its status, and a status into its label or
 * qualified name. An unknown integer is reported as nullopt, while an unknown enum value passed to
 * the text functions gives a null QString.
 */
#include "app/modules/pdv/submodules/venda/enums/enum_status_ordem_pagamento.h"

namespace EnumStatusOrdemPagamentoExtension {

std::optional<EnumStatusOrdemPagamento> getByValue(std::optional<int> value) {
    // Members run from 0 to 3 without gaps, which is what lets a simple range stand for
    // membership: 3 gives importada, 4 and -1 give nullopt.
    if (!value || *value < 0 || *value > 3) return std::nullopt;
    return static_cast<EnumStatusOrdemPagamento>(*value);
}

QString descricao(EnumStatusOrdemPagamento s) {
    switch (s) {
        case EnumStatusOrdemPagamento::pendente: return QStringLiteral("Pendente");
        case EnumStatusOrdemPagamento::finalizada: return QStringLiteral("Finalizada");
        case EnumStatusOrdemPagamento::cancelada: return QStringLiteral("Cancelada");
        case EnumStatusOrdemPagamento::importada: return QStringLiteral("Importada");
    }
    return QString();
}

QString toString(EnumStatusOrdemPagamento s) {
    switch (s) {
        case EnumStatusOrdemPagamento::pendente: return QStringLiteral("EnumStatusOrdemPagamento.pendente");
        case EnumStatusOrdemPagamento::finalizada: return QStringLiteral("EnumStatusOrdemPagamento.finalizada");
        case EnumStatusOrdemPagamento::cancelada: return QStringLiteral("EnumStatusOrdemPagamento.cancelada");
        case EnumStatusOrdemPagamento::importada: return QStringLiteral("EnumStatusOrdemPagamento.importada");
    }
    return QString();
}

}  // namespace EnumStatusOrdemPagamentoExtension
