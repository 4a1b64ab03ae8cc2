#include "app/modules/integracoes/delivery/submodules/ifood/catalogo/services/complemento_ifood_service.h"

namespace complemento_ifood_service {

const QString kGrupos = QStringLiteral("/catalog/v2.0/merchants/:merchant_id/optionGroups");
const QString kGrupo = kGrupos + QStringLiteral("/:option_group_id");

}  // namespace complemento_ifood_service

ComplementoIFoodService::ComplementoIFoodService(std::shared_ptr<ConfiguracaoIFoodService> configuracao,
                                                 std::shared_ptr<ProdComplementoRepositoryLocal> complementos,
                                                 std::shared_ptr<ItemComplementoIFoodService> itens, ApiIFood::Limites limites)
    : ApiSincronizacaoIFoodService(std::move(configuracao), limites),
      complementos_(std::move(complementos)),
      itens_(std::move(itens)) {}

void ComplementoIFoodService::sincronizar(ProdComplementoDto& complemento) const {
    getConfig();
    const ComplementoIFood grupo = ComplementoIFood::fromComplemento(complemento);
    const bool deletado = complemento.base && complemento.base->isDeleted();
    if (grupo.sincronizadoComIFood() && deletado) {
        deleteInApi(*grupo.id);
        complemento.idProdComplementoIFood = QString();
    } else if (!grupo.sincronizadoComIFood() && !deletado) {
        complemento.idProdComplementoIFood =
            idCriado(executarNaLoja(ApiIFoodMethod::post, complemento_ifood_service::kGrupos, {}, grupo.toJson()));
    } else if (grupo.sincronizadoComIFood()) {
        executarNaLoja(ApiIFoodMethod::patch, complemento_ifood_service::kGrupo, {{QStringLiteral(":option_group_id"), *grupo.id}}, grupo.toJson());
    }
    complementos_->updateIdIFood(complemento);
    itens_->sincronizar(complemento.itens);
}

QStringList ComplementoIFoodService::getAllIdsFromApi() const {
    return idsListados(executarNaLoja(ApiIFoodMethod::get, complemento_ifood_service::kGrupos, {}, std::nullopt,
                                      {{QStringLiteral("includeOptions"), QStringLiteral("false")}}),
                       "optionGroups");
}

void ComplementoIFoodService::deleteInApi(const QString& optionGroupId) const {
    executarNaLoja(ApiIFoodMethod::del, complemento_ifood_service::kGrupo, {{QStringLiteral(":option_group_id"), optionGroupId}});
}

void ComplementoIFoodService::limparBase() const {
    excluirTodos(getAllIdsFromApi(), [this](const QString& id) { deleteInApi(id); });
    complementos_->removerTodosIdIFood();
}
