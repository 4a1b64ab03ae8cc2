#pragma once

#include <QAbstractTableModel>
#include <QSet>
#include <QString>

#include "app/modules/estoque/submodules/gerencia_custo/controllers/gerencia_custo_controller.h"

// The records cost management shows, one row each, for the landscape table (five columns) and
// the portrait list (the first): rebuilt when the controller changes what it shows, one row
// redrawn when an edit changes it. Edits go through the controller, so each one counts as a
// change of the page.
class GerenciaCustoModel : public QAbstractTableModel {
    Q_OBJECT
public:
    enum Coluna { produto, precoCusto, outrosCustos, margem, precoVenda, colunas };

    explicit GerenciaCustoModel(GerenciaCustoController* controller, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

    const std::shared_ptr<GerenciaCustoStore>& registro(int row) const;
    // Whether the row's product has further lines of other costs.
    bool temItensIguais(int row) const;
    // The text typed in the row's margin or sale-price input.
    void editar(int row, Coluna coluna, const QString& texto);
    // The sale price the keypad dialog answered for the row.
    void informarPrecoVenda(int row, double precoVenda);

private:
    void recarregar();

    GerenciaCustoController* controller_;
    QSet<QString> produtosComItensIguais_;
};
