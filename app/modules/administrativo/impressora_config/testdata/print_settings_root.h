#pragma once

#include <memory>

#include "app/app_controller.h"
#include "app/app_module_provisorio.h"
#include "app/modules/administrativo/dados_empresa/repositories/dados_empresa_repository_local.h"
#include "app/modules/administrativo/dados_empresa/services/dados_empresa_service.h"
#include "app/modules/app_config/repositories/app_config_default_uf_repository_local.h"
#include "app/modules/app_config/repositories/app_config_repository_local.h"
#include "app/modules/app_config/services/app_config_service.h"
#include "app/modules/comprovante/comprovante_export_module.h"
#include "app/modules/configuracoes/configuracoes_module.h"
#include "app/modules/produto/services/produto_service.h"
#include "app/shared/router/injector.h"

// The print settings under "/configuracoes" as the shell's root reaches them: the root
// services the receipt engine reads, the receipt engine itself and the catalogue the print
// points bind, with a placeholder start page at "/".
class PrintSettingsRoot : public Module {
public:
    explicit PrintSettingsRoot(std::shared_ptr<AppController> app) : app_(std::move(app)) {}
    std::vector<Binding> binds() const override {
        return {Bind::instance(app_),
                Bind::lazySingleton<AppConfigRepositoryLocal>(As<IAppConfigRepository>{}),
                Bind::lazySingleton<DadosEmpresaRepositoryLocal>(As<IDadosEmpresaRepositoryLocal>{}),
                Bind::lazySingleton<AppConfigDefaultUfRepositoryLocal>(As<IAppConfigDefaultUfRepositoryLocal>{}),
                Bind::lazySingleton<AppConfigService>(As<IAppConfigService>{}, [](Injector& i) {
                    return std::make_shared<AppConfigService>(i.get<IAppConfigRepository>(),
                                                              i.get<IDadosEmpresaRepositoryLocal>(),
                                                              i.get<IAppConfigDefaultUfRepositoryLocal>());
                }),
                Bind::lazySingleton<DadosEmpresaService>([](Injector& i) {
                    return std::make_shared<DadosEmpresaService>(i.get<IDadosEmpresaRepositoryLocal>());
                }),
                Bind::lazySingleton<ProdutoService>([](Injector&) {
                    return std::make_shared<ProdutoService>(std::make_shared<ProdutoRepositoryLocal>(), nullptr, nullptr,
                                                            nullptr, nullptr);
                })};
    }
    // The receipt engine's services, as the application's root has them.
    std::vector<std::shared_ptr<Module>> imports() const override { return {std::make_shared<ComprovanteExportModule>()}; }
    std::vector<ModuleRoute> routes() const override {
        return {ModuleRoute::mount(QStringLiteral("/"), std::make_shared<AppModuleProvisorio>(QStringLiteral("Início"))),
                ModuleRoute::mount(QStringLiteral("/configuracoes"), std::make_shared<ConfiguracoesModule>())};
    }

private:
    std::shared_ptr<AppController> app_;
};
