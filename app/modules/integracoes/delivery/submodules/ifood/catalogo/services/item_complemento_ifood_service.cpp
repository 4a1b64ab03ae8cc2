#include "app/modules/integracoes/delivery/submodules/ifood/catalogo/services/item_complemento_ifood_service.h"

ItemComplementoIFoodService::ItemComplementoIFoodService(std::shared_ptr<ConfiguracaoIFoodService> configuracao,
                                                         std::shared_ptr<ProdComplementoItemRepositoryLocal> itens,
                                                         std::shared_ptr<ProdutoIFoodService> produtos,
                                                         ApiIFood::Limites limites)
    : ApiSincronizacaoIFoodService(std::move(configuracao), limites), itens_(std::move(itens)), produtos_(std::move(produtos)) {}

void ItemComplementoIFoodService::sincronizar(QList<ProdComplementoItemDto>& itens) const {
    for (ProdComplementoItemDto& item : itens) {
        const ProdutoIFood produto = ProdutoIFood::fromProdutoDto(produtoDtoFromComplementoItem(item), std::nullopt, true);
        const bool deletado = item.base && item.base->isDeleted();
        if (produto.id() && deletado) {
            produtos_->deleteInApi(*produto.id());
            item.idProdComplementoItemIFood = QString();
        } else if (!produto.id() && !deletado) {
            item.idProdComplementoItemIFood = produtos_->criarInApi(produto);
        } else if (produto.id()) {
            produtos_->atualizarInApi(produto);
        }
        itens_->updateIdIFood(item);
    }
}

ProdutoDto ItemComplementoIFoodService::produtoDtoFromComplementoItem(const ProdComplementoItemDto& item) {
    ProdutoDto produto;
    produto.base = item.base;
    produto.descricao = item.descricao.isNull() ? QStringLiteral("") : item.descricao;
    produto.precoVenda = item.preco;
    produto.idProdutoIFood = item.idProdComplementoItemIFood;
    return produto;
}
