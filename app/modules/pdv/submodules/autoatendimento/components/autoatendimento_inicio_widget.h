#pragma once

#include <QWidget>
#include <functional>

// The kiosk's start screen, shown by the counter in place of the sale screen between orders:
// an invitation and "INICIAR"; the button or a tap anywhere starts an order.
class AutoatendimentoInicioWidget : public QWidget {
    Q_OBJECT
public:
    explicit AutoatendimentoInicioWidget(std::function<void()> iniciar, QWidget* parent = nullptr);
};
