#pragma once

#include <QList>
#include <QString>
#include <optional>

// A sale payment's method, stored by its integer value. The last three are kinds of cash
// operation rather than means of payment.
enum class EnumFormaPagamento {
    dinheiro = 0, cartaoCredito = 1, cartaoDebito = 4, valeAlimentacao = 5, valeRefeicao = 6,
    crediario = 2, pix = 3, outros = 7, venda = 101, recebimento = 102, devolucao = 103
};

namespace EnumFormaPagamentoExtension {
// Every value, in the enumeration's order.
const QList<EnumFormaPagamento>& values();
inline int value(EnumFormaPagamento f) { return static_cast<int>(f); }
std::optional<EnumFormaPagamento> getByValue(std::optional<int> value);
QString descricao(EnumFormaPagamento f);
// True for venda, recebimento and devolucao.
bool isOperacao(EnumFormaPagamento f);
}  // namespace EnumFormaPagamentoExtension
