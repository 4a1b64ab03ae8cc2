/*
 * Loads the cities through the service, sorts them and filters them in memory, so typing never
 * reads the database. The sort and the search share `folded`, which keeps accents and case from
 * affecting either.
 */
#include "app/modules/cidade/pages/busca/cidade_busca_controller.h"

#include <QVariant>
#include <utility>

#include "app/modules/cidade/services/cidade_service.h"
#include "app/shared/router/modular.h"
#include "app/shared/router/routing.h"
#include "pkg_utils/extensions/iterable_extension.h"
#include "pkg_utils/extensions/string_extension.h"

namespace cidade_busca_page {

namespace {

QString folded(const QString& text) { return removerAcentos(text).toLower(); }

const PreparedSearch<CidadeDto>& cidadeSearch() {
    static const PreparedSearch<CidadeDto> search{
        [](const CidadeDto& cidade) { return QStringList{folded(cidade.descricao), cidade.siglaEstado.toLower()}; },
        [](const QString& text) -> std::optional<QStringList> {
            const QString typed = StringExtension::trim(text);
            if (typed.isEmpty()) return std::nullopt;
            // The position matters: the first text is compared with the folded name, the second
            // with the abbreviation. "Pá" gives "pa" and "pá", so it finds names holding "pa" but
            // not the state PA.
            return QStringList{folded(typed), typed.toLower()};
        }};
    return search;
}

}  // namespace

CidadeBuscaController::CidadeBuscaController(std::shared_ptr<CidadeService> service) : service_(std::move(service)) {}

QList<CidadeDto> CidadeBuscaController::fetch() {
    QList<CidadeDto> cidades = service_->getAll();
    sort(cidades);
    return cidades;
}

QList<CidadeDto> CidadeBuscaController::where(const QList<CidadeDto>& records, const QString& text) const {
    return cidadeSearch().filter(records, text);
}

void CidadeBuscaController::sort(QList<CidadeDto>& records) const {
    // Namesakes of several states by their state.
    IterableExtension::sortByKey(records, [](const CidadeDto& cidade) {
        // For example, ("agua boa", "MG") comes before ("agua boa", "MT").
        return std::pair<QString, QString>(folded(cidade.descricao), cidade.siglaEstado);
    });
}

std::optional<PreparedSearch<CidadeDto>> CidadeBuscaController::preparedSearch() const { return cidadeSearch(); }

void CidadeBuscaController::onTap(const CidadeDto& record) {
    // The record travels under the key that the registration route reads; without it the page
    // would open for a new city.
    Modular::instance().pushNamed(route().page(QStringLiteral("atualizar")).to(),
                                  {{QStringLiteral("cidade"), QVariant::fromValue(record)}});
}

void CidadeBuscaController::addItem() {
    Modular::instance().pushNamed(route().page(QStringLiteral("adicionar")).to());
}

}  // namespace cidade_busca_page
