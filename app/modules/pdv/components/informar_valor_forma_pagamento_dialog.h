#pragma once

#include <QCoroTask>
#include <optional>

class QWidget;

// The amount of a payment on the keypad ("Falta pagar" above it), with the banknote buttons
// (+ 2,00 to + 100,00) for cash. The first key or button replaces the initial amount, later
// ones add to it; CONFIRMAR (Enter) needs an amount above 0 and within 9 999 999 999,99.
class InformarValorFormaPagamentoDialog {
public:
    // The amount confirmed, none when cancelled.
    static QCoro::Task<std::optional<double>> show(QWidget* context, double faltaPagar, double valorInicial,
                                                   bool valoresRapidos);
};
