#pragma once

#include <QFrame>
#include <functional>

#include "app/modules/pdv/submodules/venda/enums/enum_forma_pagamento.h"

class TotalPorOperacaoFormaPagamentoListTile;

// The total of one payment method on the totals page: its description and value (or
// "R$ •••••"), its breakdown rows indented below a thin grey line, and a trailing arrow, grey
// while the row cannot be tapped. A tap runs `aoTocar` only while the row is enabled.
class TotalPorFormaPagamentoListTile : public QFrame {
    Q_OBJECT
public:
    TotalPorFormaPagamentoListTile(EnumFormaPagamento formaPagamento, double valor,
                                   QList<TotalPorOperacaoFormaPagamentoListTile*> detalhes,
                                   std::function<void()> aoTocar, bool habilitado, bool mascarado,
                                   QWidget* parent = nullptr);

    bool habilitado() const { return habilitado_; }

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    std::function<void()> aoTocar_;
    bool habilitado_;
};
