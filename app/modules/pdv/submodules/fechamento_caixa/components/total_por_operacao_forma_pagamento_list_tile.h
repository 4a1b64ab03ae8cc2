#pragma once

#include <QFrame>
#include <QString>

// One breakdown row under a payment method's total: a label (with an information icon for
// card payments recorded without a terminal transaction) and its value, or "R$ •••••".
class TotalPorOperacaoFormaPagamentoListTile : public QFrame {
    Q_OBJECT
public:
    TotalPorOperacaoFormaPagamentoListTile(const QString& label, double valor, bool semIntegracao, bool mascarado,
                                           QWidget* parent = nullptr);
};
