#pragma once

#include <QCoroTask>
#include <optional>

class QWidget;

// The second confirmation of a large quantity: "Confirme a quantidade do item" over a
// required field with the quantity in the given decimal places. Enter only sounds the error
// beep, so a scanner's Enter never confirms: "CONFIRMAR" does.
class ConfirmarQuantidadeDialog {
public:
    // The quantity confirmed, none when cancelled.
    static QCoro::Task<std::optional<double>> show(QWidget* context, int casasDecimais, double quantidade);
};
