/*
 * Runs the issue of a sale's fiscal document as one step and turns its failure into buttons. The
 * controller runs the issue function from the options; when it throws, the failure the step holds
 * decides what errorDetails and trailOptions draw, and a click comes back through emitirOffline or
 * executarOpcao. Those are coroutines that can outlast the step and its widgets, so they hold both
 * by QPointer and test the step again after waiting. They end by starting the unfinished steps
 * again, by way of concluir when this step now counts as done, or by leaving the failure in place.
 */
#include "app/modules/pdv/components/stepper_finalizar_negociacao/step_nota_fiscal.h"

#include "app/modules/pdv/components/stepper_finalizar_negociacao/step_nota_fiscal_helper.h"

#include <QHBoxLayout>

#include "app/modules/administrativo/nfe_config/utils/nfe_config_helper.h"
#include "app/modules/estoque/submodules/devolucao_fornecedor/exceptions/exc_dados_empresa_invalido.h"
#include "app/modules/estoque/submodules/devolucao_fornecedor/exceptions/exc_emissao_nota_fiscal.h"
#include "app/modules/nota_fiscal/exceptions/exc_rejeicao.h"
#include "app/modules/pdv/submodules/venda/exceptions/cliente_venda_nota_fiscal_exception.h"
#include "app/modules/produto/components/editar_cest_dialog.h"
#include "app/modules/produto/components/editar_ncm_dialog.h"
#include "app/modules/produto/exceptions/produto_tributacao_exception.h"
#include "app/modules/produto/services/produto_service.h"
#include "app/shared/components/dialogs/confirm_dialog.h"
#include "app/shared/components/dialogs/dialog_action.h"
#include "app/shared/components/dialogs/error_dialog.h"
#include "app/shared/components/dialogs/off_ui_thread.h"
#include "app/shared/components/dialogs/stepper_loading/step_menu_button.h"
#include "pkg_utils/exceptions/connection_exception.h"
#include "app/shared/router/modular.h"
#include "app/shared/router/routing.h"
#include "app/shared/utils/autoatendimento_utils.h"
#include "pkg_utils/exceptions/expired_certificate_exception.h"

namespace step_nota_fiscal {

// These texts serve twice: opcoesMenu shows them and executarOpcao compares the chosen text with
// them, so a new entry needs a branch there as well. The settings entry is not among them because
// its text ends in the model's name; it is recognised by its "CONFIG. " prefix.
const QString kEmitirOffline = QStringLiteral("EMITIR OFFLINE");
const QString kEditarProduto = QStringLiteral("EDITAR PRODUTO");
const QString kEditarNcm = QStringLiteral("EDITAR NCM");
const QString kCompartilharXml = QStringLiteral("COMPARTILHAR XML");
const QString kBuscarCliente = QStringLiteral("BUSCAR CLIENTE");
const QString kEditarCliente = QStringLiteral("EDITAR CLIENTE");
const QString kEditarDadosEmpresa = QStringLiteral("EDITAR DADOS DA EMPRESA");
const QString kPularPasso = QStringLiteral("PULAR PASSO");

using Helper = StepNotaFiscalHelper;

}  // namespace step_nota_fiscal

// The base class is built before o_, so the titles and the copy of emitir are taken while opcoes
// is still whole, and the move comes last. The lambda captures that copy because o_ does not exist
// yet when it is made.
StepNotaFiscal::StepNotaFiscal(Opcoes opcoes)
    : StepStore(QStringLiteral("Emitir ") + EnumModeloHelper::descricao(opcoes.modelo),
                QStringLiteral("Emitindo ") + EnumModeloHelper::descricao(opcoes.modelo) + QStringLiteral("..."), {},
                [emitir = opcoes.emitir](StepStore&, bool tentarNovamente) { emitir(tentarNovamente); }, true,
                QStringLiteral("Emitir ") + EnumModeloHelper::descricao(opcoes.modelo),
                QStringLiteral("Emitir ") + EnumModeloHelper::descricao(opcoes.modelo)),
      o_(std::move(opcoes)) {}

// Answers for the failure held now. An NFC-e from SP rejected with 108 may go offline, one
// rejected with 999 may not, and the same 108 on an NF-e stops at the first test. With no failure
// held, the lookups below find nothing and the answer is false.
bool StepNotaFiscal::podeHabilitarEmissaoOffline() const {
    using namespace step_nota_fiscal;
    if (o_.modelo != EnumModelo::NFCe) return false;
    if (!NfeConfigHelper::UfPodeEmitirOffline(o_.ufEmitente)) return false;
    // Contingency is for a SEFAZ the counter cannot reach: a document it could not build or
    // that SEFAZ refused would fail offline the same way.
    const std::exception_ptr erro = exception();
    const ExcEmissaoNotaFiscal* emissao = Helper::como<ExcEmissaoNotaFiscal>(erro);
    // A wrapper that carries no cause leaves this null, which como reads as no match, so offline
    // issue is not offered for it.
    const std::exception_ptr causa = emissao ? emissao->cause() : erro;
    // A rejection is settled by its code alone and does not go on to the connection test, since an
    // answer did come back.
    if (const ExcRejeicao* rejeicao = Helper::como<ExcRejeicao>(causa))
        return ExcRejeicao::podeEmitirOfflineByCodigo(rejeicao->codigo());
    return Helper::como<ConnectionException>(causa) != nullptr;
}

// Skipping and offline issue exclude each other: code 108 in SP gives the offline button and no
// skip, while 999 gives the skip, provided the caller allows it.
bool StepNotaFiscal::podeHabilitarPularPasso() const {
    return statusError() && o_.podePularPasso && !podeHabilitarEmissaoOffline();
}

// Builds the menu from the type of the failure, in the order of the tests below, and gives an
// empty list outside the error status. Rejection 778 of an NFC-e gives "CONFIG. NFC-e", "EDITAR
// NCM", "COMPARTILHAR XML" and, where allowed, "PULAR PASSO".
QStringList StepNotaFiscal::opcoesMenu() const {
    using namespace step_nota_fiscal;
    QStringList opcoes;
    if (!statusError()) return opcoes;
    const std::exception_ptr proprio = exception();
    const std::exception_ptr erro = Helper::desembrulhar(proprio);
    const ExcRejeicao* rejeicao = Helper::como<ExcRejeicao>(erro);
    // Reads the failure as the step holds it, not unwrapped: a missing code that arrives inside an
    // ExcEmissaoNotaFiscal brings the product entry below but not the settings entry.
    const bool semCodigo = Helper::como<NoNcmException>(proprio) || Helper::como<NoCestException>(proprio);
    if (rejeicao || Helper::como<ExpiredCertificateException>(erro) || semCodigo)
        opcoes << QStringLiteral("CONFIG. ") + EnumModeloHelper::descricao(o_.modelo);
    if ((Helper::como<NoNcmException>(erro) || Helper::como<NoCestException>(erro)) && o_.trail.produtoService) opcoes << kEditarProduto;
    if (rejeicao && rejeicao->codigo() == QStringLiteral("778")) opcoes << kEditarNcm;
    // Only a rejection carries the document's XML.
    if (rejeicao) opcoes << kCompartilharXml;
    // The exception tells which customer repairs suit the failure and the trail tells which ones
    // the caller can carry out; an entry needs both.
    if (const ClienteVendaNotaFiscalException* cliente = Helper::como<ClienteVendaNotaFiscalException>(erro)) {
        if (cliente->ofereceBuscarCliente() && o_.trail.buscarCliente) opcoes << kBuscarCliente;
        if (cliente->ofereceEditarCliente() && o_.trail.editarCliente) opcoes << kEditarCliente;
    }
    if (Helper::como<ExcDadosEmpresaInvalido>(erro)) opcoes << kEditarDadosEmpresa;
    if (podeHabilitarPularPasso()) opcoes << kPularPasso;
    return opcoes;
}

// Null means there is no detail to draw. The button belongs to `parent` while its click is bound
// to the step, so the connection ends with whichever of them goes first.
QWidget* StepNotaFiscal::errorDetails(QWidget* parent) {
    if (!podeHabilitarEmissaoOffline()) return nullptr;
    auto* button = new DialogTextButton(step_nota_fiscal::kEmitirOffline, DialogTextButton::Tone::Primary, parent);
    button->setObjectName(QStringLiteral("Btn emitir offline"));
    button->setEnabled(!statusLoading());
    connect(button, &QPushButton::clicked, this, [this, button] { emitirOffline(button); });
    return button;
}

QWidget* StepNotaFiscal::trailOptions(QWidget* parent) {
    return StepMenuButton::criar(parent, opcoesMenu(), !statusLoading(),
                                             [this](QString opcao, QWidget* context) { executarOpcao(opcao, context); });
}

// The order matters: retomar runs the steps that have not succeeded, so the success status must be
// in place before it or the document would be issued again. The exception goes first, so whoever
// hears of the success finds no old failure.
void StepNotaFiscal::concluir() {
    setException(nullptr);
    setStatus(EnumStepStatus::success);
    StepNotaFiscalHelper::retomar(*this);
}

QCoro::Task<> StepNotaFiscal::emitirOffline(QWidget* context) {
    QPointer<StepNotaFiscal> self(this);
    QPointer<QWidget> contexto(context);
    // A lambda coroutine reads its captures from the lambda object, not from its own frame, so
    // this function has to stay alive until the coroutine ends.
    std::function<QCoro::Task<>()> acao = [self, contexto]() -> QCoro::Task<> {
        if (!self || self->statusLoading()) co_return;
        // The dialog may close while the document is sent; its controller goes with it.
        QPointer<StepperLoadingController> controller(self->controller());
        // Set before the first wait, so a second click stops at the loading test above while the
        // document is being sent.
        self->setStatus(EnumStepStatus::loading);
        const std::exception_ptr falha = co_await OffUiThread::outcomeOf(self->o_.emitirOffline);
        if (!self || !controller) co_return;
        if (falha) {
            // Without continuarAposErroOffline the new failure replaces the old one, and the menu
            // is built from it from then on. With it, the step stays loading while the error is
            // shown and is then concluded as a success.
            if (!self->o_.continuarAposErroOffline) {
                self->setException(falha);
                self->setStatus(EnumStepStatus::error);
            }
            co_await ErrorDialog::show(contexto, falha);
            if (!self || !controller) co_return;
            if (!self->o_.continuarAposErroOffline) co_return;
        }
        self->concluir();
    };
    co_await AutoatendimentoUtils::wrapperSairAutoatendimento(std::move(acao), context);
}

QCoro::Task<> StepNotaFiscal::executarOpcao(QString opcao, QWidget* context) {
    using namespace step_nota_fiscal;
    QPointer<StepNotaFiscal> self(this);
    QPointer<QWidget> contexto(context);
    std::function<QCoro::Task<>()> acao = [self, contexto, opcao]() -> QCoro::Task<> {
        // The button was enabled when drawn, but the status may have changed before the repair
        // gets to run.
        if (!self || self->statusLoading()) co_return;
        // The failure is held while screens are open over the step.
        const std::exception_ptr erro = Helper::desembrulhar(self->exception());
        // A catch handler may not contain co_await, so the failure is carried out of the try block
        // and shown after it.
        std::exception_ptr falha;
        // Stays true for the repairs that change data: the run then starts again even after a
        // dialog closed without a change or a failure shown here, and works with whatever is
        // stored by then.
        bool retomar = true;
        try {
            if (opcao.startsWith(QStringLiteral("CONFIG. "))) {
                // Cleared before waiting, so it holds even if the repair throws. configNotaFiscal
                // resumes the run itself when the document turns out to be switched off.
                retomar = false;
                co_await self->configNotaFiscal();
            } else if (opcao == kEditarProduto) {
                co_await self->editarProduto(contexto);
            } else if (opcao == kEditarNcm) {
                retomar = false;
                // Module routes: the router opens them above this dialog.
                RouteResult ncm = Modular::instance().pushNamed(
                    route().module(QStringLiteral("configuracoes")).page(QStringLiteral("ncm_produtos_invalidos")).to());
                co_await ncm;
            } else if (opcao == kCompartilharXml) {
                retomar = false;
                co_await StepNotaFiscalHelper::compartilharXml(self->exception());
            } else if (opcao == kBuscarCliente || opcao == kEditarCliente) {
                const ClienteVendaNotaFiscalException* cliente = Helper::como<ClienteVendaNotaFiscalException>(erro);
                if (cliente) {
                    const VendaDto venda = cliente->venda();
                    const bool exigeCnpj = Helper::como<NFeSemAIdentificacaoDoDestinatarioException>(erro) != nullptr;
                    // A copy in the coroutine's own frame: if the step is destroyed while the
                    // customer's screen is open, the function being run still exists.
                    StepNotaFiscalTrail trail = self->o_.trail;
                    if (opcao == kBuscarCliente) {
                        QCoro::Task<> busca = trail.buscarCliente(venda, exigeCnpj);
                        co_await std::move(busca);
                    } else {
                        QCoro::Task<> edicao = trail.editarCliente(venda);
                        co_await std::move(edicao);
                    }
                }
            } else if (opcao == kEditarDadosEmpresa) {
                RouteResult empresa = Modular::instance().pushNamed(route().module(QStringLiteral("dados_empresa")).to());
                co_await empresa;
            } else if (opcao == kPularPasso) {
                // pularPasso resumes through concluir once confirmed; left true, this would start
                // the run twice, and would issue again after "VOLTAR".
                retomar = false;
                co_await self->pularPasso(contexto);
            }
        } catch (...) {
            falha = std::current_exception();
        }
        if (falha) co_await ErrorDialog::show(contexto, falha);
        if (self && retomar) StepNotaFiscalHelper::retomar(*self);
    };
    co_await AutoatendimentoUtils::wrapperSairAutoatendimento(std::move(acao), context);
}

QCoro::Task<> StepNotaFiscal::configNotaFiscal() {
    QPointer<StepNotaFiscal> self(this);
    if (o_.trail.autorizarConfiguracaoFiscal) {
        QCoro::Task<bool> autorizacao = o_.trail.autorizarConfiguracaoFiscal();
        const bool autorizado = co_await std::move(autorizacao);
        if (!self || !autorizado) co_return;
    }
    RouteResult configuracao = Modular::instance().pushNamed(route().module(QStringLiteral("nfe_config")).to());
    co_await configuracao;
    // With the document still enabled nothing more happens and the step keeps its failure. Missing
    // settings, or an unset nfcHabilitada, count as switched off.
    if (!self || !self->o_.trail.recarregarNfeConfig) co_return;
    const std::optional<NfeConfigDto> config = self->o_.trail.recarregarNfeConfig();
    // With the document switched off the sale no longer needs one.
    if (!config || !config->nfcHabilitada.value_or(false)) self->concluir();
}

// Requires produtoService, which opcoesMenu tests before offering the entry. The code typed goes
// into a copy of the product the exception carries; a dialog that ends without a value stores
// nothing.
QCoro::Task<> StepNotaFiscal::editarProduto(QWidget* context) {
    using namespace step_nota_fiscal;
    const std::exception_ptr erro = Helper::desembrulhar(exception());
    QPointer<StepNotaFiscal> self(this);
    if (const NoNcmException* semNcm = Helper::como<NoNcmException>(erro)) {
        ProdutoDto produto = semNcm->produto();
        QCoro::Task<std::optional<QString>> dialogo = EditarNcmDialog::show(context, produto.ncm);
        const std::optional<QString> ncm = co_await std::move(dialogo);
        if (!self || !ncm) co_return;
        produto.ncm = *ncm;
        self->o_.trail.produtoService->updateNcm({produto});
    } else if (const NoCestException* semCest = Helper::como<NoCestException>(erro)) {
        ProdutoDto produto = semCest->produto();
        QCoro::Task<std::optional<QString>> dialogo = EditarCestDialog::show(produto.cest, context);
        const std::optional<QString> cest = co_await std::move(dialogo);
        if (!self || !cest) co_return;
        produto.cest = *cest;
        self->o_.trail.produtoService->updateCest({produto});
    }
}

QCoro::Task<> StepNotaFiscal::pularPasso(QWidget* context) {
    QPointer<StepNotaFiscal> self(this);
    ConfirmDialogOptions opcoes;
    opcoes.textConfirmButton = QStringLiteral("CONTINUAR SEM EMITIR");
    opcoes.textCancelButton = QStringLiteral("VOLTAR");
    opcoes.confirmKey = QStringLiteral("Btn continuar sem emitir");
    const bool confirmado = co_await ConfirmDialog::confirm(
        context, QStringLiteral("Nota fiscal ainda não emitida"),
        QStringLiteral("A nota poderá ser emitida posteriormente no menu \"Buscar negociações\"."), opcoes);
    // Declining changes nothing: the failure and its menu stay for another choice.
    if (self && confirmado) self->concluir();
}
