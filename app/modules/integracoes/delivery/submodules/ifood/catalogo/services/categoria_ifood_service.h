#pragma once

#include <QStringList>
#include <memory>

#include "app/modules/integracoes/delivery/submodules/ifood/catalogo/dtos/categoria_ifood.h"
#include "app/modules/integracoes/delivery/submodules/ifood/sincronizacao/services/api_sincronizacao_ifood_service.h"
#include "app/modules/produto/submodules/prod_grupo/services/prod_grupo_service.h"

// The product groups as categories of the merchant's catalogue.
class CategoriaIFoodService : public ApiSincronizacaoIFoodService {
public:
    CategoriaIFoodService(std::shared_ptr<ConfiguracaoIFoodService> configuracao, std::shared_ptr<ProdGrupoService> grupos,
                          ApiIFood::Limites limites = ApiIFood::kLimites);

    // Creates, updates or withdraws the group's category and stores the id it ends with on the
    // group (the record given too, so its holder sees it).
    void sincronizar(ProdGrupoDto& grupo) const;
    // The id to store: the new category's, the same one after an update, none once withdrawn.
    // A name the marketplace already holds (409) gets the operator's message; a category the
    // marketplace lost (404 to the update) keeps its id.
    std::optional<QString> sincronizarCategoria(const CategoriaIFood& categoria, bool deletado) const;

    QStringList getAllIdsFromApi() const;
    void deleteInApi(const QString& categoryId) const;
    // Deletes every category of the catalogue (one already gone is passed over), then forgets
    // every group's category.
    void limparBase() const;
    void recarregarGruposParaSincronizacao() const { grupos_->recarregarGruposParaSincronizacaoIFood(); }

private:
    std::shared_ptr<ProdGrupoService> grupos_;
};
