/*
 * Registers the controllers of the fee list and the fee form, and the four routes that show them.
 * The list's controller is a lazy singleton, so the form's controller receives the same instance
 * the list page uses and can report saved and deleted fees to it.
 */
#include "app/modules/administrativo/config_taxa_servico/config_taxa_servico_module.h"

#include "app/app_controller.h"
#include "app/modules/administrativo/config_taxa_servico/pages/config_taxa_servico_busca_page.h"
#include "app/modules/administrativo/config_taxa_servico/pages/config_taxa_servico_cadastro_page.h"
#include "app/modules/administrativo/config_taxa_servico/services/taxa_servico_service.h"
#include "app/shared/router/injector.h"

std::vector<Binding> ConfigTaxaServicoModule::binds() const {
    return {
        Bind::lazySingleton<ConfigTaxaServicoBuscaController>(
            [](Injector& i) { return std::make_shared<ConfigTaxaServicoBuscaController>(i.get<ITaxaServicoService>()); }),
        Bind::perPage<ConfigTaxaServicoCadastroController>([](Injector& i) {
            const AppController& app = *i.get<AppController>();
            // A missing fiscal configuration and an unset flag both count as NFC-e not enabled.
            // The value is read once, while the form's controller is built.
            const bool nfce = app.nfeConfigDto() && app.nfeConfigDto()->nfcHabilitada.value_or(false);
            const std::optional<CidadeDto> cidade = app.cidadeEmpresa();
            return std::make_shared<ConfigTaxaServicoCadastroController>(
                i.get<ITaxaServicoService>(), i.get<ConfigTaxaServicoBuscaController>(), nfce,
                cidade ? cidade->siglaEstado : QString());
        }),
    };
}

std::vector<ModuleRoute> ConfigTaxaServicoModule::routes() const {
    // Makes a route builder for either mode: false browses, true picks. The flag is captured by
    // value because the builder runs long after this call has returned.
    const auto lista = [](bool selecionar) {
        return [selecionar](Injector& i, const RouteArgs&) -> QWidget* {
            return new ConfigTaxaServicoBuscaPage(i.get<ConfigTaxaServicoBuscaController>(), selecionar,
                                                  i.get<AppController>()->operadorAdmin());
        };
    };
    const auto cadastro = [](Injector& i, const RouteArgs& args) -> QWidget* {
        std::optional<TaxaServicoDto> taxa;
        // The list sends the tapped fee under this same key. "/adicionar" is opened without it, so
        // the page gets no record and keeps the controller's new fee.
        if (args.data.contains(QStringLiteral("taxa"))) taxa = args.data.value(QStringLiteral("taxa")).value<TaxaServicoDto>();
        return new ConfigTaxaServicoCadastroPage(i.get<ConfigTaxaServicoCadastroController>(), taxa);
    };
    return {
        ModuleRoute::child(QStringLiteral("/"), lista(false)),
        ModuleRoute::child(QStringLiteral("/buscar"), lista(true)),
        ModuleRoute::child(QStringLiteral("/adicionar"), cadastro),
        ModuleRoute::child(QStringLiteral("/atualizar"), cadastro),
    };
}
