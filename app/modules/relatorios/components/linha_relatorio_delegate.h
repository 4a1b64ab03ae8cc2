#pragma once

#include <QList>
#include <QStyledItemDelegate>

// Paints a row of LinhasRelatorioModel, one text line under the other, with a divider under
// the row. With `partes`, a line of as many texts gives each its share of the width (the first
// on the left, the others centred); otherwise the last text keeps its own width on the right
// and the first takes what is left.
class LinhaRelatorioDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    explicit LinhaRelatorioDelegate(QList<int> partes = {}, QObject* parent = nullptr);

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

private:
    QList<int> partes_;
};
