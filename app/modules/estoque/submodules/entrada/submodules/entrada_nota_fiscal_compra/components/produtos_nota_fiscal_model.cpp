/*
 * Keeps a snapshot of the controller's lines and of its selected line, and turns three signals
 * into model updates. A rebuilt entry replaces the snapshot, a change on the controller moves the
 * selection, and a change on a line refreshes its row.
 */
#include "app/modules/estoque/submodules/entrada/submodules/entrada_nota_fiscal_compra/components/produtos_nota_fiscal_model.h"

ProdutosNotaFiscalModel::ProdutosNotaFiscalModel(ProdutosNotaFiscalController* controller, QObject* parent)
    : QAbstractListModel(parent), controller_(controller) {
    connect(controller, &ProdutosNotaFiscalController::entradaChanged, this, &ProdutosNotaFiscalModel::recarregar);
    connect(controller, &ObservableStore::changed, this, &ProdutosNotaFiscalModel::selecaoMudou);
    recarregar();
}

void ProdutosNotaFiscalModel::recarregar() {
    beginResetModel();
    // A line present in both the old and the new list would otherwise stay connected twice and
    // announce each change twice.
    for (const auto& item : std::as_const(itens_)) disconnect(item.get(), nullptr, this, nullptr);
    itens_ = controller_ ? controller_->entrada()->itens() : EntradaItemStores();
    for (int row = 0; row < itens_.size(); ++row) {
        // The row is found again when the line changes: lines keep their places.
        EntradaItemStore* item = itens_[row].get();
        // The raw pointer is compared, never dereferenced, so a row that now holds another line
        // stays quiet.
        connect(item, &ObservableStore::changed, this, [this, item, row] {
            if (row < itens_.size() && itens_[row].get() == item) emit dataChanged(index(row), index(row));
        });
    }
    selecionado_ = controller_ ? controller_->entradaItemSelected() : nullptr;
    endResetModel();
}

void ProdutosNotaFiscalModel::selecaoMudou() {
    // The controller's signal can fire with the selection unmoved; comparing with the remembered
    // line avoids needless repaints.
    if (!controller_ || controller_->entradaItemSelected() == selecionado_) return;
    const int antes = linhaDe(selecionado_);
    selecionado_ = controller_->entradaItemSelected();
    const int agora = linhaDe(selecionado_);
    // Moving from row 2 to no selection gives 2 and -1, so row 2 alone is refreshed.
    for (int row : {antes, agora})
        if (row >= 0) emit dataChanged(index(row), index(row));
}

int ProdutosNotaFiscalModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : int(itens_.size()); }

QVariant ProdutosNotaFiscalModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= itens_.size() || role != Qt::DisplayRole) return {};
    return itens_[index.row()]->descricaoProduto();
}

std::shared_ptr<EntradaItemStore> ProdutosNotaFiscalModel::item(int row) const {
    return row >= 0 && row < itens_.size() ? itens_[row] : nullptr;
}

bool ProdutosNotaFiscalModel::selecionado(int row) const { return selecionado_ && item(row) == selecionado_; }

int ProdutosNotaFiscalModel::linhaDe(const std::shared_ptr<EntradaItemStore>& item) const {
    return item ? int(itens_.indexOf(item)) : -1;
}
