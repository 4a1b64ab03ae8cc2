#pragma once

#include <QColor>
#include <QPushButton>
#include <functional>
#include <optional>

// The order view's flat action button: its own fill, text and press colours while enabled; the
// theme's disabled text on its disabled colour at alpha 30, and no action, while not.
class DeliveryButtonWidget : public QPushButton {
    Q_OBJECT
public:
    struct Opcoes {
        QColor fundo;
        QColor texto;
        std::optional<QColor> splash{};
        std::optional<int> larguraMinima{};
        bool enabled = true;
        QString key{};
    };

    DeliveryButtonWidget(const QString& label, Opcoes opcoes, std::function<void()> acao, QWidget* parent = nullptr);
};
