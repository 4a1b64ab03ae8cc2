/*
 * Stacks a small handle and the given children, in list order, in one centred column. The handle
 * is only drawn: it has no mouse code, and dragging is the work of the route around it.
 */
#include "app/shared/components/bottom_sheet/default_bottom_sheet.h"

#include <QFrame>
#include <QVBoxLayout>

DefaultBottomSheet::DefaultBottomSheet(const QList<QWidget*>& children, QWidget* parent)
    : QWidget(parent) {
    setObjectName(QStringLiteral("DefaultBottomSheet"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(32, 16, 32, 38);
    column->setSpacing(0);
    auto* handle = new QFrame(this);
    handle->setObjectName(QStringLiteral("BottomSheetHandle"));
    handle->setFixedSize(32, 4);
    // A radius of 2, half the height of 4, rounds the ends fully.
    handle->setStyleSheet(QStringLiteral("background: #9e9e9e; border-radius: 2px;"));
    column->addWidget(handle, 0, Qt::AlignHCenter);
    column->addSpacing(34);
    for (QWidget* child : children) column->addWidget(child, 0, Qt::AlignHCenter);
}
