#pragma once

#include <QAbstractListModel>

// The rows of the fixed CFOP table as the kit's list rows: "number - description" over the
// kind the fiscal documents pick it for. The whole text is the row's tooltip, since long
// descriptions are cut on narrow windows.
class ConfiguracaoFiscalCfopListModel : public QAbstractListModel {
public:
    using QAbstractListModel::QAbstractListModel;

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
};
