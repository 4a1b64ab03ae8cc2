/*
 * Connects the cash totals pages to their controllers, their routes and each other. A route
 * handler builds its page from the injector and the argument map of the navigation. The totals
 * page packs a session, a payment method and a device name into such a map, and the checking route
 * unpacks the same three keys, so both ends have to change together.
 */
#include "app/modules/pdv/submodules/fechamento_caixa/fechamento_caixa_module.h"

#include "app/app_controller.h"
#include "app/modules/administrativo/dispositivo_cliente/repositories/dispositivo_cliente_repository_local.h"
#include "app/modules/pdv/submodules/fechamento_caixa/controllers/conferencia_fechamento_caixa_controller.h"
#include "app/modules/pdv/submodules/fechamento_caixa/fechamento_caixa_export_module.h"
#include "app/modules/pdv/submodules/fechamento_caixa/controllers/fechamento_caixa_busca_controller.h"
#include "app/modules/pdv/submodules/fechamento_caixa/pages/fechamento_caixa_busca_page.h"
#include "app/modules/pdv/submodules/fechamento_caixa/controllers/fechamento_caixa_controller.h"
#include "app/modules/pdv/submodules/fechamento_caixa/pages/conferencia_fechamento_caixa_page.h"
#include "app/modules/pdv/submodules/fechamento_caixa/pages/fechamento_caixa_page.h"
#include "app/shared/router/modular.h"

// Lets the session travel inside a QVariant: paginaTotais stores it with fromValue and the
// checking route takes it out again by type.
Q_DECLARE_METATYPE(FechamentoCaixaDto)

namespace fechamento_caixa_module {

// Serves both totals routes; what differs between them arrives through args.data.
QWidget* paginaTotais(Injector& i, const RouteArgs& args) {
    auto* pagina = new FechamentoCaixaPage(i.get<FechamentoCaixaController>(), FechamentoCaixaPage::parametrosDe(args.data),
                                           i.get<AppController>().get());
    // The lambda captures nothing, and the caixa reference is read before the co_await, so the
    // suspended coroutine does not depend on the store.
    pagina->setAbrirConferencia([](QWidget*, FechamentoCaixaStore& caixa, EnumFormaPagamento forma,
                                   QString nome) -> QCoro::Task<> {
        // The method travels as its integer value because the receiving route reads it with toInt
        // and getByValue.
        QVariantMap argumentos{{QStringLiteral("fechamento_caixa"), QVariant::fromValue(caixa.toDto())},
                               {QStringLiteral("forma_pagamento"), EnumFormaPagamentoExtension::value(forma)},
                               {QStringLiteral("nome_dispositivo"), nome}};
        co_await Modular::instance().pushNamed(QStringLiteral("/pdv/fechamento_caixa/conferencia_fechamento_caixa"),
                                         argumentos);
    });
    return pagina;
}

}  // namespace fechamento_caixa_module

std::vector<Binding> FechamentoCaixaModule::binds() const {
    return {
        Bind::perPage<FechamentoCaixaController>([](Injector& i) {
            // The application controller is passed as a bare pointer, unlike the shared services
            // around it, so this argument does not extend its life.
            return std::make_shared<FechamentoCaixaController>(FechamentoCaixaController::Servicos{
                i.get<IFechamentoCaixaService>(), i.get<ComprovantesCaixaService>(), i.get<IPermissoesService>(),
                i.get<AppController>().get(), i.get<DadosEmpresaService>()});
        }),
        Bind::perPage<FechamentoCaixaBuscaController>([](Injector& i) {
            // Both lambdas hold their own shared pointer and query the application when called, so
            // they see the settings of that moment rather than those at construction.
            std::shared_ptr<AppController> app = i.get<AppController>();
            // The devices' table is read here only; the repository keeps no state to share.
            return std::make_shared<FechamentoCaixaBuscaController>(
                std::make_shared<DispositivoClienteRepositoryLocal>(), [app] { return app->baseCentralizada().ativada(); },
                [app] { return app->baseCentralizada().idDispositivo(); });
        }),
        Bind::perPage<ConferenciaFechamentoCaixaController>([](Injector& i) {
            return std::make_shared<ConferenciaFechamentoCaixaController>(i.get<DadosEmpresaService>(),
                                                                          i.get<ComprovantesCaixaService>());
        }),
    };
}

std::vector<std::shared_ptr<Module>> FechamentoCaixaModule::imports() const {
    // Brings in the session and receipt services that the controllers above request.
    return {std::make_shared<FechamentoCaixaExportModule>()};
}

std::vector<ModuleRoute> FechamentoCaixaModule::routes() const {
    return {
        ModuleRoute::child(QStringLiteral("/"), [](Injector& i, const RouteArgs&) -> QWidget* {
            using Destino = FechamentoCaixaBuscaController::Destino;
            // The first callback replaces the selection page, the second puts the destination on
            // top of it.
            return new FechamentoCaixaBuscaPage(
                i.get<FechamentoCaixaBuscaController>(),
                {[](const Destino& d) { Modular::instance().pushReplacementNamed(d.rota, d.argumentos); },
                 [](const Destino& d) { Modular::instance().pushNamed(d.rota, d.argumentos); }});
        }),
        ModuleRoute::child(QStringLiteral("/totais_caixa"), fechamento_caixa_module::paginaTotais),
        ModuleRoute::child(QStringLiteral("/totais_caixa_dispositivos"), fechamento_caixa_module::paginaTotais),
        ModuleRoute::child(QStringLiteral("/conferencia_fechamento_caixa"), [](Injector& i, const RouteArgs& args) -> QWidget* {
            // A missing session becomes a default-constructed DTO, a missing method reads as 0,
            // and a number getByValue does not know falls back to dinheiro.
            return new ConferenciaFechamentoCaixaPage(
                i.get<ConferenciaFechamentoCaixaController>(),
                args.data.value(QStringLiteral("fechamento_caixa")).value<FechamentoCaixaDto>(),
                EnumFormaPagamentoExtension::getByValue(args.data.value(QStringLiteral("forma_pagamento")).toInt())
                    .value_or(EnumFormaPagamento::dinheiro),
                args.data.value(QStringLiteral("nome_dispositivo")).toString());
        }),
    };
}
