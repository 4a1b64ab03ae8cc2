#pragma once

#include <memory>

#include "app/modules/administrativo/config_taxa_servico/controllers/config_taxa_servico_busca_controller.h"
#include "app/shared/components/default_list/default_list.h"

// "Taxas de serviço": every configured fee, its name over its marks ("Taxa obrigatória",
// "Gorjeta") and its value at the end (a percentage or money). In pick mode a tap closes it
// with the fee. Only an administrator gets the add button; any operator may open a fee.
class ConfigTaxaServicoBuscaPage : public DefaultList<TaxaServicoDto> {
public:
    ConfigTaxaServicoBuscaPage(std::shared_ptr<ConfigTaxaServicoBuscaController> controller, bool selecionar,
                               bool podeAdicionar, QWidget* parent = nullptr);

    static DefaultListItem<TaxaServicoDto> item(const TaxaServicoDto& taxa);
};
