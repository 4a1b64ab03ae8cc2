#include "app/modules/pdv/components/produtos_pdv_model.h"

#include "app/modules/pdv/submodules/venda/stores/venda_store.h"

ProdutosPdvModel::ProdutosPdvModel(QObject* parent) : QAbstractListModel(parent) {}

int ProdutosPdvModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(produtos_.size());
}

QVariant ProdutosPdvModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= produtos_.size()) return {};
    const ProdutoPdvDto& p = *produtos_[index.row()];
    switch (role) {
        case Qt::DisplayRole:
        case Qt::AccessibleTextRole:
            return p.descricao;
        case kBadge:
            return quantidadeNaVenda(p);
        case kKey:
            return p.id;
        default:
            return {};
    }
}

void ProdutosPdvModel::setProdutos(QList<ProdutoPdv> produtos) {
    beginResetModel();
    produtos_ = std::move(produtos);
    endResetModel();
}

void ProdutosPdvModel::setVenda(std::shared_ptr<VendaStore> venda) {
    if (venda == venda_) return;
    disconnect(observacao_);
    venda_ = std::move(venda);
    contado_ = false;
    if (venda_)
        observacao_ = connect(venda_.get(), &ObservableStore::changed, this, [this] {
            contado_ = false;
            if (!produtos_.isEmpty()) emit dataChanged(index(0), index(rowCount() - 1), {kBadge});
        });
    if (!produtos_.isEmpty()) emit dataChanged(index(0), index(rowCount() - 1), {kBadge});
}

void ProdutosPdvModel::contarVenda() const {
    if (contado_) return;
    contado_ = true;
    normais_.clear();
    multissabores_.clear();
    if (!venda_) return;
    for (const auto& item : venda_->itens()) {
        if (item->cancelado()) continue;
        const bool sabor =
            item->composicao && item->composicao->tipoProdutoComposicao == EnumTipoProdutoComposicao::multissabor;
        if (!sabor) normais_[item->idProduto] += item->qtd();
    }
    for (const auto& composicao : venda_->composicoes())
        if (composicao->tipoProdutoComposicao == EnumTipoProdutoComposicao::multissabor && !composicao->cancelado())
            multissabores_[composicao->idProduto] += composicao->qtd();
}

double ProdutosPdvModel::quantidadeNaVenda(const ProdutoPdvDto& produto) const {
    contarVenda();
    const auto& contagem =
        produto.tipoProdutoComposicao == EnumTipoProdutoComposicao::multissabor ? multissabores_ : normais_;
    return contagem.value(produto.id, 0);
}
