#pragma once

#include <QCoroTask>
#include <QString>
#include <optional>

class QWidget;

// A range of table or tab numbers, first not above last.
struct RangeMesasComandasResult {
    int inicial = 1;
    int final_ = 1;
};

// Asks for a range of numbers: the steppers "Inicial" and "Final" (1 to 999,999,999), the
// last raised with the first, and one action button; a last number below the first is
// refused there with a message and the dialog stays open.
class RangeMesasComandasDialog {
public:
    // The confirmed range, none when dismissed. The dialog takes `subtitle` (shown above the
    // steppers).
    static QCoro::Task<std::optional<RangeMesasComandasResult>> show(QWidget* context, QString textoBotao, QString titulo,
                                                                    int valorFinal, int valorInicial,
                                                                    QWidget* subtitle = nullptr,
                                                                    bool valorInicialRequired = true);

    static constexpr int kMaximo = 999999999;
};
