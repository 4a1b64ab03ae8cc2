/*
 * Finds units by name and passes writes to the central base when BaseService calls the hooks. Both
 * lookups go through primeira and differ in how they normalise the name.
 */
#include "app/modules/produto/submodules/prod_unidade/services/prod_unidade_service.h"

#include "app/modules/administrativo/sincronizacao/services/sinc_service_exigido.h"

// sinc may be null; it is only needed once one of the three central base hooks runs.
ProdUnidadeService::ProdUnidadeService(std::shared_ptr<ProdUnidadeRepositoryLocal> repository,
                                       std::shared_ptr<IUnidadeSincService> sinc)
    : BaseService(std::move(repository)), sinc_(std::move(sinc)) {}

std::optional<ProdUnidadeDto> ProdUnidadeService::primeira(const std::function<bool(const ProdUnidadeDto&)>& criterio) const {
    ReadOptions<ProdUnidadeDto> options;
    // Rowid order makes the result stable: with several matches the unit inserted first is
    // returned.
    options.orderBy = QStringLiteral("rowid");
    for (const ProdUnidadeDto& unidade : repository().getAll(options))
        if (criterio(unidade)) return unidade;
    return std::nullopt;
}

std::optional<ProdUnidadeDto> ProdUnidadeService::getUnidadeFromDescricao(const QString& descricao) const {
    // Normalised once here, and each stored name in the same way, so " kg " finds "KG".
    const QString procurada = descricao.toUpper().trimmed();
    return primeira([&](const ProdUnidadeDto& u) { return u.descricao.toUpper().trimmed() == procurada; });
}

ProdUnidadeDto ProdUnidadeService::getUnidadeFromResponse(const QString& descricao, int numeroCasasDecimais) const {
    const QString procurada = descricao.toLower();
    if (auto unidade = primeira([&](const ProdUnidadeDto& u) { return u.descricao.toLower() == procurada; })) return *unidade;
    ProdUnidadeDto nova;
    // Gives the new unit empty base fields, so base can be read although there is no id yet.
    nova.base = BaseDtoFields();
    nova.descricao = descricao;
    nova.numeroCasasDecimais = numeroCasasDecimais;
    return nova;
}

std::optional<ProdUnidadeDto> ProdUnidadeService::onPostBaseCentralizada(const ProdUnidadeDto& unidade) {
    // sincServiceExigido raises the error for a missing exchange, so the hooks need no null check.
    return sincServiceExigido(sinc_).post(unidade);
}

std::optional<ProdUnidadeDto> ProdUnidadeService::onPutBaseCentralizada(const ProdUnidadeDto& unidade, DatabaseExecutor*) {
    return sincServiceExigido(sinc_).put(unidade);
}

std::optional<ProdUnidadeDto> ProdUnidadeService::onDeleteBaseCentralizada(const ProdUnidadeDto& unidade) {
    return sincServiceExigido(sinc_).put(unidade);
}
