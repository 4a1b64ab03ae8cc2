#pragma once

#include "app/modules/produto/submodules/prod_composicao/repositories/prod_composicao_item_repository_local.h"
#include "app/modules/produto/submodules/prod_composicao/services/i_prod_composicao_item_sinc_service.h"
#include "app/shared/services/base_service.h"

// The flavours of the multi-flavour products, written one by one by the product screen.
class ProdComposicaoItemService : public BaseService<ProdComposicaoItemDto, ProdComposicaoItemRepositoryLocal> {
public:
    ProdComposicaoItemService(std::shared_ptr<ProdComposicaoItemRepositoryLocal> repository,
                              std::shared_ptr<IProdComposicaoItemSincService> sincService);

    QList<ProdComposicaoItemDto> getByProdutoComposicao(const QString& idProdutoComposto) const {
        return repository().getByProdutoComposicao(idProdutoComposto);
    }
    QList<ProdComposicaoItemDto> getByProdutoItemComposicao(const QString& idProduto) const {
        return repository().getByProdutoItemComposicao(idProduto);
    }

    // The old items whose flavour product no new item has, in their order.
    static QList<ProdComposicaoItemDto> itensDaComposicaoParaRemover(const QList<ProdComposicaoItemDto>& novos,
                                                                     const QList<ProdComposicaoItemDto>& antigos);

    // Through the cloud while the centralised base is active, else straight to the table.
    void updateIdIFood(const QList<ProdComposicaoItemDto>& itens);
    // The cloud's half of a partial update: the items it answers, not yet written here.
    QList<ProdComposicaoItemDto> enviarPatch(QList<Operations> operations) {
        return sincService_->updatePatch(documentoDoPatch(std::move(operations)));
    }
    void removerTodosIdIFood(const std::optional<QStringList>& idsComposicoesItens = std::nullopt) const {
        repository().removerTodosIdIFood(idsComposicoesItens);
    }

protected:
    std::optional<ProdComposicaoItemDto> onPostBaseCentralizada(const ProdComposicaoItemDto& item) override;
    std::optional<ProdComposicaoItemDto> onPutBaseCentralizada(const ProdComposicaoItemDto& item, DatabaseExecutor* txn) override;
    // Every record the cloud answers is stored as the synchronisation writes it.
    void onPatchBaseCentralizada(const JsonPatchDocument& document) override;

private:
    std::shared_ptr<IProdComposicaoItemSincService> sincService_;
};
