/*
 * Assembles the print-point service from what the injector has bound, a new app-linking client and
 * a callback that describes this installation. The callback reads the application controller when
 * it is called, not when the service is built, so a company or centralised base changed in between
 * is seen by the next link.
 */
#include "app/modules/administrativo/ponto_impressao_config/services/ponto_impressao_config_service_factory.h"

#include "app/app_controller.h"
#include "app/modules/administrativo/sincronizacao/submodules/ponto_impressao_config/services/i_ponto_impressao_config_sinc_service.h"
#include "app/shared/api/vinculacao_api.h"
#include "app/shared/router/injector.h"

std::shared_ptr<PontoImpressaoConfigService> novoPontoImpressaoConfigService(Injector& i, std::shared_ptr<ProdutoService> produtos) {
    // Held weakly, so that the service's callback does not keep the controller alive. Once the
    // controller is gone the callback answers a default context, which has no company, rather than
    // touching a destroyed object.
    std::weak_ptr<AppController> app = i.get<AppController>();
    return std::make_shared<PontoImpressaoConfigService>(
        i.get<IPontoImpressaoConfigRepository>(), i.getIfBound<IPontoImpressaoConfigSincService>(),
        std::make_shared<VinculacaoApi>(),
        [app] {
            ContextoVinculacaoMonitorKds contexto;
            const std::shared_ptr<AppController> controller = app.lock();
            if (!controller) return contexto;
            contexto.dadosEmpresa = controller->dadosEmpresa();
            contexto.nomeAplicativo = controller->customizacaoApp().appName;
            const BaseCentralizadaDto base = controller->baseCentralizada().toDto();
            contexto.redeLocal = controller->baseCentralizada().redeLocal();
            contexto.hostServidorLocal = base.ipServidorLocal;
            return contexto;
        },
        std::move(produtos));
}
