/*
 * Arranges optional side widgets around a stretching child in one row and paints a translucent
 * rounded box behind them.
 */
#include "app/shared/components/buttons/default_container.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QPainterPath>

DefaultContainer::DefaultContainer(QWidget* child, DefaultContainerOptions options, QWidget* parent)
    : QFrame(parent), options_(std::move(options)) {
    setMinimumHeight(options_.minHeight);
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(16, 12, 16, 12);
    row->setSpacing(0);
    if (options_.leading) {
        row->addWidget(options_.leading, 0, Qt::AlignVCenter);
        row->addSpacing(15);
    }
    // Only the child has a stretch factor, so it takes the spare width while the side pieces keep
    // their own.
    if (child) row->addWidget(child, 1);
    for (QWidget* action : options_.trailingActions) row->addWidget(action, 0, Qt::AlignVCenter);
}

QColor DefaultContainer::backgroundColor() const { return getColor(options_.kind, options_.opacity); }

// The base paintEvent is not called, so a QFrame frame style would not show.
void DefaultContainer::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath box;
    box.addRoundedRect(QRectF(rect()), 10, 10);
    painter.fillPath(box, backgroundColor());
}
