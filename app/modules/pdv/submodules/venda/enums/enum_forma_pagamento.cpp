/*
 * Maps payment methods to and from their stored values and their texts, and sorts them into
 * groups. Both lookups scan the one list of members, so its content and order decide what they
 * find. The group tests compare against named members and do not depend on the numeric values.
 */
#include "app/modules/pdv/submodules/venda/enums/enum_forma_pagamento.h"

namespace EnumFormaPagamentoExtension {

const QList<EnumFormaPagamento>& values() {
    using F = EnumFormaPagamento;
    // Built once and handed out by reference. A new member must be added here too, or neither
    // lookup will ever return it.
    static const QList<F> all = {F::dinheiro, F::cartaoCredito, F::cartaoDebito, F::valeAlimentacao,
                                 F::valeRefeicao, F::crediario, F::pix, F::outros,
                                 F::venda, F::recebimento, F::devolucao};
    return all;
}

// Compares with each listed member instead of casting, so a number no member has cannot become an
// enum value: 4 gives cartaoDebito, 8 gives none.
std::optional<EnumFormaPagamento> getByValue(std::optional<int> value) {
    if (!value) return std::nullopt;
    for (EnumFormaPagamento f : values()) {
        if (static_cast<int>(f) == *value) return f;
    }
    return std::nullopt;
}

// The match is exact, case and accents included. Four members share the text "Outros", and outros
// is returned because it precedes the three operations in the list.
std::optional<EnumFormaPagamento> getByDescription(const QString& texto) {
    for (EnumFormaPagamento f : values()) {
        if (descricao(f) == texto) return f;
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
        // Reached by outros and by the three operations, so this text alone cannot tell them
        // apart.
        default: return QStringLiteral("Outros");
    }
}

QString toString(EnumFormaPagamento f) {
    // Stays empty for a value outside the enum, which then yields just the prefix.
    const char* nome = "";
    switch (f) {
        case EnumFormaPagamento::dinheiro: nome = "dinheiro"; break;
        case EnumFormaPagamento::cartaoCredito: nome = "cartaoCredito"; break;
        case EnumFormaPagamento::cartaoDebito: nome = "cartaoDebito"; break;
        case EnumFormaPagamento::valeAlimentacao: nome = "valeAlimentacao"; break;
        case EnumFormaPagamento::valeRefeicao: nome = "valeRefeicao"; break;
        case EnumFormaPagamento::crediario: nome = "crediario"; break;
        case EnumFormaPagamento::pix: nome = "pix"; break;
        case EnumFormaPagamento::outros: nome = "outros"; break;
        case EnumFormaPagamento::venda: nome = "venda"; break;
        case EnumFormaPagamento::recebimento: nome = "recebimento"; break;
        case EnumFormaPagamento::devolucao: nome = "devolucao"; break;
    }
    return QStringLiteral("EnumFormaPagamento.") + QString::fromLatin1(nome);
}

bool isFlutuante(EnumFormaPagamento f) { return f == EnumFormaPagamento::crediario; }

// A return counts as positive even though it is an operation, so this is not the opposite of
// isOperacao.
bool isPositivo(EnumFormaPagamento f) { return f != EnumFormaPagamento::venda && f != EnumFormaPagamento::recebimento; }

bool isOperacao(EnumFormaPagamento f) {
    return f == EnumFormaPagamento::venda || f == EnumFormaPagamento::recebimento || f == EnumFormaPagamento::devolucao;
}

bool isCartao(EnumFormaPagamento f) {
    return f == EnumFormaPagamento::cartaoCredito || f == EnumFormaPagamento::cartaoDebito ||
           f == EnumFormaPagamento::valeAlimentacao || f == EnumFormaPagamento::valeRefeicao;
}

}  // namespace EnumFormaPagamentoExtension
