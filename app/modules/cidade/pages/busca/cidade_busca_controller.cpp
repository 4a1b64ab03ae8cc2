#include "app/modules/cidade/pages/busca/cidade_busca_controller.h"

#include <QVariant>
#include <algorithm>
#include <utility>

#include "app/modules/cidade/services/cidade_service.h"
#include "app/shared/router/modular.h"
#include "app/shared/router/routing.h"
#include "pkg_utils/extensions/string_extension.h"

namespace cidade_busca_page {

CidadeBuscaController::CidadeBuscaController(std::shared_ptr<CidadeService> service) : service_(std::move(service)) {}

QList<CidadeDto> CidadeBuscaController::fetch() {
    QList<CidadeDto> cidades = service_->getBySearchText(QString(), kLimite);
    sort(cidades);
    return cidades;
}

QList<CidadeDto> CidadeBuscaController::where(const QList<CidadeDto>& records, const QString& text) const {
    if (isNullOrWhiteSpace(text)) return records;
    QList<CidadeDto> cidades = service_->getBySearchText(text, kLimite);
    sort(cidades);
    return cidades;
}

void CidadeBuscaController::sort(QList<CidadeDto>& records) const {
    // Namesakes of several states by their state.
    const auto chave = [](const CidadeDto& cidade) {
        return std::make_pair(removerAcentos(cidade.descricao).toLower(), cidade.siglaEstado);
    };
    std::stable_sort(records.begin(), records.end(),
                     [&chave](const CidadeDto& a, const CidadeDto& b) { return chave(a) < chave(b); });
}

void CidadeBuscaController::onTap(const CidadeDto& record) {
    Modular::instance().pushNamed(route().page(QStringLiteral("atualizar")).to(),
                                  {{QStringLiteral("cidade"), QVariant::fromValue(record)}});
}

void CidadeBuscaController::addItem() {
    Modular::instance().pushNamed(route().page(QStringLiteral("adicionar")).to());
}

}  // namespace cidade_busca_page
