#pragma once

#include <QStyledItemDelegate>

// Paints one request of the authorisation log: its kind (green when granted, red when not),
// its details, "Operador: " with the device at the right, and "Autorizador: " (" -" for none)
// with the date and time at the right.
class LogItemDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

    // The texts of a row's lines as painted, top to bottom, left before right.
    static QStringList linhas(const QModelIndex& index);
};
