/*
 * Wires the tax-data service at the root. Each binding is lazy, so a factory runs at the first
 * `get` and its instance is then handed to later callers. Dependencies are pulled through the
 * injector inside the factories, which settles the order of construction: asking for the poller
 * brings up the settings, the outbox service, the store's service and the signed client. Values
 * that change while the application runs are passed as functions and read at each call.
 */
#include "app/modules/dorvak/dorvak_bindings.h"

#include "app/app_controller.h"
#include "app/modules/administrativo/dados_empresa/repositories/dados_empresa_repository_local.h"
#include "app/modules/administrativo/dispositivo_cliente/services/dispositivo_cliente_service.h"
#include "app/modules/administrativo/sincronizacao/submodules/config_dorvak/services/i_config_dorvak_sinc_service.h"
#include "app/modules/dorvak/services/dorvak_service.h"
#include "app/modules/dorvak/submodules/sincronizacao_dorvak/services/sincronizacao_dorvak_polling.h"
#include "app/modules/dorvak/submodules/sincronizacao_dorvak/services/sincronizacao_dorvak_service.h"
#include "app/modules/produto/services/produto_service.h"
#include "app/shared/dtos/base_centralizada_state.h"
#include "app/shared/router/injector.h"
#include "app/shared/time/clock.h"

namespace DorvakBindings {

std::vector<Binding> binds() {
    return {
        Bind::lazySingleton<ConfigDorvakService>([](Injector& i) {
            // Without a binding for the synchronising service this argument is null, and the
            // settings service is built all the same.
            return std::make_shared<ConfigDorvakService>(std::make_shared<ConfigDorvakRepositoryLocal>(),
                                                         i.getIfBound<IConfigDorvakSincService>());
        }),
        Bind::lazySingleton<SincronizacaoDorvakRepositoryLocal>(
            [](Injector&) { return std::make_shared<SincronizacaoDorvakRepositoryLocal>(); }),
        Bind::lazySingleton<SincronizacaoDorvakService>([](Injector& i) {
            return std::make_shared<SincronizacaoDorvakService>(i.get<SincronizacaoDorvakRepositoryLocal>());
        }),
        Bind::lazySingleton<DorvakApi>([](Injector& i) {
            std::shared_ptr<ConfigDorvakService> config = i.get<ConfigDorvakService>();
            auto dispositivos = std::make_shared<DispositivoClienteService>(std::make_shared<DispositivoClienteRepositoryLocal>());
            DorvakApi::Fontes fontes;
            // The settings are read again at each call, so a token saved after the client was
            // built is found without rebuilding it. No settings, or settings without a token, give
            // an empty string.
            fontes.tokenArmazenado = [config] {
                const std::optional<ConfigDorvakDto> c = config->get();
                return c && c->token ? *c->token : QString();
            };
            // Looked up by the id held at the moment of the call; an id with no device on record
            // gives no name.
            fontes.nomeDispositivo = [dispositivos]() -> std::optional<QString> {
                const std::optional<DispositivoClienteDto> d = dispositivos->getByIdDispositivo(BaseCentralizadaState::idDispositivo());
                return d ? d->nome : std::nullopt;
            };
            fontes.agoraMs = [] { return Clock::current().now().toMSecsSinceEpoch(); };
            return std::make_shared<DorvakApi>(std::move(fontes));
        }),
        Bind::lazySingleton<DorvakService>([](Injector& i) {
            DorvakService::Dependencias d;
            d.api = i.get<DorvakApi>();
            d.config = i.get<ConfigDorvakService>();
            d.produtos = i.get<ProdutoService>();
            d.sincronizacoes = i.get<SincronizacaoDorvakService>();
            // The same repository instance that `SincronizacaoDorvakService` was built on.
            d.outbox = i.get<SincronizacaoDorvakRepositoryLocal>();
            // The repository lives inside the closure, so no binding is needed for it.
            d.dadosEmpresa = [empresas = std::make_shared<DadosEmpresaRepositoryLocal>()] { return empresas->get(); };
            // The portal's answer, as the application keeps it; none without the application.
            d.idClientePortal = [app = i.getIfBound<AppController>()]() -> std::optional<qint64> {
                // `app` is fixed when the service is first built, but the account is read at each
                // call.
                return app ? app->contaPortal().idCliente : std::nullopt;
            };
            return std::make_shared<DorvakService>(std::move(d));
        }),
        // One for the application, stopped until the dashboard, the settings screen or the
        // settings' download starts it.
        Bind::lazySingleton<SincronizacaoDorvakPolling>([](Injector& i) {
            SincronizacaoDorvakPolling::Dependencias d;
            d.config = i.get<ConfigDorvakService>();
            d.sincronizacoes = i.get<SincronizacaoDorvakService>();
            d.dorvak = i.get<DorvakService>();
            d.api = i.get<DorvakApi>();
            d.idDispositivo = [] { return BaseCentralizadaState::idDispositivo(); };
            return std::make_shared<SincronizacaoDorvakPolling>(std::move(d));
        }),
    };
}

}  // namespace DorvakBindings
