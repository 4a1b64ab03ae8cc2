#include "app/modules/integracoes/delivery/submodules/ifood/catalogo/services/categoria_ifood_service.h"

#include "app/modules/integracoes/delivery/submodules/ifood/workers/api/api_ifood_exceptions.h"

namespace categoria_ifood_service {

const QString kCategorias = QStringLiteral("/catalog/v2.0/merchants/:merchant_id/catalogs/:catalog_id/categories");
const QString kCategoria = kCategorias + QStringLiteral("/:category_id");

}  // namespace categoria_ifood_service

CategoriaIFoodService::CategoriaIFoodService(std::shared_ptr<ConfiguracaoIFoodService> configuracao,
                                             std::shared_ptr<ProdGrupoService> grupos, ApiIFood::Limites limites)
    : ApiSincronizacaoIFoodService(std::move(configuracao), limites), grupos_(std::move(grupos)) {}

void CategoriaIFoodService::sincronizar(ProdGrupoDto& grupo) const {
    const bool deletado = grupo.base && grupo.base->isDeleted();
    const std::optional<QString> id = sincronizarCategoria(CategoriaIFood::fromCategoriaDto(grupo), deletado);
    grupo.idProdGrupoIFood = id.value_or(QString());
    grupos_->updateIdIFood(grupo);
}

std::optional<QString> CategoriaIFoodService::sincronizarCategoria(const CategoriaIFood& categoria, bool deletado) const {
    if (deletado) {
        if (categoria.sincronizadoComIFood())
            executarNaLoja(ApiIFoodMethod::del, categoria_ifood_service::kCategoria, {{QStringLiteral(":category_id"), *categoria.id}});
        return std::nullopt;
    }
    try {
        if (!categoria.sincronizadoComIFood()) {
            return idCriado(executarNaLoja(ApiIFoodMethod::post, categoria_ifood_service::kCategorias, {}, categoria.toJson()));
        }
        executarNaLoja(ApiIFoodMethod::patch, categoria_ifood_service::kCategoria, {{QStringLiteral(":category_id"), *categoria.id}},
                       categoria.toJson());
    } catch (const ApiIFoodException& e) {
        if (e.statusCode() == 409)
            throw ApiIFoodException(QStringLiteral("Categoria \"%1\" já foi cadastrada no iFood.\nVerifique se não possui "
                                                   "uma categoria com a mesma descrição no iFood.")
                                        .arg(categoria.name),
                                    e.response());
        if (e.statusCode() != 404 || !categoria.sincronizadoComIFood()) throw;
    }
    return categoria.id;
}

QStringList CategoriaIFoodService::getAllIdsFromApi() const {
    return idsListados(executarNaLoja(ApiIFoodMethod::get, categoria_ifood_service::kCategorias, {}, std::nullopt,
                                      {{QStringLiteral("include_items"), QStringLiteral("false")}}),
                       "categories");
}

void CategoriaIFoodService::deleteInApi(const QString& categoryId) const {
    executarNaLoja(ApiIFoodMethod::del, QStringLiteral("/catalog/v2.0/merchants/:merchant_id/categories/:category_id"),
                   {{QStringLiteral(":category_id"), categoryId}});
}

void CategoriaIFoodService::limparBase() const {
    excluirTodos(getAllIdsFromApi(), [this](const QString& id) { deleteInApi(id); });
    grupos_->removerTodosIdIFood();
}
