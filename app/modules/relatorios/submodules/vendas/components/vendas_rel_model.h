#pragma once

#include <QAbstractListModel>
#include <QList>

#include "app/modules/pdv/submodules/venda/dtos/venda_simple_dto.h"

// The rows of the sales report: one sale each, as the last filtering listed them.
class VendasRelModel : public QAbstractListModel {
    Q_OBJECT
public:
    using QAbstractListModel::QAbstractListModel;

    void setVendas(const QList<VendaSimpleDto>& vendas);
    const VendaSimpleDto& venda(int row) const { return vendas_.at(row); }

    int rowCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : int(vendas_.size()); }
    QVariant data(const QModelIndex& index, int role) const override;

private:
    QList<VendaSimpleDto> vendas_;
};
