#pragma once

#include <QList>
#include <QString>
#include <optional>

// A sale payment's method, stored by its integer value; the declaration order (the order the
// screens offer them in) is not the order of the values. The last three are not ways of
// paying but the operations a sale's payments settle: the sale itself, instalments received
// and a return.
enum class EnumFormaPagamento {
    dinheiro = 0, cartaoCredito = 1, cartaoDebito = 4, valeAlimentacao = 5, valeRefeicao = 6,
    crediario = 2, pix = 3, outros = 7, venda = 101, recebimento = 102, devolucao = 103
};

namespace EnumFormaPagamentoExtension {
// Every member, in declaration order.
const QList<EnumFormaPagamento>& values();
inline int value(EnumFormaPagamento f) { return static_cast<int>(f); }
// None for a value no member has, and for none.
std::optional<EnumFormaPagamento> getByValue(std::optional<int> value);
// The member whose description is exactly `descricao`, the first in declaration order
// ("Outros" is outros); none otherwise.
std::optional<EnumFormaPagamento> getByDescription(const QString& descricao);
QString descricao(EnumFormaPagamento f);
// "EnumFormaPagamento." and the member's name.
QString toString(EnumFormaPagamento f);
// Paid later, on a due date (the fiscal document declares it a deferred payment).
bool isFlutuante(EnumFormaPagamento f);
// The side of an apportionment the member stands on: a payment towards the sale and the
// instalments (true), or the sale and the instalments paying towards a return (false).
bool isPositivo(EnumFormaPagamento f);
// True for venda, recebimento and devolucao.
bool isOperacao(EnumFormaPagamento f);
// Credit, debit, food and meal vouchers.
bool isCartao(EnumFormaPagamento f);
}  // namespace EnumFormaPagamentoExtension
