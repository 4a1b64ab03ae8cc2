#pragma once

#include <QCoroTask>

class QWidget;

// "Atenção": the kiosk needs a payment method. "CONFIGURAR" opens the kiosk settings and the
// dialog closes once they are left; it ends when it closes, whatever was done.
class AutoatendimentoNecessarioFormaPagamentoDialog {
public:
    static QCoro::Task<> show(QWidget* context);
};
