/*
 * Answers look-ups of product groups and passes local changes on to the centralised base.
 * Marketplace ids are written to the local repository first and sent only if that base is active.
 * The protected hooks hand each group to the synchronisation service, where a deletion goes out as
 * a put rather than as a call of its own.
 */
#include "app/modules/produto/submodules/prod_grupo/services/prod_grupo_service.h"

#include "app/modules/administrativo/sincronizacao/services/sinc_service_exigido.h"
#include "app/shared/dtos/base_centralizada_state.h"

ProdGrupoService::ProdGrupoService(std::shared_ptr<ProdGrupoRepositoryLocal> repository,
                                   std::shared_ptr<IGrupoSincService> sinc)
    : BaseService(std::move(repository)), sinc_(std::move(sinc)) {}

std::optional<ProdGrupoDto> ProdGrupoService::get() const {
    const QList<ProdGrupoDto> grupos = getAll();
    if (grupos.isEmpty()) return std::nullopt;
    return grupos.first();
}

std::optional<ProdGrupoDto> ProdGrupoService::getGrupoPadrao() const {
    // The count comes first, so the groups are loaded only when there is exactly one to return.
    if (repository().getNumberOfRows() != 1) return std::nullopt;
    return get();
}

// Compares in lower case, so "bebidas" finds "BEBIDAS", and the first match wins. A new group
// keeps the text as the caller wrote it and is not stored here.
ProdGrupoDto ProdGrupoService::getGrupoFromResponse(const QString& descricao) const {
    const QString procurado = descricao.toLower();
    for (const ProdGrupoDto& grupo : getAll())
        if (grupo.descricao.toLower() == procurado) return grupo;
    ProdGrupoDto novo;
    novo.base = BaseDtoFields();
    novo.descricao = descricao;
    return novo;
}

QList<ProdGrupoDto> ProdGrupoService::getGruposWithSubgrupoIFood() const {
    ReadOptions<ProdGrupoDto> options;
    // This column belongs to the joined table, so the condition works only in a query that joins
    // prod_subgrupo.
    options.where = QStringLiteral("prod_subgrupo.id_prod_subgrupo_ifood IS NOT NULL");
    return repository().getAll(options);
}

void ProdGrupoService::removerTodosIdIFood() {
    repository().removerTodosIdIFood();
    if (!BaseCentralizadaState::ativada()) return;
    // The groups are read after the clearing, so what is sent already lacks the ids.
    for (const ProdGrupoDto& grupo : getAll()) onPutBaseCentralizada(grupo, nullptr);
}

void ProdGrupoService::updateIdIFood(const ProdGrupoDto& grupo) {
    // Checked before anything is written, since the id selects the row here and names the group in
    // the patch.
    if (!grupo.base || grupo.base->id.isNull()) throw ArgumentError::notNull(QStringLiteral("id"));
    repository().updateIdIFood(grupo);
    if (!BaseCentralizadaState::ativada()) return;
    // A null id is sent as JSON null, not as empty text.
    const nlohmann::ordered_json valor =
        grupo.idProdGrupoIFood.isNull() ? nlohmann::ordered_json() : nlohmann::ordered_json(grupo.idProdGrupoIFood.toStdString());
    updatePatch({Operations(QStringLiteral("IdGrupoIFood"), valor, grupo.base->id, 0)});
}

std::optional<ProdGrupoDto> ProdGrupoService::onPostBaseCentralizada(const ProdGrupoDto& grupo) {
    return sincServiceExigido(sinc_).post(grupo);
}

std::optional<ProdGrupoDto> ProdGrupoService::onPutBaseCentralizada(const ProdGrupoDto& grupo, DatabaseExecutor*) {
    return sincServiceExigido(sinc_).put(grupo);
}

std::optional<ProdGrupoDto> ProdGrupoService::onDeleteBaseCentralizada(const ProdGrupoDto& grupo) {
    // Works on a copy, so the caller's group keeps its subgroups as they were. The group's
    // deletion time is put on each subgroup that has base fields.
    ProdGrupoDto deletado = grupo;
    const QDateTime quando = deletado.base ? deletado.base->dataHoraDeletado : QDateTime();
    for (ProdSubgrupoDto& subgrupo : deletado.prodSubgrupos)
        if (subgrupo.base) subgrupo.base->dataHoraDeletado = quando;
    return onPutBaseCentralizada(deletado, nullptr);
}

void ProdGrupoService::onPatchBaseCentralizada(const JsonPatchDocument& documento) {
    sincServiceExigido(sinc_).updatePatch(documento);
}
