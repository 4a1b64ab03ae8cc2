/*
 * Binds one lazily made controller and exports it, so that a module importing this one can resolve
 * it. The factory takes its four collaborators from the injector it is handed: the failed-order
 * service, the iFood order service, the sale service and the online-catalogue order service. None
 * is bound here, so the injector must reach them by the controller's first use.
 */
#include "app/modules/integracoes/delivery/submodules/integracoes_pedido_error/integracoes_pedido_error_export_module.h"

#include "app/modules/integracoes/delivery/services/integracoes_pedido_error_service.h"
#include "app/modules/integracoes/delivery/submodules/catalogo_online/services/pedido_catalogo_online_menu_digital_service.h"
#include "app/modules/integracoes/delivery/submodules/ifood/order/services/order_ifood_service.h"
#include "app/modules/integracoes/delivery/submodules/integracoes_pedido_error/controllers/integracoes_pedido_error_controller.h"
#include "app/modules/pdv/submodules/venda/services/i_venda_service.h"
#include "app/shared/router/injector.h"

std::vector<Binding> IntegracoesPedidoErrorExportModule::binds() const {
    return {
        Bind::lazySingleton<IntegracoesPedidoErrorController>([](Injector& i) {
            return std::make_shared<IntegracoesPedidoErrorController>(
                i.get<IIntegracoesPedidoErrorService>(), i.get<OrderIFoodService>(), i.get<IVendaService>(),
                i.get<PedidoCatalogoOnlineMenuDigitalService>());
        }).exportedBinding(),
    };
}
