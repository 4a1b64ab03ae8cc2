#include "app/modules/primeiros_passos/submodules/primeiro_cadastro/primeiro_cadastro_module.h"

#include "app/modules/administrativo/dados_empresa/repositories/dados_empresa_repository_local.h"
#include "app/modules/app_config/repositories/app_config_default_uf_repository_local.h"
#include "app/modules/app_config/repositories/app_config_repository_local.h"
#include "app/modules/app_config/services/app_config_service.h"
#include "app/modules/cidade/controllers/cidade_busca_controller.h"
#include "app/modules/cidade/services/cidade_service.h"
#include "app/modules/primeiros_passos/submodules/primeiro_cadastro/controllers/primeiro_cadastro_controller.h"
#include "app/modules/primeiros_passos/submodules/primeiro_cadastro/pages/conta_existente_page.h"
#include "app/modules/primeiros_passos/submodules/primeiro_cadastro/pages/primeiro_cadastro_page.h"
#include "app/modules/primeiros_passos/submodules/primeiro_cadastro/services/conta_existente_service.h"
#include "app/modules/primeiros_passos/submodules/primeiro_cadastro/services/primeiro_cadastro_service.h"
#include "app/shared/router/injector.h"

std::vector<Binding> PrimeiroCadastroModule::binds() const {
    return {
        Bind::lazySingleton<CidadeRepositoryLocal>(As<ICidadeRepositoryLocal>{}),
        Bind::lazySingleton<CidadeService>(As<ICidadeService>{}, [](Injector& i) {
            return std::make_shared<CidadeService>(i.get<ICidadeRepositoryLocal>());
        }),
        Bind::lazySingleton<DadosEmpresaRepositoryLocal>(As<IDadosEmpresaRepositoryLocal>{}),
        Bind::lazySingleton<AppConfigRepositoryLocal>(As<IAppConfigRepository>{}),
        Bind::lazySingleton<AppConfigDefaultUfRepositoryLocal>(As<IAppConfigDefaultUfRepositoryLocal>{}),
        Bind::lazySingleton<AppConfigService>(As<IAppConfigService>{}, [](Injector& i) {
            return std::make_shared<AppConfigService>(i.get<IAppConfigRepository>(),
                                                      i.get<IDadosEmpresaRepositoryLocal>(),
                                                      i.get<IAppConfigDefaultUfRepositoryLocal>());
        }),
        Bind::lazySingleton<ContaExistenteService>(As<IContaExistenteService>{}),
        Bind::lazySingleton<PrimeiroCadastroService>(As<IPrimeiroCadastroService>{}, [](Injector& i) {
            return std::make_shared<PrimeiroCadastroService>(
                i.get<IDadosEmpresaRepositoryLocal>(), i.get<IAppConfigService>(), i.get<ICidadeService>());
        }),
        Bind::lazySingleton<CidadeBuscaController>(),
        Bind::lazySingleton<PrimeiroCadastroController>([](Injector& i) {
            return std::make_shared<PrimeiroCadastroController>(
                i.get<IPrimeiroCadastroService>(), i.get<CidadeBuscaController>(), i.get<IContaExistenteService>());
        }),
    };
}

std::vector<ModuleRoute> PrimeiroCadastroModule::routes() const {
    return {
        ModuleRoute::child(QStringLiteral("/"),
                           [](Injector& i, const RouteArgs& args) {
                               // The CPF/CNPJ comes as the route data "cpfCnpj" when it is a text.
                               const QVariant cpfCnpj = args.data.value(QStringLiteral("cpfCnpj"));
                               return new PrimeiroCadastroPage(
                                   i.get<PrimeiroCadastroController>(), QStringLiteral("Cadastrar empresa"),
                                   cpfCnpj.typeId() == QMetaType::QString ? std::optional<QString>(cpfCnpj.toString())
                                                                          : std::nullopt);
                           }),
        ModuleRoute::child(QStringLiteral("/conta_existente"),
                           [](Injector& i, const RouteArgs&) {
                               return new ContaExistentePage(i.get<PrimeiroCadastroController>(),
                                                             QStringLiteral("Ativar conta"));
                           }),
    };
}
