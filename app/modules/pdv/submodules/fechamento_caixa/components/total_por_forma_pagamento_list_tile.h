#pragma once

#include <QFrame>
#include <functional>

#include "app/modules/pdv/submodules/fechamento_caixa/dtos/fechamento_caixa_operacao_item.h"
#include "app/modules/pdv/submodules/venda/enums/enum_forma_pagamento.h"

class TotalPorOperacaoFormaPagamentoListTile;

// The total of one payment method on the totals page: its description and value (or
// "R$ •••••"), its breakdown rows indented below a thin grey line, and, when it has an
// `aoTocar`, a trailing arrow, grey while the row is disabled. A tap runs `aoTocar` only while
// the row is enabled; a row without one opens nothing and its cursor stays an arrow.
class TotalPorFormaPagamentoListTile : public QFrame {
    Q_OBJECT
public:
    TotalPorFormaPagamentoListTile(EnumFormaPagamento formaPagamento, double valor,
                                   QList<TotalPorOperacaoFormaPagamentoListTile*> detalhes,
                                   std::function<void()> aoTocar, bool habilitado, bool mascarado,
                                   QWidget* parent = nullptr);

    // The row of one payment method as the totals pages draw it: cash broken down by movement
    // kind, open while a kind is not 0; credit card broken down by kind when the kinds add up
    // to more than 0 (the undefined kind only when not 0, marked as paid without integration),
    // open while a kind is above 0, its total being their sum; any other method open while its
    // total is above 0. A masked row never opens.
    static TotalPorFormaPagamentoListTile* daForma(EnumFormaPagamento forma, double valor,
                                                   const QList<FechamentoCaixaOperacaoItem>& emDinheiroSomadas,
                                                   const QList<FechamentoCaixaOperacaoItem>& cartaoCreditoSomadas,
                                                   std::function<void()> aoTocar, bool mascarado);

    bool habilitado() const { return habilitado_; }

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    std::function<void()> aoTocar_;
    bool habilitado_;
};
