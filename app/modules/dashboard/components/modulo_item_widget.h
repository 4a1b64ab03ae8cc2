#pragma once

#include <QWidget>

#include "app/modules/dashboard/components/modulo_item.h"

class QToolButton;

// A cell of the module grid: a white rounded square with the area's icon, an optional count
// badge on its corner and the caption under it. The square is the button, and carries the
// item's key.
class ModuloItemWidget : public QWidget {
    Q_OBJECT
public:
    static constexpr int kCellWidth = 80;
    static constexpr int kSquare = 65;

    explicit ModuloItemWidget(const ModuloItem& item, QWidget* parent = nullptr);

    QToolButton* button() const { return button_; }

private:
    QToolButton* button_;
};
