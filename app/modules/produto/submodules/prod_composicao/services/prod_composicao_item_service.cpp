/*
 * Sends changes to flavour records to the centralised base and, for partial updates, stores what
 * the cloud answers. updateIdIFood picks the local table or the cloud; the cloud way goes through
 * the inherited updatePatch, with onPatchBaseCentralizada as the step that sends the document and
 * saves the returned records. The post and put hooks hand back the answered record without storing
 * it themselves.
 */
#include "app/modules/produto/submodules/prod_composicao/services/prod_composicao_item_service.h"

#include <algorithm>

ProdComposicaoItemService::ProdComposicaoItemService(std::shared_ptr<ProdComposicaoItemRepositoryLocal> repository,
                                                     std::shared_ptr<IProdComposicaoItemSincService> sincService)
    : BaseService(std::move(repository)), sincService_(std::move(sincService)) {}

QList<ProdComposicaoItemDto> ProdComposicaoItemService::itensDaComposicaoParaRemover(
    const QList<ProdComposicaoItemDto>& novos, const QList<ProdComposicaoItemDto>& antigos) {
    QList<ProdComposicaoItemDto> removidos;
    for (const ProdComposicaoItemDto& antigo : antigos) {
        // Matches by flavour product, not by record id, so an item entered again under a new
        // record id counts as kept. With no new items, all the old ones are returned.
        const bool mantido = std::any_of(novos.cbegin(), novos.cend(), [&](const ProdComposicaoItemDto& novo) {
            return novo.idProdutoItem() == antigo.idProdutoItem();
        });
        if (!mantido) removidos << antigo;
    }
    return removidos;
}

void ProdComposicaoItemService::updateIdIFood(const QList<ProdComposicaoItemDto>& itens) {
    if (!BaseCentralizadaState::ativada()) {
        repository().updateIdIFood(itens);
        return;
    }
    QList<Operations> operations;
    // A null id goes out as JSON null rather than as an empty string; an item without base fields
    // goes out with an empty record id.
    for (const ProdComposicaoItemDto& item : itens)
        operations << Operations(QStringLiteral("IdToppingPizzaIFood"),
                                 item.idToppingPizzaIFood.isNull() ? nlohmann::ordered_json()
                                                                   : nlohmann::ordered_json(item.idToppingPizzaIFood.toStdString()),
                                 item.base ? item.base->id : QString());
    updatePatch(operations);
}

std::optional<ProdComposicaoItemDto> ProdComposicaoItemService::onPostBaseCentralizada(const ProdComposicaoItemDto& item) {
    return sincService_->post(item);
}

std::optional<ProdComposicaoItemDto> ProdComposicaoItemService::onPutBaseCentralizada(const ProdComposicaoItemDto& item,
                                                                                      DatabaseExecutor*) {
    return sincService_->put(item);
}

void ProdComposicaoItemService::onPatchBaseCentralizada(const JsonPatchDocument& document) {
    saveAnsweredRecords(sincService_->updatePatch(document));
}
