#include "app/modules/pdv/submodules/venda/enums/enum_forma_pagamento.h"

namespace EnumFormaPagamentoExtension {

const QList<EnumFormaPagamento>& values() {
    using F = EnumFormaPagamento;
    static const QList<F> all = {F::dinheiro, F::cartaoCredito, F::cartaoDebito, F::valeAlimentacao,
                                 F::valeRefeicao, F::crediario, F::pix, F::outros,
                                 F::venda, F::recebimento, F::devolucao};
    return all;
}

std::optional<EnumFormaPagamento> getByValue(std::optional<int> value) {
    if (!value) return std::nullopt;
    for (EnumFormaPagamento f : values()) {
        if (static_cast<int>(f) == *value) return f;
    }
    return std::nullopt;
}

QString descricao(EnumFormaPagamento f) {
    switch (f) {
        case EnumFormaPagamento::dinheiro: return QStringLiteral("Dinheiro");
        case EnumFormaPagamento::cartaoCredito: return QStringLiteral("Cartão de crédito");
        case EnumFormaPagamento::cartaoDebito: return QStringLiteral("Cartão de débito");
        case EnumFormaPagamento::valeAlimentacao: return QStringLiteral("Vale Alimentação");
        case EnumFormaPagamento::valeRefeicao: return QStringLiteral("Vale Refeição");
        case EnumFormaPagamento::crediario: return QStringLiteral("Crediário");
        case EnumFormaPagamento::pix: return QStringLiteral("Pix");
        default: return QStringLiteral("Outros");
    }
}

bool isOperacao(EnumFormaPagamento f) {
    return f == EnumFormaPagamento::venda || f == EnumFormaPagamento::recebimento || f == EnumFormaPagamento::devolucao;
}

}  // namespace EnumFormaPagamentoExtension
