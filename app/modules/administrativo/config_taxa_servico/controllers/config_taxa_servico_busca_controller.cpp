/*
 * Filters the fees by name and opens the form for a tapped or a new one.
 */
#include "app/modules/administrativo/config_taxa_servico/controllers/config_taxa_servico_busca_controller.h"

#include "app/modules/produto/utils/busca_por_palavras.h"
#include "app/shared/router/modular.h"

QList<TaxaServicoDto> ConfigTaxaServicoBuscaController::where(const QList<TaxaServicoDto>& records,
                                                              const QString& text) const {
    // Matching is by substring on the normalised name, so "serv" already finds "Serviço".
    return BuscaPorPalavras::filtrar<TaxaServicoDto>(records, text, [](const TaxaServicoDto& t, const QString& palavra) {
        return BuscaPorPalavras::normalizado(t.nome).contains(palavra);
    });
}

void ConfigTaxaServicoBuscaController::onTap(const TaxaServicoDto& taxa) {
    // The whole record is passed on, so the form need not read it again.
    Modular::instance().pushNamed(QStringLiteral("./atualizar"), {{QStringLiteral("taxa"), QVariant::fromValue(taxa)}});
}

void ConfigTaxaServicoBuscaController::addItem() { Modular::instance().pushNamed(QStringLiteral("./adicionar")); }
