/*
 * Builds the editing store from a record; the store gets no QObject parent, so its life rests on
 * the returned shared pointer.
 */
#include "app/modules/produto/submodules/prod_composicao/submodules/prod_multissabor/factories/prod_multissabor_store_factory.h"

std::shared_ptr<ProdMultissaborStore> ProdMultissaborStoreFactory::fromDto(const std::optional<ProdMultissaborDto>& multissabor) {
    if (!multissabor) return nullptr;
    return std::make_shared<ProdMultissaborStore>(multissabor->idProduto, multissabor->produtosComposicao,
                                                  multissabor->formaCalculoMultissabor, multissabor->limiteSabores);
}
