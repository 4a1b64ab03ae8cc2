#pragma once

#include <QWidget>

class QLabel;

// The stock-count report's totals card: the losses on the left and the surpluses on the
// right, each as a quantity and at cost, in red and in dark blue. Wider than 400 it says
// "Diferença negativa" and "Diferença positiva", narrower just "Negativa" and "Positiva".
class BalancoTotaisWidget : public QWidget {
    Q_OBJECT
public:
    explicit BalancoTotaisWidget(QWidget* parent = nullptr);

    void setTotais(double qtdNegativa, double valorNegativo, double qtdPositiva, double valorPositivo);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    QLabel* legendaNegativa_;
    QLabel* negativa_;
    QLabel* legendaPositiva_;
    QLabel* positiva_;
};
