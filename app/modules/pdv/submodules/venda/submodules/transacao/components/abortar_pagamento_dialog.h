#pragma once

#include <QCoroTask>

class QWidget;

// "Abortar pagamento": true once the operator chose "ABORTAR"; "CANCELAR" or closing it answers false.
class AbortarPagamentoDialog {
public:
    static QCoro::Task<bool> show(QWidget* context);
};
