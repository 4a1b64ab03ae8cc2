#include "app/modules/integracoes/delivery/submodules/ifood/catalogo/services/complemento_ifood_service.h"

#include "app/modules/integracoes/delivery/submodules/ifood/utils/ifood_json.h"
#include "app/modules/integracoes/delivery/submodules/ifood/workers/api/api_ifood_exceptions.h"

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
        const nlohmann::ordered_json resposta = executarNaLoja(ApiIFoodMethod::post, complemento_ifood_service::kGrupos, {}, grupo.toJson());
        const std::optional<QString> id = resposta.is_object() ? IFoodJson::campos.texto(resposta, "id") : std::nullopt;
        if (!id || id->trimmed().isEmpty()) IFoodJson::campos.tipoInvalido("id");
        complemento.idProdComplementoIFood = *id;
    } else if (grupo.sincronizadoComIFood()) {
        executarNaLoja(ApiIFoodMethod::patch, complemento_ifood_service::kGrupo, {{QStringLiteral(":option_group_id"), *grupo.id}}, grupo.toJson());
    }
    complementos_->updateIdIFood(complemento);
    itens_->sincronizar(complemento.itens);
}

QStringList ComplementoIFoodService::getAllIdsFromApi() const {
    const nlohmann::ordered_json resposta = executarNaLoja(ApiIFoodMethod::get, complemento_ifood_service::kGrupos, {}, std::nullopt,
                                                           {{QStringLiteral("includeOptions"), QStringLiteral("false")}});
    if (!resposta.is_array()) IFoodJson::campos.tipoInvalido("optionGroups");
    QStringList ids;
    for (const nlohmann::ordered_json& grupo : resposta)
        if (const std::optional<QString> id = IFoodJson::campos.texto(IFoodJson::campos.objeto(grupo, "optionGroups"), "id"))
            ids << *id;
    return ids;
}

void ComplementoIFoodService::deleteInApi(const QString& optionGroupId) const {
    executarNaLoja(ApiIFoodMethod::del, complemento_ifood_service::kGrupo, {{QStringLiteral(":option_group_id"), optionGroupId}});
}

void ComplementoIFoodService::limparBase() const {
    for (const QString& id : getAllIdsFromApi()) {
        try {
            deleteInApi(id);
        } catch (const ApiIFoodException& e) {
            if (e.statusCode() != 404) throw;
        }
    }
    complementos_->removerTodosIdIFood();
}
