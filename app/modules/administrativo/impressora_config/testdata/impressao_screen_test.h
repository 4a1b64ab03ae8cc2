#pragma once

#include <memory>

#include "app/app_module_provisorio.h"
#include "app/modules/administrativo/dados_empresa/repositories/dados_empresa_repository_local.h"
#include "app/modules/administrativo/dados_empresa/services/dados_empresa_service.h"
#include "app/modules/app_config/repositories/app_config_default_uf_repository_local.h"
#include "app/modules/app_config/repositories/app_config_repository_local.h"
#include "app/modules/app_config/services/app_config_service.h"
#include "app/modules/comprovante/comprovante_export_module.h"
#include "app/modules/configuracoes/configuracoes_module.h"
#include "app/shared/router/injector.h"
#include "app/shared/testdata/routed_screen_test.h"
#include "app/modules/produto/services/produto_service.h"
#include "app/modules/produto/testdata/produto_database_test.h"

// The print settings screens under "/configuracoes" over the whole schema, with a company
// whose data heads the test receipts, the root services the receipt engine reads and the
// catalogue the print points bind.
class ImpressaoScreenTest : public RoutedScreenTest<ProdutoDatabaseTest> {
protected:
    class RootModule : public Module {
    public:
        explicit RootModule(std::shared_ptr<AppController> app) : app_(std::move(app)) {}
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

    std::shared_ptr<Module> rootModule() override { return std::make_shared<RootModule>(app); }

    void SetUp() override {
        RoutedScreenTest::SetUp();
        db()->execute("INSERT INTO cidade (id_cidade, data_hora_criado, codigo_cidade, descricao, sigla_estado) "
                      "VALUES ('c-sp', '2024-01-01T00:00:00.000', 3550308, 'São Paulo', 'SP')");
        db()->execute("INSERT INTO dados_empresa (id_dados_empresa, data_hora_criado, cpf_cnpj, nome, razao_social, id_cidade) "
                      "VALUES ('e1', '2026-01-05T09:00:00.000', '12345678000195', 'Pão Quente', 'Padaria Pão Quente Ltda', 'c-sp')");
    }

    std::shared_ptr<AppController> app = std::make_shared<AppController>();
};
