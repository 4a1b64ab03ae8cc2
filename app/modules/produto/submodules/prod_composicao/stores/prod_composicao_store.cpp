#include "app/modules/produto/submodules/prod_composicao/stores/prod_composicao_store.h"

ProdComposicaoStore::ProdComposicaoStore(QString idProduto, QList<ProdComposicaoItemDto> produtosComposicao, QObject* parent)
    : QObject(parent), idProduto_(std::move(idProduto)) {
    setProdutosComposicao(std::move(produtosComposicao));
}

void ProdComposicaoStore::setProdutosComposicao(QList<ProdComposicaoItemDto> itens) {
    // Records have no equality of their own: a new list always counts as a change.
    produtosComposicao_ = std::move(itens);
    emit changed();
}
