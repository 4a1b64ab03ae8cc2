#pragma once

#include <QAbstractListModel>
#include <QStyledItemDelegate>

#include "app/modules/pdv/submodules/fechamento_caixa/dtos/fechamento_caixa_operacao_item.h"

// The movement lines of the check page, one row each, painted rather than built as widgets.
class OperacoesFormaPagamentoModel : public QAbstractListModel {
    Q_OBJECT
public:
    explicit OperacoesFormaPagamentoModel(QObject* parent = nullptr) : QAbstractListModel(parent) {}
    void setOperacoes(QList<FechamentoCaixaOperacaoItem> operacoes);
    int rowCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : int(operacoes_.size()); }
    QVariant data(const QModelIndex& index, int role) const override;
    const FechamentoCaixaOperacaoItem& operacao(int row) const { return operacoes_[row]; }

private:
    QList<FechamentoCaixaOperacaoItem> operacoes_;
};

// A movement line: its time, then its description and value (red when negative) and, for a
// credit-card line, the instalment kind under a small card mark.
class OperacaoFormaPagamentoDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
};
