/*
 * Serves the fixed CFOP table to a Qt list view, one row per entry, reading the table on each
 * request and keeping no copy.
 */
#include "app/modules/administrativo/fiscal/models/configuracao_fiscal_cfop_list_model.h"

#include "app/modules/administrativo/fiscal/dtos/configuracao_fiscal_cfop_dto.h"
#include "app/shared/components/default_list/default_list_model.h"
#include "app/shared/components/default_list/default_list_tile.h"

int ConfiguracaoFiscalCfopListModel::rowCount(const QModelIndex& parent) const {
    // The list is flat: rows have no children, so a valid parent gives 0.
    return parent.isValid() ? 0 : int(ConfiguracaoFiscalCfopDto::values().size());
}

QVariant ConfiguracaoFiscalCfopListModel::data(const QModelIndex& index, int role) const {
    // Stops a row past the end from reaching at() below.
    if (!index.isValid() || index.row() >= rowCount()) return {};
    const ConfiguracaoFiscalCfopDto& cfop = ConfiguracaoFiscalCfopDto::values().at(index.row());
    const QString tipo = EnumTipoCfopHelper::getDescription(cfop.tipo);
    switch (role) {
    case default_list_roles::kTile:
        return QVariant::fromValue(DefaultListTile{cfop.tipoCfopDescricao(), tipo});
    case default_list_roles::kKey:
        return cfop.codigo;
    case Qt::DisplayRole:
        return cfop.tipoCfopDescricao();
    case Qt::ToolTipRole:
        // The second line is added only when the kind has a description, so a row without one gets
        // no trailing line break.
        return tipo.isEmpty() ? cfop.tipoCfopDescricao() : cfop.tipoCfopDescricao() + QLatin1Char('\n') + tipo;
    default:
        return {};
    }
}
