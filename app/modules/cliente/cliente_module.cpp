/*
 * Wires the customer screens into the router: it registers their two controllers and maps four
 * paths onto two pages. The search controller is shared, so the list, the picker and the
 * registration controller work with the same object. The list page hands a full ClienteDto over in
 * the route arguments, and the registration page opens on it, or empty without one.
 */
#include "app/modules/cliente/cliente_module.h"

#include "app/app_controller.h"
#include "app/modules/cidade/cidade_export_module.h"
#include "app/modules/cliente/pages/busca/cliente_busca_controller.h"
#include "app/modules/cliente/pages/busca/cliente_busca_page.h"
#include "app/modules/cliente/pages/cadastro/cliente_cadastro_controller.h"
#include "app/modules/cliente/pages/cadastro/cliente_cadastro_page.h"
#include "app/modules/cliente/services/i_cliente_service.h"
#include "app/modules/administrativo/financeiro_config/services/financeiro_config_service.h"
#include "app/modules/conta_pagar_receber/services/conta_pagar_receber_service.h"
#include "app/shared/components/address/i_cidade_service.h"
#include "app/shared/router/injector.h"

std::vector<Binding> ClienteModule::binds() const {
    return {
        Bind::lazySingleton<ClienteBuscaController>(
            [](Injector& i) { return std::make_shared<ClienteBuscaController>(i.get<IClienteService>()); }),
        Bind::perPage<ClienteCadastroController>([](Injector& i) {
            // The company's city is read here, when a registration page is opened, so a later
            // change of it reaches only the pages opened afterwards.
            return std::make_shared<ClienteCadastroController>(i.get<IClienteService>(), i.get<ClienteBuscaController>(),
                                                               i.get<ICidadeService>(), i.get<ContaPagarReceberService>(),
                                                               i.get<AppController>()->cidadeEmpresa(),
                                                               i.get<FinanceiroConfigService>());
        }),
    };
}

std::vector<std::shared_ptr<Module>> ClienteModule::imports() const { return {std::make_shared<CidadeExportModule>()}; }

std::vector<ModuleRoute> ClienteModule::routes() const {
    // Two steps: lista(true) yields the page builder the router keeps. The flag is captured by
    // value because that builder outlives this call.
    const auto lista = [](bool selecionar) {
        return [selecionar](Injector& i, const RouteArgs&) -> QWidget* {
            return new ClienteBuscaPage(i.get<ClienteBuscaController>(), selecionar);
        };
    };
    const auto cadastro = [](Injector& i, const RouteArgs& args) -> QWidget* {
        std::optional<ClienteDto> cliente;
        // Without a "cliente" argument the value is an invalid QVariant, which converts to
        // nothing, so the page gets no customer. That is what lets "/adicionar" and "/atualizar"
        // share this builder.
        const QVariant dado = args.data.value(QStringLiteral("cliente"));
        if (dado.canConvert<ClienteDto>()) cliente = dado.value<ClienteDto>();
        return new ClienteCadastroPage(QStringLiteral("Cliente"), i.get<ClienteCadastroController>(), cliente);
    };
    return {
        ModuleRoute::child(QStringLiteral("/"), lista(false)),
        ModuleRoute::child(QStringLiteral("/buscar"), lista(true)),
        ModuleRoute::child(QStringLiteral("/adicionar"), cadastro),
        ModuleRoute::child(QStringLiteral("/atualizar"), cadastro),
    };
}
