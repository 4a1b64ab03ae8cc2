/*
 * Lists, searches and extends the subgroups of one group through the group service. The held group
 * supplies the id that fetch reads by and the base that saveOrUpdate appends to. Only a successful
 * save replaces it; fetch works on its own copy.
 */
#include "app/modules/produto/submodules/prod_subgrupo/controllers/prod_subgrupo_controller.h"

#include <algorithm>

#include "app/modules/produto/utils/busca_por_palavras.h"

ProdSubgrupoController::ProdSubgrupoController(ProdGrupoDto grupo, std::shared_ptr<ProdGrupoService> service)
    : grupo_(std::move(grupo)), service_(std::move(service)) {}

QList<ProdSubgrupoDto> ProdSubgrupoController::fetch() {
    if (!grupo_.base || grupo_.base->id.isEmpty()) return {};
    const std::optional<ProdGrupoDto> lido = service_->getById(grupo_.base->id);
    if (!lido) return {};
    QList<ProdSubgrupoDto> subgrupos = lido->prodSubgrupos;
    // Ordered here as well, since the list is taken in whatever order the group holds it.
    sort(subgrupos);
    return subgrupos;
}

QList<ProdSubgrupoDto> ProdSubgrupoController::where(const QList<ProdSubgrupoDto>& records, const QString& text) const {
    return BuscaPorPalavras::filtrar<ProdSubgrupoDto>(records, text, [](const ProdSubgrupoDto& s, const QString& palavra) {
        return BuscaPorPalavras::normalizado(s.descricao).contains(palavra);
    });
}

void ProdSubgrupoController::sort(QList<ProdSubgrupoDto>& records) const {
    std::stable_sort(records.begin(), records.end(),
                     [](const ProdSubgrupoDto& a, const ProdSubgrupoDto& b) { return a.descricao < b.descricao; });
}

ProdSubgrupoDto ProdSubgrupoController::saveOrUpdate(const ProdSubgrupoDto& subgrupo) {
    // The subgroup is appended to a copy, so an exception from the service leaves grupo_
    // unchanged.
    ProdGrupoDto comNovo = grupo_;
    comNovo.prodSubgrupos.append(subgrupo);
    const ProdGrupoDto salvo = service_->saveOrUpdate(comNovo);
    grupo_ = salvo;
    // The stored subgroup is found by its name, the first match winning; without a match the
    // caller gets its own argument back.
    const auto achado = std::find_if(salvo.prodSubgrupos.cbegin(), salvo.prodSubgrupos.cend(),
                                     [&](const ProdSubgrupoDto& s) { return s.descricao == subgrupo.descricao; });
    return achado != salvo.prodSubgrupos.cend() ? *achado : subgrupo;
}
