/*
 * Wires the reports area into the app's router. One binding supplies the menu's controller, and
 * the route table puts the menu page at "/" and mounts a separate module for each report under its
 * own segment. The menu page asks the injector for the controller, which is built at that point if
 * nothing has requested it before. The reports bring their own bindings and routes, so this code
 * knows only their segments and module classes.
 */
#include "app/modules/relatorios/relatorios_module.h"

#include "app/app_controller.h"
#include "app/modules/relatorios/controllers/relatorios_controller.h"
#include "app/modules/relatorios/pages/relatorios_page.h"
#include "app/modules/relatorios/submodules/comissoes/comissoes_rel_module.h"
#include "app/modules/relatorios/submodules/contas_receber/contas_receber_module.h"
#include "app/modules/relatorios/submodules/deliveries_finalizados/deliveries_finalizados_module.h"
#include "app/modules/relatorios/submodules/devolucao_fornecedor_rel/devolucao_fornecedor_rel_module.h"
#include "app/modules/relatorios/submodules/devolucao_vendas/devolucao_venda_rel_module.h"
#include "app/modules/relatorios/submodules/estoque_balanco/estoque_balanco_module.h"
#include "app/modules/relatorios/submodules/estoque_minimo/estoque_minimo_module.h"
#include "app/modules/relatorios/submodules/estoque_rel/estoque_rel_module.h"
#include "app/modules/relatorios/submodules/evolucao_vendas/evolucao_vendas_module.h"
#include "app/modules/relatorios/submodules/exportar_xml/exportar_xml_module.h"
#include "app/modules/relatorios/submodules/margem_bruta_sobre_vendas/margem_bruta_sobre_vendas_module.h"
#include "app/modules/relatorios/submodules/notas_fiscais/notas_fiscais_rel_module.h"
#include "app/modules/relatorios/submodules/taxas_servico/taxas_por_atendimento_module.h"
#include "app/modules/relatorios/submodules/totais_por_forma_pagamento/totais_por_forma_pagamento_rel_module.h"
#include "app/modules/relatorios/submodules/vendas/vendas_rel_module.h"
#include "app/modules/relatorios/submodules/vendas_por_produto/vendas_por_produto_module.h"
#include "app/shared/router/injector.h"

std::vector<Binding> RelatoriosModule::binds() const {
    // Lazy and shared: the company data is read once, when the controller is first requested, and
    // the flag passed to it is not refreshed by this binding if the data changes later.
    return {Bind::lazySingleton<RelatoriosController>([](Injector& i) {
        const std::optional<DadosEmpresaDto> empresa = i.get<AppController>()->dadosEmpresa();
        // Without company data the flag is false; the && also keeps the empty optional from being
        // dereferenced.
        return std::make_shared<RelatoriosController>(RelatoriosController::Abrir{}, empresa && empresa->isPessoaJuridica());
    })};
}

// child() serves a page directly, while mount() hands a segment over to another module. Segments
// do not always follow the class name, as with "/rel_estoque" and "/deliverys_finalizados", so
// code that navigates must use the exact strings below. A new report needs its own mount here to
// be reachable under this module.
std::vector<ModuleRoute> RelatoriosModule::routes() const {
    return {
        ModuleRoute::child(QStringLiteral("/"),
                           [](Injector& i, const RouteArgs&) -> QWidget* {
                               // The page is created without a parent, and the raw pointer goes
                               // back to the router.
                               return new RelatoriosPage(i.get<RelatoriosController>());
                           }),
        ModuleRoute::mount(QStringLiteral("/exportar_xml"), std::make_shared<ExportarXmlModule>()),
        ModuleRoute::mount(QStringLiteral("/notas_fiscais"), std::make_shared<NotasFiscaisRelModule>()),
        ModuleRoute::mount(QStringLiteral("/vendas"), std::make_shared<VendasRelModule>()),
        ModuleRoute::mount(QStringLiteral("/contas_receber"), std::make_shared<ContasReceberModule>()),
        ModuleRoute::mount(QStringLiteral("/totais_por_forma_pagamento"), std::make_shared<TotaisPorFormaPagamentoRelModule>()),
        ModuleRoute::mount(QStringLiteral("/rel_estoque"), std::make_shared<EstoqueRelModule>()),
        ModuleRoute::mount(QStringLiteral("/estoque_minimo"), std::make_shared<EstoqueMinimoModule>()),
        ModuleRoute::mount(QStringLiteral("/estoque_balanco"), std::make_shared<EstoqueBalancoModule>()),
        ModuleRoute::mount(QStringLiteral("/comissoes"), std::make_shared<ComissoesRelModule>()),
        ModuleRoute::mount(QStringLiteral("/devolucao_vendas"), std::make_shared<DevolucaoVendaRelModule>()),
        ModuleRoute::mount(QStringLiteral("/deliverys_finalizados"), std::make_shared<DeliveriesFinalizadosModule>()),
        ModuleRoute::mount(QStringLiteral("/taxas_servico"), std::make_shared<TaxasPorAtendimentoModule>()),
        ModuleRoute::mount(QStringLiteral("/devolucao_fornecedor"), std::make_shared<DevolucaoFornecedorRelModule>()),
        ModuleRoute::mount(QStringLiteral("/evolucao_vendas"), std::make_shared<EvolucaoVendasModule>()),
        ModuleRoute::mount(QStringLiteral("/vendas_por_produto"), std::make_shared<VendasPorProdutoModule>()),
        ModuleRoute::mount(QStringLiteral("/margem_bruta_sobre_vendas"), std::make_shared<MargemBrutaSobreVendasModule>()),
    };
}
