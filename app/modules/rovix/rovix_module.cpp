#include "app/modules/rovix/rovix_module.h"

#include "app/app_controller.h"
#include "app/modules/administrativo/catalogo_online/repositories/configuracao_catalogo_repository_local.h"
#include "app/modules/administrativo/dispositivo_cliente/services/dispositivo_cliente_service.h"
#include "app/modules/entregador/services/i_entregador_service.h"
#include "app/modules/rovix/pages/rovix_page.h"
#include "app/modules/rovix/services/i_app_entregador_api_service.h"
#include "app/shared/dtos/base_centralizada_state.h"
#include "app/shared/router/injector.h"

std::vector<Binding> RovixModule::binds() const {
    return {
        Bind::perPage<RovixController>([](Injector& i) {
            RovixController::Servicos s;
            s.rovix = i.get<IRovixService>();
            s.entregadorApi = i.get<IAppEntregadorApiService>();
            const QPointer<AppController> app(i.get<AppController>().get());
            s.cpfCnpjEmpresa = [app] {
                return app && app->dadosEmpresa() ? app->dadosEmpresa()->cpfCnpj : QString();
            };
            s.catalogoOnlineHabilitado = [catalogo = i.get<ConfiguracaoCatalogoRepositoryLocal>()] {
                const std::optional<ConfiguracaoCatalogoDto> config = catalogo->get();
                return config && config->habilitado;
            };
            s.baseCentralizadaAtiva = [] { return BaseCentralizadaState::ativada(); };
            s.dispositivos = [dispositivos = i.get<DispositivoClienteService>()] { return dispositivos->getAll(); };
            s.entregadores = [entregadores = i.get<IEntregadorService>()] { return entregadores->getAll(); };
            return std::make_shared<RovixController>(std::move(s));
        }),
    };
}

std::vector<ModuleRoute> RovixModule::routes() const {
    return {
        ModuleRoute::child(QStringLiteral("/"),
                           [](Injector& i, const RouteArgs&) -> QWidget* {
                               return new RovixPage(i.get<RovixController>());
                           }),
    };
}
