#pragma once

#include <QAbstractListModel>
#include <QList>

#include "app/modules/relatorios/submodules/contas_receber/dtos/conta_receber_linha.h"

// The rows of the receivables report as the last filtering listed and sorted them. A row's
// display text is its texts as drawn, joined by " | ".
class ContasReceberModel : public QAbstractListModel {
    Q_OBJECT
public:
    using QAbstractListModel::QAbstractListModel;
    ~ContasReceberModel() override;

    void setContas(const QList<ContaReceberLinha>& contas);
    const ContaReceberLinha& conta(int row) const { return contas_.at(row); }

    int rowCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : int(contas_.size()); }
    QVariant data(const QModelIndex& index, int role) const override;

private:
    QList<ContaReceberLinha> contas_;
};
