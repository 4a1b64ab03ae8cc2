#pragma once

#include <QStyledItemDelegate>

// One pending document's row: its check box, "Núm/Série", the archived and not-offline marks,
// the emission date with the situation, the emitting device, the last message (green while
// idle, red otherwise) and the menu button, which a spinner replaces while an action runs.
class NotaFiscalPendenteItem : public QStyledItemDelegate {
    Q_OBJECT
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

    // Where a row takes its check box and its 48 × 48 menu button.
    static QRect checkRect(const QRect& row);
    static QRect menuRect(const QRect& row);
    // The spinners' turn, moved by the page while some action runs.
    void setSpinnerAngle(int angle) { spinnerAngle_ = angle; }

private:
    int spinnerAngle_ = 0;
};
