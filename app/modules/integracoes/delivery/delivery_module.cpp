#include "app/modules/integracoes/delivery/delivery_module.h"

#include "app/modules/cidade/cidade_export_module.h"
#include "app/modules/cliente/services/i_cliente_service.h"
#include "app/modules/entregador/repositories/entregador_repository_local.h"
#include "app/modules/integracoes/delivery/controllers/delivery_controller.h"
#include "app/modules/integracoes/delivery/pages/listagem/delivery_listagem_page.h"
#include "app/modules/integracoes/delivery/submodules/taxa_delivery/repositories/taxa_delivery_repository_local.h"
#include "app/modules/rovix/services/i_rovix_service.h"
#include "app/shared/components/address/i_cidade_service.h"
#include "app/shared/router/injector.h"
#include "app/shared/sqflite/sqflite_helper.h"

std::vector<Binding> DeliveryModule::binds() const {
    return {
        // One for the module: the board, its order page and the counter opened from the board
        // share it, and the next visit to the board starts a new one.
        Bind::lazySingleton<DeliveryController>([](Injector& i) {
            DeliveryController::Fontes fontes;
            fontes.taxasDelivery = [] { return TaxaDeliveryRepositoryLocal::getAtivas(*SQFLiteHelper().getDb()); };
            fontes.possuiEntregadorCadastrado = [] {
                return EntregadorRepositoryLocal::possuiEntregadorCadastrado(*SQFLiteHelper().getDb());
            };
            fontes.rovixService = i.get<IRovixService>();
            return std::make_shared<DeliveryController>(std::move(fontes));
        }),
    };
}

// The customer of a new order is chosen with the cities at hand.
std::vector<std::shared_ptr<Module>> DeliveryModule::imports() const { return {std::make_shared<CidadeExportModule>()}; }

std::vector<ModuleRoute> DeliveryModule::routes() const {
    return {ModuleRoute::child(QStringLiteral("/"), [](Injector& i, const RouteArgs&) {
        return new DeliveryListagemPage(i.get<IClienteService>(), i.get<ICidadeService>());
    })};
}
