#pragma once

#include <QStringList>
#include <memory>

#include "app/modules/integracoes/delivery/submodules/ifood/catalogo/dtos/complemento_ifood.h"
#include "app/modules/integracoes/delivery/submodules/ifood/catalogo/services/item_complemento_ifood_service.h"
#include "app/modules/produto/submodules/prod_complemento/repositories/prod_complemento_repository_local.h"

// The add-on groups as option groups of the merchant's catalogue.
class ComplementoIFoodService : public ApiSincronizacaoIFoodService {
public:
    ComplementoIFoodService(std::shared_ptr<ConfiguracaoIFoodService> configuracao,
                            std::shared_ptr<ProdComplementoRepositoryLocal> complementos,
                            std::shared_ptr<ItemComplementoIFoodService> itens, ApiIFood::Limites limites = ApiIFood::kLimites);

    // Creates, updates or deletes the option group, stores the id it ends with (on the record
    // given too), then sends its items, whatever became of the group.
    void sincronizar(ProdComplementoDto& complemento) const;

    QStringList getAllIdsFromApi() const;
    void deleteInApi(const QString& optionGroupId) const;
    // Deletes every option group (one already gone is passed over), then forgets every add-on
    // group's and item's marketplace id.
    void limparBase() const;

private:
    std::shared_ptr<ProdComplementoRepositoryLocal> complementos_;
    std::shared_ptr<ItemComplementoIFoodService> itens_;
};
