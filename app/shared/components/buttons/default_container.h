#pragma once

#include <QFrame>
#include <QList>

#include "app/shared/components/buttons/enum_background_color_default_container.h"

struct DefaultContainerOptions {
    EnumBackgroundColorDefaultContainer kind = EnumBackgroundColorDefaultContainer::neutro;
    double opacity = 0.1;
    QWidget* leading = nullptr;          // usually an icon, 15 before the child
    QList<QWidget*> trailingActions{};   // in a row after the child
    int minHeight = 0;
};

// The coloured information box: rounded corners, the kind's colour at the box's opacity,
// a row of the leading piece, the child taking the remaining width and the trailing actions.
class DefaultContainer : public QFrame {
    Q_OBJECT
public:
    // Takes ownership of `child` and of every piece in the options.
    explicit DefaultContainer(QWidget* child, DefaultContainerOptions options = {},
                              QWidget* parent = nullptr);

    QColor backgroundColor() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    DefaultContainerOptions options_;
};
