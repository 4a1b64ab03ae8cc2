#include "app/modules/integracoes/delivery/delivery_module.h"

#include "app/modules/integracoes/delivery/pages/listagem/delivery_listagem_page.h"

std::vector<ModuleRoute> DeliveryModule::routes() const {
    return {ModuleRoute::child(QStringLiteral("/"), [](Injector&, const RouteArgs&) { return new DeliveryListagemPage; })};
}
