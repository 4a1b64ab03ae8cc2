#pragma once

#include <QCoroTask>
#include <optional>

class QWidget;

// "Calcular troco": the amount the customer hands over for `valor`, with the change it
// gives. The amount must cover `valor`.
class CalcularTrocoDialog {
public:
    // The amount received, none when cancelled.
    static QCoro::Task<std::optional<double>> show(QWidget* context, double valor);
    // What `texto` (typed the Brazilian way, empty for 0) leaves as change over `valor`.
    static double troco(const QString& texto, double valor);
    static double valorRecebido(const QString& texto);
};
