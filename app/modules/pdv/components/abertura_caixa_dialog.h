#pragma once

#include <QCoroTask>

class PdvController;
class QWidget;

// "Abertura de caixa": the opening amount on the counter's keypad (centavos from the right)
// and "ABRIR CAIXA" (also Enter), which opens this device's register with it through the
// counter; a refusal is shown and the dialog stays. "CANCELAR" opens nothing.
class AberturaCaixaDialog {
public:
    static QCoro::Task<> show(QWidget* context, PdvController* controller);
};
