/*
 * Wires the sign-up and the account activation together and maps their two routes to pages. Both
 * pages receive the same controller, so they share its store, its loading state and its city
 * search. The services behind it are bound by interface, and the controller's factory pulls them
 * from the injector when it is needed.
 */
#include "app/modules/primeiros_passos/submodules/primeiro_cadastro/primeiro_cadastro_module.h"

#include "app/modules/administrativo/dados_empresa/repositories/dados_empresa_repository_local.h"
#include "app/modules/administrativo/ncm_config/services/i_ncm_config_service.h"
#include "app/modules/administrativo/operadores/submodules/permissoes/services/i_permissoes_service.h"
#include "app/modules/app_config/services/i_app_config_service.h"
#include "app/modules/cidade/cidade_export_module.h"
#include "app/shared/components/busca/cidade_busca_controller/cidade_busca_controller.h"
#include "app/shared/components/address/i_cidade_service.h"
#include "app/modules/primeiros_passos/submodules/primeiro_cadastro/controllers/primeiro_cadastro_controller.h"
#include "app/modules/primeiros_passos/submodules/primeiro_cadastro/pages/conta_existente_page.h"
#include "app/modules/primeiros_passos/submodules/primeiro_cadastro/pages/primeiro_cadastro_page.h"
#include "app/modules/primeiros_passos/submodules/primeiro_cadastro/services/conta_existente_service.h"
#include "app/modules/primeiros_passos/submodules/primeiro_cadastro/services/primeiro_cadastro_service.h"
#include "app/shared/router/injector.h"

std::vector<Binding> PrimeiroCadastroModule::binds() const {
    return {
        Bind::lazySingleton<ContaExistenteService>(As<IContaExistenteService>{}),
        Bind::lazySingleton<PrimeiroCadastroService>(As<IPrimeiroCadastroService>{}, [](Injector& i) {
            // These arguments are matched by position with the service's constructor. Their types
            // are not bound in this list, so the injector has to find them in an imported or
            // enclosing module.
            return std::make_shared<PrimeiroCadastroService>(
                i.get<IDadosEmpresaRepositoryLocal>(), i.get<IAppConfigService>(), i.get<ICidadeService>(),
                i.get<INcmConfigService>(), i.get<IPermissoesService>());
        }),
        Bind::lazySingleton<CidadeBuscaController>(),
        Bind::lazySingleton<PrimeiroCadastroController>([](Injector& i) {
            // The city search passed here is the shared one bound above, the same object the page
            // reaches through the controller's cidadeBusca().
            return std::make_shared<PrimeiroCadastroController>(
                i.get<IPrimeiroCadastroService>(), i.get<CidadeBuscaController>(), i.get<IContaExistenteService>());
        }),
    };
}

std::vector<std::shared_ptr<Module>> PrimeiroCadastroModule::imports() const {
    // Without this import the ICidadeService requested in binds() would lose its provider.
    return {std::make_shared<CidadeExportModule>()};
}

std::vector<ModuleRoute> PrimeiroCadastroModule::routes() const {
    return {
        ModuleRoute::child(QStringLiteral("/"),
                           [](Injector& i, const RouteArgs& args) {
                               // The CPF/CNPJ comes as the route data "cpfCnpj" when it is a text.
                               const QVariant cpfCnpj = args.data.value(QStringLiteral("cpfCnpj"));
                               // A missing key gives an invalid QVariant, whose type is not
                               // QString, so the page gets no number. A number passed as an
                               // integer is dropped the same way instead of being turned into
                               // text.
                               return new PrimeiroCadastroPage(
                                   i.get<PrimeiroCadastroController>(), QStringLiteral("Cadastrar empresa"),
                                   cpfCnpj.typeId() == QMetaType::QString ? std::optional<QString>(cpfCnpj.toString())
                                                                          : std::nullopt);
                           }),
        ModuleRoute::child(QStringLiteral("/conta_existente"),
                           [](Injector& i, const RouteArgs&) {
                               // Route data is ignored here because the operator types the number
                               // on the page itself.
                               return new ContaExistentePage(i.get<PrimeiroCadastroController>(),
                                                             QStringLiteral("Ativar conta"));
                           }),
    };
}
