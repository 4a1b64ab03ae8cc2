#pragma once

#include <QFrame>
#include <functional>

class QLabel;

// The dashboard's warning that the device's disk is nearly full: "Armazenamento quase cheio",
// the share in use and a close button.
class AvisoArmazenamentoStatusCard : public QFrame {
    Q_OBJECT
public:
    // The card shows from this share of the disk in use, in percent.
    static constexpr double kLimite = 95.0;

    AvisoArmazenamentoStatusCard(std::function<void()> fechar, QWidget* parent = nullptr);

    // `porcentagem` as the dashboard measured it, written with two decimals ("96,37").
    void setPorcentagemArmazenamento(double porcentagem);
    // Whether the card is due at this share: at 95.00 % and above, never at 94.99 %.
    static bool deveExibir(double porcentagem);

private:
    QLabel* uso_;
};
