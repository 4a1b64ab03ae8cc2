#include "app/modules/estoque/submodules/nota_fiscal_compra/components/nota_fiscal_compra_lista_model.h"

NotaFiscalCompraListaModel::NotaFiscalCompraListaModel(NotaFiscalCompraController* controller, QObject* parent)
    : QAbstractListModel(parent), controller_(controller) {
    connect(controller, &NotaFiscalCompraController::notasFiscaisChanged, this, &NotaFiscalCompraListaModel::recarregar);
    recarregar();
}

int NotaFiscalCompraListaModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : int(linhas_.size());
}

QVariant NotaFiscalCompraListaModel::data(const QModelIndex& index, int role) const {
    if (role != Qt::DisplayRole || index.row() < 0 || index.row() >= linhas_.size()) return {};
    return linhas_[index.row()]->nomeFornecedor();
}

Qt::ItemFlags NotaFiscalCompraListaModel::flags(const QModelIndex& index) const {
    const std::shared_ptr<NotaFiscalCompraSimpleStore> linha = nota(index.row());
    if (!linha || linha->situacao() == EnumSituacaoNotaFiscalCompra::aguardandoXml) return Qt::NoItemFlags;
    return Qt::ItemIsEnabled;
}

std::shared_ptr<NotaFiscalCompraSimpleStore> NotaFiscalCompraListaModel::nota(int row) const {
    return row >= 0 && row < linhas_.size() ? linhas_[row] : nullptr;
}

void NotaFiscalCompraListaModel::recarregar() {
    beginResetModel();
    for (const auto& linha : linhas_) disconnect(linha.get(), nullptr, this, nullptr);
    linhas_ = controller_ ? controller_->notasFiscais() : NotaFiscalCompraController::Linhas();
    for (qsizetype i = 0; i < linhas_.size(); ++i) {
        NotaFiscalCompraSimpleStore* store = linhas_[i].get();
        connect(store, &ObservableStore::changed, this, [this, store] {
            for (int row = 0; row < linhas_.size(); ++row)
                if (linhas_[row].get() == store) emit dataChanged(index(row), index(row));
        });
    }
    endResetModel();
}
