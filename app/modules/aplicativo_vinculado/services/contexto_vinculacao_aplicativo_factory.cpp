/*
 * Builds a function that reads the company, the application name and the centralised base's
 * settings from the controller on each call, not once when it is built.
 */
#include "app/modules/aplicativo_vinculado/services/contexto_vinculacao_aplicativo_factory.h"

#include "app/app_controller.h"

std::function<ContextoVinculacaoAplicativo()> contextoVinculacaoAplicativo(std::weak_ptr<AppController> app) {
    // Only the weak pointer is captured, so the function does not keep the controller alive. The
    // pointer locked inside holds it until that one read is done.
    return [app] {
        ContextoVinculacaoAplicativo contexto;
        const std::shared_ptr<AppController> controller = app.lock();
        if (!controller) return contexto;
        // Without company data the field stays empty, which verificar later turns into a refusal.
        if (const std::optional<DadosEmpresaDto>& empresa = controller->dadosEmpresa())
            contexto.empresa = ContextoVinculacaoAplicativo::Empresa{empresa->cpfCnpj, empresa->nome};
        contexto.nomeAplicativo = controller->customizacaoApp().appName;
        contexto.redeLocal = controller->baseCentralizada().redeLocal();
        contexto.hostServidorLocal = controller->baseCentralizada().toDto().ipServidorLocal;
        return contexto;
    };
}
