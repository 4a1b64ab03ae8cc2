/*
 * Joins the settings screen to the root's services. Opening "/" asks the injector for a
 * controller, whose factory collects the shared service, settings and poller, and hands the page
 * that controller together with the same service.
 */
#include "app/modules/dorvak/dorvak_module.h"

#include "app/modules/administrativo/dispositivo_cliente/services/dispositivo_cliente_service.h"
#include "app/modules/dorvak/pages/dorvak_page.h"
#include "app/modules/dorvak/services/dorvak_service.h"
#include "app/modules/dorvak/submodules/sincronizacao_dorvak/services/sincronizacao_dorvak_polling.h"
#include "app/shared/dtos/base_centralizada_state.h"
#include "app/shared/router/injector.h"

std::vector<Binding> DorvakModule::binds() const {
    return {
        Bind::perPage<DorvakController>([](Injector& i) {
            DorvakController::Dependencias d;
            d.dorvak = i.get<DorvakService>();
            d.config = i.get<ConfigDorvakService>();
            d.dispositivos = std::make_shared<DispositivoClienteService>(std::make_shared<DispositivoClienteRepositoryLocal>());
            d.polling = i.get<SincronizacaoDorvakPolling>();
            // Both state readers are functions, so the controller sees the device and the mode as
            // they are when it asks, not as they were on opening.
            d.idDispositivo = [] { return BaseCentralizadaState::idDispositivo(); };
            d.baseCentralizadaAtivada = [] { return BaseCentralizadaState::ativada(); };
            return std::make_shared<DorvakController>(std::move(d));
        }),
    };
}

std::vector<ModuleRoute> DorvakModule::routes() const {
    return {
        ModuleRoute::child(QStringLiteral("/"),
                           [](Injector& i, const RouteArgs&) -> QWidget* {
                               // The page keeps both as shared pointers, so they live at least as
                               // long as it does.
                               return new DorvakPage(i.get<DorvakController>(), i.get<DorvakService>());
                           }),
    };
}
