#pragma once

#include <memory>

#include "app/modules/integracoes/delivery/submodules/ifood/catalogo/services/produto_ifood_service.h"
#include "app/modules/produto/submodules/prod_complemento/repositories/prod_complemento_item_repository_local.h"

// The add-on items as marketplace products, which their option groups then offer as options.
class ItemComplementoIFoodService : public ApiSincronizacaoIFoodService {
public:
    ItemComplementoIFoodService(std::shared_ptr<ConfiguracaoIFoodService> configuracao,
                                std::shared_ptr<ProdComplementoItemRepositoryLocal> itens,
                                std::shared_ptr<ProdutoIFoodService> produtos, ApiIFood::Limites limites = ApiIFood::kLimites);

    // Creates, replaces or deletes each item's product and stores the id each ends with, on
    // the records given too (also when nothing was sent).
    void sincronizar(QList<ProdComplementoItemDto>& itens) const;

    // The item as a product record: its id, name and price, nothing else.
    static ProdutoDto produtoDtoFromComplementoItem(const ProdComplementoItemDto& item);

private:
    std::shared_ptr<ProdComplementoItemRepositoryLocal> itens_;
    std::shared_ptr<ProdutoIFoodService> produtos_;
};
