/*
 * Loads, orders and filters the print points for the list page and opens the pages that edit or
 * add one. Names are compared in a folded form, without accents and in lower case, for both
 * sorting and searching. Tapping a row passes its record along with the route, and adding passes
 * nothing.
 */
#include "app/modules/administrativo/ponto_impressao_config/pages/ponto_impressao_config_busca_controller.h"

#include <QVariant>

#include "app/modules/administrativo/ponto_impressao_config/services/ponto_impressao_config_service.h"
#include "app/shared/router/modular.h"
#include "app/shared/router/routing.h"
#include "pkg_utils/extensions/iterable_extension.h"
#include "pkg_utils/extensions/string_extension.h"

namespace ponto_impressao_config_busca_controller {

QString dobrado(const QString& texto) { return removerAcentos(texto).toLower(); }

}  // namespace ponto_impressao_config_busca_controller

PontoImpressaoConfigBuscaController::PontoImpressaoConfigBuscaController(std::shared_ptr<IPontoImpressaoConfigService> service)
    : service_(std::move(service)) {}

QList<PontoImpressaoConfigDto> PontoImpressaoConfigBuscaController::fetch() {
    QList<PontoImpressaoConfigDto> pontos = service_->getAll();
    // Sorted here so that callers of `fetch` get the list already in name order.
    sort(pontos);
    return pontos;
}

QList<PontoImpressaoConfigDto> PontoImpressaoConfigBuscaController::where(const QList<PontoImpressaoConfigDto>& records,
                                                                          const QString& text) const {
    using ponto_impressao_config_busca_controller::dobrado;
    QList<PontoImpressaoConfigDto> restantes = records;
    // Each word narrows what the previous ones left, and different words may match different
    // fields: "coz 9100" keeps a point named "Cozinha" on port 9100. A blank text removes nothing.
    for (const QString& palavra : removerAcentos(text).split(u' ')) {
        // Repeated spaces produce empty pieces, which are skipped.
        if (palavra.trimmed().isEmpty()) continue;
        // Accents went before the split, so lower case completes the same folding that `dobrado`
        // gives the fields.
        const QString procurada = palavra.toLower();
        QList<PontoImpressaoConfigDto> ficam;
        for (const PontoImpressaoConfigDto& p : restantes)
            if (dobrado(p.descricao).contains(procurada) || dobrado(p.servidor).contains(procurada) ||
                dobrado(p.porta).contains(procurada))
                ficam << p;
        restantes = std::move(ficam);
    }
    return restantes;
}

void PontoImpressaoConfigBuscaController::sort(QList<PontoImpressaoConfigDto>& records) const {
    IterableExtension::sortByKey(records, [](const PontoImpressaoConfigDto& p) {
        return ponto_impressao_config_busca_controller::dobrado(p.descricao);
    });
}

void PontoImpressaoConfigBuscaController::onTap(const PontoImpressaoConfigDto& record) {
    // The record travels under the key `dto`, the name the receiving route has to look up.
    Modular::instance().pushNamed(route().page(QStringLiteral("atualizar")).to(), {{QStringLiteral("dto"), QVariant::fromValue(record)}});
}

void PontoImpressaoConfigBuscaController::addItem() { Modular::instance().pushNamed(route().page(QStringLiteral("adicionar")).to()); }
