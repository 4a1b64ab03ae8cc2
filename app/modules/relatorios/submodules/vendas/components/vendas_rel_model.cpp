#include "app/modules/relatorios/submodules/vendas/components/vendas_rel_model.h"

#include "app/modules/relatorios/submodules/vendas/components/venda_rel_delegate.h"

void VendasRelModel::setVendas(const QList<VendaSimpleDto>& vendas) {
    beginResetModel();
    vendas_ = vendas;
    endResetModel();
}

QVariant VendasRelModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= vendas_.size() || role != Qt::DisplayRole) return {};
    return VendaRelDelegate::linhas(vendas_.at(index.row())).join(QStringLiteral(" | "));
}
