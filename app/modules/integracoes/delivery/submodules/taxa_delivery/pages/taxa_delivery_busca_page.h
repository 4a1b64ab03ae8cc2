#pragma once

#include <memory>

#include "app/modules/integracoes/delivery/submodules/taxa_delivery/controllers/taxa_delivery_busca_controller.h"
#include "app/shared/components/default_list/default_list.h"

// "Taxas de entrega": every fee, its name and its value as money. In pick mode a tap closes it
// with the fee. Only an administrator (or nobody logged in) gets the add button; any operator
// may open a fee.
class TaxaDeliveryBuscaPage : public DefaultList<TaxaDeliveryDto> {
public:
    TaxaDeliveryBuscaPage(std::shared_ptr<TaxaDeliveryBuscaController> controller, bool selecionar, bool podeAdicionar,
                          QWidget* parent = nullptr);

    static DefaultListItem<TaxaDeliveryDto> item(const TaxaDeliveryDto& taxa);
};
