/*
 * Gives the shared entity search its service-fee form: the base keeps the optional choice and
 * opens the search, while this class supplies the path and the text to show.
 */
#pragma once

#include "app/modules/administrativo/config_taxa_servico/dtos/taxa_servico_dto.h"
#include "app/shared/components/busca/entidade_busca/entidade_busca_controller.h"

// The service fee chosen in a service-fee search box.
class TaxaServicoBuscaWidgetController : public EntidadeBusca<TaxaServicoDto> {
    Q_OBJECT
public:
    // Must match where the fee module is mounted, since its "/buscar" child is the list in pick
    // mode.
    inline static const QString kRotaBusca = QStringLiteral("/configuracoes/mesas_comandas_config/taxa_servico/buscar");

    explicit TaxaServicoBuscaWidgetController(AbrirRota abrirRota = {}, QObject* parent = nullptr)
        : EntidadeBusca(kRotaBusca, [](const TaxaServicoDto& t) { return t.nome; }, std::move(abrirRota), parent) {}

    const std::optional<TaxaServicoDto>& taxaServico() const { return escolha(); }
    void setTaxaServico(std::optional<TaxaServicoDto> taxaServico) { escolher(std::move(taxaServico)); }
    QCoro::Task<> selecionarTaxaServico() { return selecionar(); }
};
