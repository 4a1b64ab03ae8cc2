#pragma once

#include <QAbstractListModel>
#include <QPointer>
#include <memory>

#include "app/modules/estoque/submodules/entrada/submodules/entrada_nota_fiscal_compra/controllers/produtos_nota_fiscal_controller.h"

// The entry's lines as a list model: reset when the entry is built again, one row's
// dataChanged when its line changes, and the rows of the line selected before and now when
// the selection moves.
class ProdutosNotaFiscalModel : public QAbstractListModel {
    Q_OBJECT
public:
    explicit ProdutosNotaFiscalModel(ProdutosNotaFiscalController* controller, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = {}) const override;
    // The line's description under DisplayRole; the line itself through `item`.
    QVariant data(const QModelIndex& index, int role) const override;

    std::shared_ptr<EntradaItemStore> item(int row) const;
    bool selecionado(int row) const;
    int linhaDe(const std::shared_ptr<EntradaItemStore>& item) const;

private:
    void recarregar();
    void selecaoMudou();

    QPointer<ProdutosNotaFiscalController> controller_;
    EntradaItemStores itens_;
    std::shared_ptr<EntradaItemStore> selecionado_;
};
