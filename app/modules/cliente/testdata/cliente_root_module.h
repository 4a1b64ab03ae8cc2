#pragma once

#include <memory>

#include "app/app_module_provisorio.h"
#include "app/modules/administrativo/financeiro_config/services/financeiro_config_service.h"
#include "app/modules/cliente/cliente_module.h"
#include "app/modules/cliente/services/cliente_service.h"
#include "app/modules/conta_pagar_receber/services/conta_pagar_receber_service.h"
#include "app/shared/router/injector.h"
#include "app/testdata/app_controller_fixture.h"

// The customer module mounted at "/cliente" as the application mounts it, over the given
// customer service, the application controller (one of its own unless given) and the
// receivables and financial settings of the test's database, with a home page at "/".
class ClienteRootModule : public Module {
public:
    explicit ClienteRootModule(std::shared_ptr<ClienteService> service, std::shared_ptr<AppController> app = nullptr)
        : service_(std::move(service)),
          app_(app ? std::move(app) : std::make_shared<AppController>(localAppControllerServices())) {}
    std::vector<Binding> binds() const override {
        return {Bind::instance(app_),
                Bind::lazySingleton<ClienteService>(As<IClienteService>{}, [s = service_](Injector&) { return s; }),
                Bind::lazySingleton<ContaPagarReceberService>([](Injector&) {
                    return std::make_shared<ContaPagarReceberService>(std::make_shared<ContaPagarReceberRepositoryLocal>());
                }),
                Bind::lazySingleton<FinanceiroConfigService>([](Injector&) {
                    return std::make_shared<FinanceiroConfigService>(std::make_shared<FinanceiroConfigRepositoryLocal>(),
                                                                     nullptr);
                })};
    }
    std::vector<ModuleRoute> routes() const override {
        return {ModuleRoute::mount(QStringLiteral("/"), std::make_shared<AppModuleProvisorio>(QStringLiteral("Início"))),
                ModuleRoute::mount(QStringLiteral("/cliente"), std::make_shared<ClienteModule>())};
    }

private:
    std::shared_ptr<ClienteService> service_;
    std::shared_ptr<AppController> app_;
};
