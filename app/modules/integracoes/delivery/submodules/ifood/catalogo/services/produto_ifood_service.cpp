/*
 * Brings one product's state at the marketplace in line with the local record, and can also empty
 * the merchant's whole product list. The stored marketplace id decides the path: without one a
 * product is created, with one it is replaced or withdrawn. The product has to exist before
 * ItemIFoodService can place it in a category, and it leaves the category before it is deleted.
 * Local ids are written only after the marketplace has answered.
 */
#include "app/modules/integracoes/delivery/submodules/ifood/catalogo/services/produto_ifood_service.h"

#include "app/modules/integracoes/delivery/submodules/ifood/utils/ifood_json.h"
#include "pkg_utils/exceptions/app_exception.h"

namespace produto_ifood_service {

const QString kProdutos = QStringLiteral("/catalog/v2.0/merchants/:merchant_id/products");
const QString kProduto = kProdutos + QStringLiteral("/:product_id");

}  // namespace produto_ifood_service

ProdutoIFoodService::ProdutoIFoodService(std::shared_ptr<ConfiguracaoIFoodService> configuracao,
                                         std::shared_ptr<ProdutoService> produtos, std::shared_ptr<ItemIFoodService> itens,
                                         std::shared_ptr<ProdFotoService> fotos, ApiIFood::Limites limites)
    : ApiSincronizacaoIFoodService(std::move(configuracao), limites),
      produtos_(std::move(produtos)),
      itens_(std::move(itens)),
      fotos_(std::move(fotos)) {}

void ProdutoIFoodService::sincronizar(ProdutoDto& produto) const {
    getConfig();
    const std::optional<ProdFotoDto> foto =
        produto.base ? fotos_->getFotoPrincipalByIdProduto(produto.base->id) : std::nullopt;
    ProdutoIFood registro = ProdutoIFood::fromProdutoDto(produto, foto);
    const bool vendido = produto.vendidoNoIFood;
    const bool deletado = !produto.base || produto.base->isDeleted();
    const QString categoria = produto.prodGrupo.idProdGrupoIFood;

    // Withdrawal needs a known id. The local id is cleared last, so if either delete raises, the
    // record still holds the id and the next run tries the withdrawal again.
    if (registro.id() && (deletado || !vendido)) {
        if (!categoria.trimmed().isEmpty()) itens_->deletar(categoria, *registro.id());
        deleteInApi(*registro.id());
        registro.setId(std::nullopt);
        produto.idProdutoIFood = QString();
        produtos_->updateIdIFood(produto);
        return;
    }
    // Nothing was published and nothing should be, so the run ends without a request.
    if (deletado || !vendido) return;
    // Read before setId below fills the id in; afterwards a new product would look like one
    // already published.
    const bool criado = !registro.id();
    if (criado) {
        produto.idProdutoIFood = criarInApi(registro);
        registro.setId(produto.idProdutoIFood);
        // Stored before the placement: if that fails, the next run finds the id and takes the
        // update path instead of creating a second product, and ItemIFoodService places it after
        // the 404.
        produtos_->updateIdIFood(produto);
    } else {
        atualizarInApi(registro);
    }
    itens_->sincronizar(categoria, produto.idProdutoIFood, ItemIFood::fromItemIFood(produto), criado);
}

QString ProdutoIFoodService::criarInApi(const ProdutoIFood& produto) const {
    return idCriado(executarNaLoja(ApiIFoodMethod::post, produto_ifood_service::kProdutos, {}, produto.toJson()));
}

void ProdutoIFoodService::atualizarInApi(const ProdutoIFood& produto) const {
    // The record must carry its id, as an absent one would leave the address without a product;
    // sincronizar comes here only when there is one.
    executarNaLoja(ApiIFoodMethod::put, produto_ifood_service::kProduto, {{QStringLiteral(":product_id"), produto.id().value_or(QString())}},
                   produto.toJson());
}

void ProdutoIFoodService::deleteInApi(const QString& productId) const {
    executarNaLoja(ApiIFoodMethod::del, produto_ifood_service::kProduto, {{QStringLiteral(":product_id"), productId}});
}

nlohmann::ordered_json ProdutoIFoodService::getAllIdsFromApi() const {
    const nlohmann::ordered_json resposta = executarNaLoja(
        ApiIFoodMethod::get, produto_ifood_service::kProdutos, {}, std::nullopt, {{QStringLiteral("limit"), QStringLiteral("200")}, {QStringLiteral("page"), QStringLiteral("1")}});
    return IFoodJson::campos.objeto(resposta, "products");
}

// Asks for page 1 again after each pass, since deleting moves the remaining products forward. With
// 450 products and full pages, the count goes 450, 250, 50, 0.
void ProdutoIFoodService::limparBase() const {
    nlohmann::ordered_json pagina = getAllIdsFromApi();
    qint64 restantes = IFoodJson::campos.inteiro(pagina, "count").value_or(0);
    while (restantes > 0) {
        const nlohmann::ordered_json* elementos = IFoodJson::campo(pagina, "elements");
        if (elementos && !elementos->is_array()) IFoodJson::campos.tipoInvalido("elements");
        if (elementos)
            for (const nlohmann::ordered_json& elemento : *elementos)
                if (const std::optional<QString> id = IFoodJson::campos.texto(IFoodJson::campos.objeto(elemento, "elements"), "id"))
                    deleteInApi(*id);
        pagina = getAllIdsFromApi();
        const qint64 depois = IFoodJson::campos.inteiro(pagina, "count").value_or(0);
        if (depois >= restantes) throw AppException(QStringLiteral("Não foi possível remover todos os produtos do iFood."));
        restantes = depois;
    }
    // Reached only when the count is down to zero; a failure on the way leaves the local ids as
    // they were.
    produtos_->removerTodosIdIFood();
}
