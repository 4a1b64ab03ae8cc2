#include "app/modules/integracoes/delivery/delivery_module.h"

#include "app/modules/cidade/cidade_export_module.h"
#include "app/modules/cliente/services/i_cliente_service.h"
#include "app/shared/components/address/i_cidade_service.h"
#include "app/modules/integracoes/delivery/pages/listagem/delivery_listagem_page.h"
#include "app/shared/router/injector.h"

// The customer of a new order is chosen with the cities at hand.
std::vector<std::shared_ptr<Module>> DeliveryModule::imports() const { return {std::make_shared<CidadeExportModule>()}; }

std::vector<ModuleRoute> DeliveryModule::routes() const {
    return {ModuleRoute::child(QStringLiteral("/"), [](Injector& i, const RouteArgs&) {
        return new DeliveryListagemPage(i.get<IClienteService>(), i.get<ICidadeService>());
    })};
}
