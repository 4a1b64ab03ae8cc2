/*
 * Feeds the unit list from the service, filters and orders it, and opens the form by route. The
 * fetched list is sorted here before it is returned, and a tapped unit travels whole as a route
 * argument.
 */
#include "app/modules/produto/submodules/prod_unidade/controllers/prod_unidade_controller.h"

#include <algorithm>

#include "app/modules/produto/utils/busca_por_palavras.h"
#include "app/shared/router/modular.h"

ProdUnidadeController::ProdUnidadeController(std::shared_ptr<ProdUnidadeService> service)
    : service_(std::move(service)) {}

QList<ProdUnidadeDto> ProdUnidadeController::fetch() {
    QList<ProdUnidadeDto> unidades = service_->getAll();
    sort(unidades);
    return unidades;
}

QList<ProdUnidadeDto> ProdUnidadeController::where(const QList<ProdUnidadeDto>& records, const QString& text) const {
    return BuscaPorPalavras::filtrar<ProdUnidadeDto>(records, text, [](const ProdUnidadeDto& u, const QString& palavra) {
        // A word matches inside the name or inside the decimal places written as digits: "3" finds
        // a unit with 3 places. A missing number counts as 0, so "0" finds those units too.
        return BuscaPorPalavras::normalizado(u.descricao).contains(palavra) ||
               QString::number(u.numeroCasasDecimais.value_or(0)).contains(palavra);
    });
}

void ProdUnidadeController::sort(QList<ProdUnidadeDto>& records) const {
    // Capitals sort before small letters, so "Litro" comes before "caixa"; units with equal names
    // keep the service's order.
    std::stable_sort(records.begin(), records.end(),
                     [](const ProdUnidadeDto& a, const ProdUnidadeDto& b) { return a.descricao < b.descricao; });
}

void ProdUnidadeController::onTap(const ProdUnidadeDto& record) {
    Modular::instance().pushNamed(QStringLiteral("./atualizar"), {{QStringLiteral("unidade"), QVariant::fromValue(record)}});
}

void ProdUnidadeController::addItem() { Modular::instance().pushNamed(QStringLiteral("./adicionar")); }
