/*
 * Puts a radio mark and a wrapping label in one row and passes a left click anywhere on the row on
 * to the mark.
 */
#include "app/shared/components/buttons/radio_tile.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QRadioButton>

RadioTile::RadioTile(const QString& text, QWidget* parent) : QWidget(parent) {
    auto* linha = new QHBoxLayout(this);
    linha->setContentsMargins(0, 8, 0, 8);
    linha->setSpacing(8);
    radio_ = new QRadioButton(this);
    label_ = new QLabel(text, this);
    label_->setWordWrap(true);
    label_->setTextFormat(Qt::PlainText);
    linha->addWidget(radio_, 0, Qt::AlignTop);
    linha->addWidget(label_, 1);
    setCursor(Qt::PointingHandCursor);
}

void RadioTile::mouseReleaseEvent(QMouseEvent* event) {
    // Dragging off the row before the release chooses nothing; inside it, click() acts as the
    // mark's own click.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) radio_->click();
    QWidget::mouseReleaseEvent(event);
}
