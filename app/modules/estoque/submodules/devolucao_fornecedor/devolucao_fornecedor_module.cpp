/*
 * Wires the returns' screens: which controller each page gets, which modules supply the services,
 * and how the registration's questions become real dialogs and pages. The registration controller
 * never names a dialog; it calls the functions that telas() fills, most of them coroutines that
 * resume when the user has answered. Routes create the pages and pass on arguments such as the
 * return to edit. Lambdas that need the application controller hold it weakly and give up or
 * answer empty once it is gone.
 */
#include "app/modules/estoque/submodules/devolucao_fornecedor/devolucao_fornecedor_module.h"

#include "app/app_controller.h"
#include "app/modules/administrativo/operadores/components/dialogs/solicitar_permissao_admin_dialog.h"
#include "app/modules/estoque/submodules/devolucao_fornecedor/components/editar_chave_acesso_dialog.h"
#include "app/modules/estoque/submodules/devolucao_fornecedor/components/ressarcimento_manual_dialog.h"
#include "app/modules/estoque/submodules/devolucao_fornecedor/components/selecionar_item_nota_entrada_dialog.h"
#include "app/modules/estoque/submodules/devolucao_fornecedor/controllers/devolucao_fornecedor_busca_controller.h"
#include "app/modules/estoque/submodules/devolucao_fornecedor/controllers/devolucao_fornecedor_cadastro_controller.h"
#include "app/modules/estoque/submodules/devolucao_fornecedor/controllers/devolucao_fornecedor_rotas.h"
#include "app/modules/estoque/submodules/devolucao_fornecedor/devolucao_fornecedor_export_module.h"
#include "app/modules/estoque/submodules/devolucao_fornecedor/pages/devolucao_fornecedor_cadastro_page.h"
#include "app/modules/estoque/submodules/devolucao_fornecedor/pages/devolucao_fornecedor_item_page.h"
#include "app/modules/estoque/submodules/devolucao_fornecedor/pages/devolucao_fornecedor_page.h"
#include "app/modules/estoque/submodules/entrada/entrada_export_module.h"
#include "app/modules/estoque/submodules/entrada/submodules/entrada_nota_fiscal_compra/entrada_nota_fiscal_compra_export_module.h"
#include "app/modules/estoque/submodules/entrada/submodules/entrada_nota_fiscal_compra/services/entrada_nota_fiscal_compra_service.h"
#include "app/modules/estoque/submodules/nota_fiscal_compra/nota_fiscal_compra_export_module.h"
#include "app/modules/pdv/components/confirmacao_fiscal/dialog_confirmar_homologacao.h"
#include "app/modules/pdv/components/confirmacao_fiscal/dialog_confirmar_producao.h"
#include "app/modules/pdv/components/stepper_finalizar_negociacao/step_nfe.h"
#include "app/modules/produto/produto_export_module.h"
#include "app/modules/produto/services/produto_service.h"
#include "app/modules/produto/submodules/prod_unidade/prod_unidade_export_module.h"
#include "app/shared/components/dialogs/confirm_dialog.h"
#include "app/shared/components/dialogs/info_dialog.h"
#include "app/shared/components/dialogs/stepper_loading/stepper_loading_dialog.h"
#include "app/shared/router/injector.h"
#include "app/shared/router/modular.h"
#include "app/shared/router/routing.h"

namespace devolucao_fornecedor_module {

// The purchase-invoice list, to pick one invoice narrowed to the products.
QCoro::Task<std::optional<NotaFiscalCompraSimpleDto>> escolherNotaEntrada(QList<ProdutoDto> produtos) {
    // Asks the list page to hand back the chosen invoice instead of only browsing.
    QVariantMap argumentos{{QStringLiteral("returnSelectedItem"), true}};
    // The filter is left out for an empty list, so the page can tell "no filter" from "no
    // products".
    if (!produtos.isEmpty()) argumentos.insert(QStringLiteral("produtosFiltrados"), QVariant::fromValue(produtos));
    // The closing slash addresses the root page of the invoices' module, as "/" does in this
    // module's own routes.
    const QString rota = route().module(QStringLiteral("estoque")).page(QStringLiteral("nota_fiscal_compra")).to() + QStringLiteral("/");
    const RouteResult aberta = Modular::instance().pushNamed(rota, argumentos);
    const RouteAnswer resposta = co_await aberta;
    // An answer that is empty, as when nothing was picked, or of another type counts as no choice,
    // so callers have a single case to handle.
    if (!resposta || !resposta->canConvert<NotaFiscalCompraSimpleDto>()) co_return std::nullopt;
    co_return resposta->value<NotaFiscalCompraSimpleDto>();
}

// The texts are taken by value because a coroutine outlives the call that started it: references
// to a caller's temporaries could dangle while the dialog is open. The dialog is given an empty
// title.
QCoro::Task<bool> confirmar(QWidget* tela, QString pergunta, QString botao) {
    ConfirmDialogOptions opcoes;
    opcoes.textConfirmButton = std::move(botao);
    co_return co_await ConfirmDialog::confirm(tela, QString(), std::move(pergunta), opcoes);
}

// A missing argument, or one of another type, yields a null pointer. That is the case of a new
// return, for which the header names no argument.
std::shared_ptr<DevolucaoFornecedorStore> devolucaoDe(const RouteArgs& args) {
    return args.data.value(QStringLiteral("devolucao")).value<std::shared_ptr<DevolucaoFornecedorStore>>();
}

}  // namespace devolucao_fornecedor_module

// Fills the registration's screen functions. The coroutine lambdas here lock the controller before
// their first wait and afterwards use only that strong pointer and their by-value parameters. Keep
// it so: captures live in the lambda object, not in the coroutine's frame, and are gone if the
// lambda is destroyed during a wait.
DevolucaoFornecedorCadastroController::Telas DevolucaoFornecedorModule::telas(std::weak_ptr<AppController> app) {
    namespace m = devolucao_fornecedor_module;
    DevolucaoFornecedorCadastroController::Telas t;
    t.escolherNotaEntrada = m::escolherNotaEntrada;
    t.escolherItemEntrada = SelecionarItemNotaEntradaDialog::show;
    t.confirmar = m::confirmar;
    t.informarChaveAcesso = EditarChaveAcessoDialog::show;
    t.ressarcimentoManual = RessarcimentoManualDialog::show;
    // Decides whether issuing may go on. In homologation the user must first accept that warning;
    // then, if the company data calls for the production dialog, its answer decides. With no
    // company data or no need for that dialog the result is true, and with the application
    // controller gone it is false.
    t.confirmarAmbiente = [app](QWidget* tela) -> QCoro::Task<bool> {
        const std::shared_ptr<AppController> a = app.lock();
        if (!a) co_return false;
        // Read once, so that both checks below judge the same environment even if the setting
        // changes while a dialog is open.
        const bool homologacao = a->modoHomologacao();
        if (homologacao) {
            QCoro::Task<bool> aviso = DialogConfirmarHomologacao::show(tela, EnumModelo::NFe);
            if (!co_await std::move(aviso)) co_return false;
        }
        // Read after the first dialog has closed, so the decision uses the company data as it
        // stands then.
        const std::optional<DadosEmpresaDto> empresa = a->dadosEmpresa();
        if (empresa && empresa->deveMostrarDialogProducao(homologacao)) {
            QCoro::Task<bool> producao = DialogConfirmarProducao::show(tela, EnumModelo::NFe);
            co_return co_await std::move(producao);
        }
        co_return true;
    };
    // Hands back no outcome of its own; the caller resumes when the dialog's task ends and has to
    // learn the result from the steps.
    t.executarPassos = [](QWidget* tela, QList<std::shared_ptr<StepStore>> passos) -> QCoro::Task<> {
        co_await StepperLoadingDialog::show(tela, std::move(passos), std::nullopt, true);
    };
    t.abrirConfiguracao = [app](QWidget* tela, QString rota) -> QCoro::Task<> {
        const std::shared_ptr<AppController> a = app.lock();
        if (!a) co_return;
        // Both hold what every fiscal document is issued with: like the counter, anyone but an
        // administrator opens them only with a supervisor's authorisation.
        if (!a->operadorAdmin()) {
            // Only the NF-e settings route is recognised; any other route gets the company data
            // texts. A third settings page would need its own case here.
            const bool nfe = rota == StepNFe::kRotaNfeConfig;
            SolicitacaoPermissaoAdmin pedido;
            pedido.context = tela;
            pedido.mensagem = nfe ? QStringLiteral("É necessária permissão para alterar as configurações de nota fiscal.")
                                  : QStringLiteral("É necessária permissão para alterar os dados da empresa.");
            pedido.textoPermissao = nfe ? QStringLiteral("Permissão concedida para alterar as configurações de nota fiscal.")
                                        : QStringLiteral("Permissão concedida para alterar os dados da empresa.");
            // The same authorisation type is requested for both pages; only the texts differ.
            pedido.tipo = EnumTipoAutenticacao::configurarCustomizacaoPdv;
            QCoro::Task<std::optional<OperadorDto>> autorizacao = SolicitarPermissaoAdminDialog::show(std::move(pedido));
            const std::optional<OperadorDto> autorizado = co_await std::move(autorizacao);
            // A refused or closed dialog ends the task without opening the page. The caller cannot
            // tell this from a visit that changed nothing, so it has to check the settings again.
            if (!autorizado) co_return;
        }
        const RouteResult aberta = Modular::instance().pushNamed(rota);
        // Waits for the page's answer and drops it, so the caller resumes after the visit rather
        // than as soon as the page opens.
        co_await aberta;
    };
    t.avisar = [](QWidget* tela, QString texto) { InfoDialog::ok(tela, std::move(texto), QStringLiteral("Aviso")); };
    return t;
}

// Binds both controllers per page, so edits on one registration page do not leak into the next.
// Their service comes from the imported export module and is shared between them.
std::vector<Binding> DevolucaoFornecedorModule::binds() const {
    namespace m = devolucao_fornecedor_module;
    return {
        Bind::perPage<DevolucaoFornecedorBuscaController>(
            [](Injector& i) { return std::make_shared<DevolucaoFornecedorBuscaController>(i.get<IDevolucaoFornecedorService>()); }),
        Bind::perPage<DevolucaoFornecedorCadastroController>([](Injector& i) {
            // Held weakly by the functions below, so an open page does not prolong the application
            // controller's life.
            const std::weak_ptr<AppController> app = i.get<AppController>();
            DevolucaoFornecedorCadastroController::Dependencias d;
            d.service = i.get<IDevolucaoFornecedorService>();
            // The service pointer is captured when the controller is built; the entry itself is
            // looked up for each invoice asked about.
            d.entradaDaNota = [entradas = i.get<EntradaNotaFiscalCompraService>()](const QString& id) {
                return entradas->getEntradaByIdNotaFiscal(id);
            };
            // Fetches all products at each call, so one registered meanwhile is found; callers
            // should avoid asking in a loop.
            d.produtos = [produtos = i.get<ProdutoService>()] { return produtos->getAll(); };
            d.dadosEmpresa = [app]() -> std::optional<DadosEmpresaDto> {
                const auto a = app.lock();
                return a ? a->dadosEmpresa() : std::nullopt;
            };
            // The operator is read when asked for, so a change of operator while the page is open
            // is seen.
            d.operador = [app]() -> std::optional<OperadorSimple> {
                const auto a = app.lock();
                return a ? a->operadorSimple() : std::nullopt;
            };
            d.telas = telas(app);
            return std::make_shared<DevolucaoFornecedorCadastroController>(std::move(d));
        }),
    };
}

// The invoices' export is the list the registration picks invoices from; the entries' exports
// give an invoice's stock entry, and bind beside it what the entry's own screens take.
std::vector<std::shared_ptr<Module>> DevolucaoFornecedorModule::imports() const {
    // The first import binds the IDevolucaoFornecedorService that both controllers here request;
    // without it neither page could be built.
    return {std::make_shared<DevolucaoFornecedorExportModule>(), std::make_shared<NotaFiscalCompraExportModule>(),
            std::make_shared<EntradaExportModule>(), std::make_shared<EntradaNotaFiscalCompraExportModule>(),
            std::make_shared<ProdutoExportModule>(), std::make_shared<ProdUnidadeExportModule>()};
}

std::vector<ModuleRoute> DevolucaoFornecedorModule::routes() const {
    namespace m = devolucao_fornecedor_module;
    // Serves both "/adicionar" and "/atualizar". The page is built the same way for each, and only
    // the "devolucao" argument, null when absent, separates a new return from an existing one.
    const auto cadastro = [](Injector& i, const RouteArgs& args) -> QWidget* {
        return new DevolucaoFornecedorCadastroPage(i.get<DevolucaoFornecedorCadastroController>(), m::devolucaoDe(args));
    };
    return {
        ModuleRoute::child(QStringLiteral("/"),
                           [](Injector& i, const RouteArgs&) -> QWidget* {
                               return new DevolucaoFornecedorPage(i.get<DevolucaoFornecedorBuscaController>());
                           }),
        ModuleRoute::child(QStringLiteral("/adicionar"), cadastro),
        ModuleRoute::child(QStringLiteral("/atualizar"), cadastro),
        ModuleRoute::child(QStringLiteral("/") + QLatin1String(DevolucaoFornecedorRotas::kItem),
                           [](Injector&, const RouteArgs& args) -> QWidget* {
                               // The controller comes from the arguments and not from the
                               // injector: a per-page binding would build a new one, unaware of
                               // the return being edited. Whoever opens this route must pass both
                               // objects under these keys and with exactly these pointer types,
                               // since a missing or mistyped argument arrives as null.
                               return new DevolucaoFornecedorItemPage(
                                   args.data.value(QStringLiteral("cadastro")).value<std::shared_ptr<DevolucaoFornecedorCadastroController>>(),
                                   args.data.value(QStringLiteral("item")).value<std::shared_ptr<DevolucaoFornecedorItemStore>>());
                           }),
    };
}
