/*
 * Feeds a list screen from the fee service. fetch reads and sorts, where narrows the records it is
 * given without going back to the service, and a tap or the add button pushes a route relative to
 * the current one, the tap passing the whole fee along.
 */
#include "app/modules/integracoes/delivery/submodules/taxa_delivery/controllers/taxa_delivery_busca_controller.h"

#include <algorithm>

#include "app/modules/produto/utils/busca_por_palavras.h"
#include "app/shared/router/modular.h"

QList<TaxaDeliveryDto> TaxaDeliveryBuscaController::fetch() {
    QList<TaxaDeliveryDto> taxas = service_->getAll();
    sort(taxas);
    return taxas;
}

QList<TaxaDeliveryDto> TaxaDeliveryBuscaController::where(const QList<TaxaDeliveryDto>& records, const QString& text) const {
    return BuscaPorPalavras::filtrar<TaxaDeliveryDto>(records, text, [](const TaxaDeliveryDto& t, const QString& palavra) {
        return BuscaPorPalavras::normalizado(t.nome).contains(palavra);
    });
}

void TaxaDeliveryBuscaController::sort(QList<TaxaDeliveryDto>& records) const {
    // Stable, so names that differ only in case, such as "Centro" and "CENTRO", keep the order
    // they arrived in.
    std::stable_sort(records.begin(), records.end(), [](const TaxaDeliveryDto& a, const TaxaDeliveryDto& b) {
        return BuscaPorPalavras::normalizado(a.nome) < BuscaPorPalavras::normalizado(b.nome);
    });
}

void TaxaDeliveryBuscaController::onTap(const TaxaDeliveryDto& taxa) {
    Modular::instance().pushNamed(QStringLiteral("./atualizar"), {{QStringLiteral("taxa"), QVariant::fromValue(taxa)}});
}

void TaxaDeliveryBuscaController::addItem() { Modular::instance().pushNamed(QStringLiteral("./adicionar")); }
