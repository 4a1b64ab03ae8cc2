#pragma once

#include <QAbstractListModel>
#include <QPointer>

#include "app/modules/estoque/submodules/nota_fiscal_compra/controllers/nota_fiscal_compra_controller.h"

// The controller's invoice rows as a list model: reset when the rows are listed, added or
// removed, one row's dataChanged when its invoice's values change.
class NotaFiscalCompraListaModel : public QAbstractListModel {
    Q_OBJECT
public:
    explicit NotaFiscalCompraListaModel(NotaFiscalCompraController* controller, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = {}) const override;
    // The supplier's name under DisplayRole; the row itself through `nota`.
    QVariant data(const QModelIndex& index, int role) const override;
    // A row "Aguardando XML" cannot be opened.
    Qt::ItemFlags flags(const QModelIndex& index) const override;

    std::shared_ptr<NotaFiscalCompraSimpleStore> nota(int row) const;

private:
    void recarregar();

    QPointer<NotaFiscalCompraController> controller_;
    NotaFiscalCompraController::Linhas linhas_;
};
