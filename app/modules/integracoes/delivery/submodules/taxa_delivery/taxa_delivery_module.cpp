#include "app/modules/integracoes/delivery/submodules/taxa_delivery/taxa_delivery_module.h"

#include "app/app_controller.h"
#include "app/modules/integracoes/delivery/submodules/taxa_delivery/pages/taxa_delivery_busca_page.h"
#include "app/modules/integracoes/delivery/submodules/taxa_delivery/pages/taxa_delivery_cadastro_page.h"
#include "app/shared/router/injector.h"

std::vector<Binding> TaxaDeliveryModule::binds() const {
    return {
        Bind::lazySingleton<TaxaDeliveryService>(As<ITaxaDeliveryService>{}, [](Injector& i) {
            return std::make_shared<TaxaDeliveryService>(std::make_shared<TaxaDeliveryRepositoryLocal>(),
                                                         i.getIfBound<ITaxaDeliverySincService>());
        }),
        Bind::lazySingleton<TaxaDeliveryBuscaController>(
            [](Injector& i) { return std::make_shared<TaxaDeliveryBuscaController>(i.get<ITaxaDeliveryService>()); }),
        Bind::perPage<TaxaDeliveryCadastroController>([](Injector& i) {
            return std::make_shared<TaxaDeliveryCadastroController>(i.get<ITaxaDeliveryService>(),
                                                                    i.get<TaxaDeliveryBuscaController>());
        }),
    };
}

std::vector<ModuleRoute> TaxaDeliveryModule::routes() const {
    const auto lista = [](bool selecionar) {
        return [selecionar](Injector& i, const RouteArgs&) -> QWidget* {
            return new TaxaDeliveryBuscaPage(i.get<TaxaDeliveryBuscaController>(), selecionar,
                                             i.get<AppController>()->operadorAdmin());
        };
    };
    const auto cadastro = [](Injector& i, const RouteArgs& args) -> QWidget* {
        std::optional<TaxaDeliveryDto> taxa;
        if (args.data.contains(QStringLiteral("taxa"))) taxa = args.data.value(QStringLiteral("taxa")).value<TaxaDeliveryDto>();
        return new TaxaDeliveryCadastroPage(i.get<TaxaDeliveryCadastroController>(), taxa);
    };
    return {
        ModuleRoute::child(QStringLiteral("/"), lista(false)),
        ModuleRoute::child(QStringLiteral("/buscar"), lista(true)),
        ModuleRoute::child(QStringLiteral("/adicionar"), cadastro),
        ModuleRoute::child(QStringLiteral("/atualizar"), cadastro),
    };
}
