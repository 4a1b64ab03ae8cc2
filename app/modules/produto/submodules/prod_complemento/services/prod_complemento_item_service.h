#pragma once

#include "app/modules/produto/submodules/prod_complemento/repositories/prod_complemento_item_repository_local.h"
#include "app/modules/produto/submodules/prod_complemento/services/i_complemento_item_sinc_service.h"
#include "app/shared/services/base_service.h"

// One add-on item at a time: the counter's quick add-on dialog creates items with it.
class ProdComplementoItemService : public BaseService<ProdComplementoItemDto, ProdComplementoItemRepositoryLocal> {
public:
    ProdComplementoItemService(std::shared_ptr<ProdComplementoItemRepositoryLocal> repository,
                               std::shared_ptr<IComplementoItemSincService> sincService);

    // With enviarNuvem the item goes to the cloud first and its answer is what is stored;
    // a failed or empty answer writes nothing. Gives the item's id.
    QString save(ProdComplementoItemDto item, bool enviarNuvem);
    // The cloud's version of the item.
    ProdComplementoItemDto onSincToCloud(const ProdComplementoItemDto& item);

protected:
    // Every record the cloud answers is stored as the synchronisation writes it.
    void onPatchBaseCentralizada(const JsonPatchDocument& document) override;

private:
    std::shared_ptr<IComplementoItemSincService> sincService_;
};
