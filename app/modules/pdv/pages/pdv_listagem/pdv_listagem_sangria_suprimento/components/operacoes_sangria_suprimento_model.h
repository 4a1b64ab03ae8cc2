#pragma once

#include <QAbstractListModel>
#include <QStyledItemDelegate>

#include "app/modules/pdv/pages/pdv_listagem/pdv_listagem_sangria_suprimento/controllers/pdv_listagem_sangria_suprimento_controller.h"

// The listed withdrawals and deposits, one painted row each.
class OperacoesSangriaSuprimentoModel : public QAbstractListModel {
    Q_OBJECT
public:
    explicit OperacoesSangriaSuprimentoModel(QObject* parent = nullptr) : QAbstractListModel(parent) {}
    void setOperacoes(QList<OperacaoSangriaSuprimento> operacoes);
    int rowCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : int(operacoes_.size()); }
    QVariant data(const QModelIndex& index, int role) const override;
    const OperacaoSangriaSuprimento& operacao(int row) const { return operacoes_[row]; }

private:
    QList<OperacaoSangriaSuprimento> operacoes_;
};

// A row: the date, the kind and, when cancelled, the red "Cancelada" badge, with the signed
// amount at the right (red and struck through when cancelled); below, the reason and the
// note when they are not blank, each cut to two lines.
class OperacaoSangriaSuprimentoDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
};
