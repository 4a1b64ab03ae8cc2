#include "app/modules/relatorios/relatorios_module.h"

#include "app/app_controller.h"
#include "app/app_module_provisorio.h"
#include "app/modules/relatorios/controllers/relatorios_controller.h"
#include "app/modules/relatorios/pages/relatorios_page.h"
#include "app/modules/relatorios/submodules/totais_por_forma_pagamento/totais_por_forma_pagamento_rel_module.h"
#include "app/modules/relatorios/submodules/vendas/vendas_rel_module.h"
#include "app/shared/router/injector.h"

std::vector<Binding> RelatoriosModule::binds() const {
    return {Bind::lazySingleton<RelatoriosController>(
        [](Injector& i) { return std::make_shared<RelatoriosController>(*i.get<AppController>()); })};
}

std::vector<ModuleRoute> RelatoriosModule::routes() const {
    // Reports whose screens are not built yet open a page that says so.
    const auto provisorio = [](const char* segmento, const QString& titulo) {
        return ModuleRoute::mount(QStringLiteral("/") + QString::fromLatin1(segmento),
                                  std::make_shared<AppModuleProvisorio>(titulo));
    };
    return {
        ModuleRoute::child(QStringLiteral("/"),
                           [](Injector& i, const RouteArgs&) -> QWidget* {
                               return new RelatoriosPage(i.get<RelatoriosController>());
                           }),
        provisorio("exportar_xml", QStringLiteral("Exportar XML das notas fiscais")),
        provisorio("notas_fiscais", QStringLiteral("Notas fiscais")),
        provisorio("estoque_minimo", QStringLiteral("Estoque mínimo")),
        provisorio("estoque_balanco", QStringLiteral("Balanço de estoque")),
        provisorio("devolucao_fornecedor", QStringLiteral("Devolução para fornecedor")),
        provisorio("evolucao_vendas", QStringLiteral("Evolução de vendas")),
        provisorio("vendas_por_produto", QStringLiteral("Vendas por produto")),
        provisorio("margem_bruta_sobre_vendas", QStringLiteral("Margem bruta")),
        provisorio("contas_receber", QStringLiteral("Contas a receber")),
        provisorio("rel_estoque", QStringLiteral("Estoque de produtos")),
        ModuleRoute::mount(QStringLiteral("/vendas"), std::make_shared<VendasRelModule>()),
        provisorio("devolucao_vendas", QStringLiteral("Extrato de devoluções de vendas")),
        provisorio("taxas_servico", QStringLiteral("Taxas de serviço")),
        provisorio("comissoes", QStringLiteral("Comissões sobre vendas")),
        ModuleRoute::mount(QStringLiteral("/totais_por_forma_pagamento"), std::make_shared<TotaisPorFormaPagamentoRelModule>()),
        provisorio("deliverys_finalizados", QStringLiteral("Deliveries finalizados")),
    };
}
