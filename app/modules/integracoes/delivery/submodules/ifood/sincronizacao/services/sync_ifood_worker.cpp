/*
 * Sends a product to the marketplace and links add-on groups to their options and to products.
 * Both link methods fill the same path template and send through executarNaLoja, reading
 * marketplace ids already stored in the DTOs, so the group, item and product must have been sent
 * before they are linked. Failures not handled here reach the caller as exceptions.
 */
#include "app/modules/integracoes/delivery/submodules/ifood/sincronizacao/services/sync_ifood_worker.h"

#include "app/modules/integracoes/delivery/submodules/ifood/catalogo/dtos/item_complemento_ifood.h"
#include "app/modules/integracoes/delivery/submodules/ifood/catalogo/dtos/vinculo_produto_complemento.h"
#include "app/modules/integracoes/delivery/submodules/ifood/workers/api/api_ifood_exceptions.h"

namespace sync_ifood_worker {

const QString kVinculo =
    QStringLiteral("/catalog/v2.0/merchants/:merchant_id/optionGroups/:option_group_id/products/:product_id");

// Fills two of the three placeholders in kVinculo; :merchant_id is not among them.
QList<QPair<QString, QString>> variaveis(const QString& optionGroupId, const QString& productId) {
    return {{QStringLiteral(":option_group_id"), optionGroupId}, {QStringLiteral(":product_id"), productId}};
}

}  // namespace sync_ifood_worker

SyncIFoodWorker::SyncIFoodWorker(std::shared_ptr<ConfiguracaoIFoodService> configuracao,
                                 std::shared_ptr<CategoriaIFoodService> categorias,
                                 std::shared_ptr<ProdutoIFoodService> produtos,
                                 std::shared_ptr<ComplementoIFoodService> complementos,
                                 std::shared_ptr<ProdutoPizzaIFoodService> pizzas, ApiIFood::Limites limites)
    : ApiSincronizacaoIFoodService(std::move(configuracao), limites),
      categorias_(std::move(categorias)),
      produtos_(std::move(produtos)),
      complementos_(std::move(complementos)),
      pizzas_(std::move(pizzas)) {}

void SyncIFoodWorker::syncProduto(ProdutoDto& produto) const {
    // The category goes first because the product is placed in it. A group that already has an id
    // is not sent again here, while a blank id counts as none.
    if (produto.prodGrupo.idProdGrupoIFood.trimmed().isEmpty()) categorias_->sincronizar(produto.prodGrupo);
    produtos_->sincronizar(produto);
}

void SyncIFoodWorker::linkOptionGroupWithOptionItem(const ProdComplementoDto& complemento,
                                                    const ProdComplementoItemDto& item, ApiIFoodMethod method) const {
    const nlohmann::ordered_json corpo = ItemComplementoIFood::fromItemComplemento(item).toJson();
    const auto enviar = [&](ApiIFoodMethod metodo) {
        // An add-on item is itself a product on the marketplace, so its id takes the :product_id
        // place.
        executarNaLoja(metodo, sync_ifood_worker::kVinculo + QStringLiteral("/option"),
                       sync_ifood_worker::variaveis(complemento.idProdComplementoIFood, item.idProdComplementoItemIFood), corpo);
    };
    try {
        enviar(method);
    } catch (const ApiIFoodException& e) {
        // A post answered with 409 is repeated once as a patch, updating the option already there.
        // A patch answered with 409 is rethrown, since repeating it would send the same request.
        if (e.statusCode() != 409 || method == ApiIFoodMethod::patch) throw;
        enviar(ApiIFoodMethod::patch);
    }
}

// Deletes the link before posting it, so sending a product again renews its link to the group
// instead of adding a second one.
void SyncIFoodWorker::linkOptionGroupWithProduto(const ProdComplementoDto& complemento, const ProdutoDto& produto) const {
    const nlohmann::ordered_json corpo = VinculoProdutoComplemento::fromComplemento(complemento).toJson();
    const QList<QPair<QString, QString>> caminho = sync_ifood_worker::variaveis(complemento.idProdComplementoIFood, produto.idProdutoIFood);
    try {
        executarNaLoja(ApiIFoodMethod::del, sync_ifood_worker::kVinculo, caminho, corpo);
    } catch (const ApiIFoodException& e) {
        if (e.statusCode() == 404) return;
        throw;
    }
    executarNaLoja(ApiIFoodMethod::post, sync_ifood_worker::kVinculo, caminho, corpo);
}
