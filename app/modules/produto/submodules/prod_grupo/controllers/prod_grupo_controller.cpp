/*
 * Feeds the group list: reads the groups through the service, puts them in order, matches them
 * against search words and turns taps into route changes. It keeps no records of its own; the
 * caller passes them in, so filtering and sorting work on whatever list they are given.
 */
#include "app/modules/produto/submodules/prod_grupo/controllers/prod_grupo_controller.h"

#include <algorithm>

#include "app/modules/produto/utils/busca_por_palavras.h"
#include "app/shared/router/modular.h"

ProdGrupoController::ProdGrupoController(std::shared_ptr<ProdGrupoService> service) : service_(std::move(service)) {}

QList<ProdGrupoDto> ProdGrupoController::fetch() {
    QList<ProdGrupoDto> grupos = service_->getAll();
    sort(grupos);
    return grupos;
}

QList<ProdGrupoDto> ProdGrupoController::where(const QList<ProdGrupoDto>& records, const QString& text) const {
    // The text is matched word by word. A word "beb" finds the group "Bebidas", but a subgroup
    // "Bebidas" is found only by the whole word "bebidas".
    return BuscaPorPalavras::filtrar<ProdGrupoDto>(records, text, [](const ProdGrupoDto& g, const QString& palavra) {
        if (BuscaPorPalavras::normalizado(g.descricao).contains(palavra)) return true;
        return std::any_of(g.prodSubgrupos.cbegin(), g.prodSubgrupos.cend(), [&](const ProdSubgrupoDto& s) {
            return BuscaPorPalavras::normalizado(s.descricao) == palavra;
        });
    });
}

void ProdGrupoController::sort(QList<ProdGrupoDto>& records) const {
    // Stable, so groups with equal names keep the order the service gave them.
    std::stable_sort(records.begin(), records.end(),
                     [](const ProdGrupoDto& a, const ProdGrupoDto& b) { return a.descricao < b.descricao; });
}

void ProdGrupoController::onTap(const ProdGrupoDto& record) {
    // The route builder looks the record up under the key "grupo"; both sides must use the same
    // key.
    Modular::instance().pushNamed(QStringLiteral("./atualizar"), {{QStringLiteral("grupo"), QVariant::fromValue(record)}});
}

void ProdGrupoController::addItem() { Modular::instance().pushNamed(QStringLiteral("./adicionar")); }
