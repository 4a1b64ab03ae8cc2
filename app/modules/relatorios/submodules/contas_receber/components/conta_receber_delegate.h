#pragma once

#include <QList>
#include <QString>
#include <QStyledItemDelegate>

struct ContaReceberLinha;

// Paints a row of the receivables report: the customer and the amount; the document and the
// fine; the creation date and the interest; the due date and the amount with interest and fine;
// and, once settled, the green "Recebido" box with what was received over the settlement date
// and what was left to pay in new instalments.
class ContaReceberDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    // One line of a row: its text on the left and on the right.
    struct Linha {
        QString esquerda;
        QString direita;
    };
    // The row's lines in order: four, and two more when settled (the "Recebido" box first).
    static QList<Linha> linhas(const ContaReceberLinha& conta);

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
};
