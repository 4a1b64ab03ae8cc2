/*
 * Puts the cloud before the local database for single add-on items: what the cloud answers, not
 * what was sent, reaches the repository, both on a save and on a partial update.
 */
#include "app/modules/produto/submodules/prod_complemento/services/prod_complemento_item_service.h"

#include "pkg_utils/exceptions/app_exception.h"

ProdComplementoItemService::ProdComplementoItemService(std::shared_ptr<ProdComplementoItemRepositoryLocal> repository,
                                                       std::shared_ptr<IComplementoItemSincService> sincService)
    : BaseService(std::move(repository)), sincService_(std::move(sincService)) {}

QString ProdComplementoItemService::save(ProdComplementoItemDto item, bool enviarNuvem) {
    // This must come before the local write: onSincToCloud throws without a service or an answer,
    // and the repository is then never called.
    if (enviarNuvem) item = onSincToCloud(item);
    return repository().save(item, enviarNuvem);
}

ProdComplementoItemDto ProdComplementoItemService::onSincToCloud(const ProdComplementoItemDto& item) {
    if (!sincService_) throw AppException(QStringLiteral("Não foi possível salvar o item na nuvem."));
    const std::optional<ProdComplementoItemDto> answered = sincService_->post(item);
    // An empty answer counts as a failure; storing the item as sent could leave it differing from
    // the cloud.
    if (!answered) throw ArgumentError::notNull(QStringLiteral("record"));
    return *answered;
}

void ProdComplementoItemService::onPatchBaseCentralizada(const JsonPatchDocument& document) {
    saveAnsweredRecords(sincService_->updatePatch(document));
}
