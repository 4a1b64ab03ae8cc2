/*
 * Registers the controllers and the three routes of the voiding of number ranges. Each route
 * builds its page with a controller taken from the injector, and that controller gets the stored
 * data through the shared service. The list's controller is a lazy singleton, so the list page and
 * the registration hold the same object, while the other two controllers are bound per page.
 * Navigation and dialogs reach the list's and the registration's controllers as plain functions
 * set here.
 */
#include "app/modules/nota_fiscal_inutilizacao/nota_fiscal_inutilizacao_module.h"

#include "app/modules/nota_fiscal_inutilizacao/pages/nota_fiscal_inutilizacao_busca_page.h"
#include "app/modules/nota_fiscal_inutilizacao/pages/nota_fiscal_inutilizacao_cadastro_page.h"
#include "app/modules/nota_fiscal_inutilizacao/pages/nota_fiscal_inutilizacao_numeracoes_nao_utilizadas_page.h"
#include "app/shared/components/dialogs/success_dialog.h"
#include "app/shared/components/navigation/navigator.h"
#include "app/shared/dtos/base_centralizada_state.h"
#include "app/shared/router/injector.h"
#include "app/shared/router/modular.h"

namespace {
// Prefix for the pushes in binds(). The suffixes appended to it must stay equal to the child paths
// in routes(), or a push finds no page.
const QString kRotaInutilizacao = QStringLiteral("/configuracoes/nota_fiscal_inutilizacao");
}  // namespace

std::vector<Binding> NotaFiscalInutilizacaoModule::binds() const {
    return {
        Bind::lazySingleton<NotaFiscalInutilizacaoBuscaController>([](Injector& i) {
            return std::make_shared<NotaFiscalInutilizacaoBuscaController>(i.get<NotaFiscalInutilizacaoService>(), [] {
                Modular::instance().pushNamed(kRotaInutilizacao + QStringLiteral("/adicionar"));
            });
        }),
        Bind::perPage<NotaFiscalInutilizacaoCadastroController>([](Injector& i) {
            NotaFiscalInutilizacaoCadastroController::Dependencias d;
            d.service = i.get<NotaFiscalInutilizacaoService>();
            // Resolves to the singleton bound above, so what the registration does to the list
            // shows in the page that is already open.
            d.lista = i.get<NotaFiscalInutilizacaoBuscaController>();
            d.nfeConfigRepository = i.get<INfeConfigRepositoryLocal>();
            // Hands back what the push returns, so the caller can wait for the search page. That
            // page pops a map with "modelo", "numeracao" and "serie" when a number is clicked.
            d.abrirNumeracoesNaoUtilizadas = [] {
                return Modular::instance().pushNamed(kRotaInutilizacao +
                                                     QStringLiteral("/nota_fiscal_inutilizacao_numeracao_nao_utilizada"));
            };
            d.idDispositivoAtual = [] { return BaseCentralizadaState::idDispositivo(); };
            d.fechar = [] { Navigator::instance().popRoute(); };
            d.informar = [](const QString& mensagem) { SuccessDialog::ok(Navigator::instance().mainWindow(), mensagem); };
            return std::make_shared<NotaFiscalInutilizacaoCadastroController>(std::move(d));
        }),
        Bind::perPage<NotaFiscalInutilizacaoNumeracoesNaoUtilizadasController>([](Injector& i) {
            // No executor is passed, so the searches of this controller use the default one, the
            // worker pool.
            return std::make_shared<NotaFiscalInutilizacaoNumeracoesNaoUtilizadasController>(
                i.get<NotaFiscalInutilizacaoService>());
        }),
    };
}

std::vector<ModuleRoute> NotaFiscalInutilizacaoModule::routes() const {
    return {
        ModuleRoute::child(QStringLiteral("/"),
                           [](Injector& i, const RouteArgs&) -> QWidget* {
                               return new NotaFiscalInutilizacaoBuscaPage(i.get<NotaFiscalInutilizacaoBuscaController>());
                           }),
        ModuleRoute::child(QStringLiteral("/adicionar"),
                           [](Injector& i, const RouteArgs&) -> QWidget* {
                               return new NotaFiscalInutilizacaoCadastroPage(
                                   i.get<NotaFiscalInutilizacaoCadastroController>());
                           }),
        ModuleRoute::child(QStringLiteral("/nota_fiscal_inutilizacao_numeracao_nao_utilizada"),
                           [](Injector& i, const RouteArgs&) -> QWidget* {
                               return new NotaFiscalInutilizacaoNumeracoesNaoUtilizadasPage(
                                   i.get<NotaFiscalInutilizacaoNumeracoesNaoUtilizadasController>());
                           }),
    };
}
