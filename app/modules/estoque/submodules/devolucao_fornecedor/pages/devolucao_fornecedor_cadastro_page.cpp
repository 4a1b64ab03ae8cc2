/*
 * Shows one supplier return and turns the user's actions into calls on a shared controller, which
 * holds the return and announces its changes. The controller's signal and a resize both lead to
 * mostrar, which derives what is visible from the controller's state and the page's width. The
 * actions are coroutines: they wait for a dialog, another route or the controller, then check that
 * the page still exists before touching it. The ways of closing meet in fechar, which pops the
 * route once, with a record or with nothing. Loading starts at the first show, not in the
 * constructor.
 */
#include "app/modules/estoque/submodules/devolucao_fornecedor/pages/devolucao_fornecedor_cadastro_page.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QPointer>
#include <QStackedWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include "app/modules/estoque/submodules/devolucao_fornecedor/components/adicionar_produto_devolucao_widget.h"
#include "app/modules/estoque/submodules/devolucao_fornecedor/components/editar_info_complementar_dialog.h"
#include "app/modules/estoque/submodules/devolucao_fornecedor/components/listagem_produtos_devolucao_widget.h"
#include "app/modules/estoque/submodules/devolucao_fornecedor/components/notas_fiscais_emitidas_widget.h"
#include "app/modules/estoque/submodules/devolucao_fornecedor/controllers/devolucao_fornecedor_rotas.h"
#include "app/modules/estoque/submodules/devolucao_fornecedor/factories/devolucao_fornecedor_store_factory.h"
#include "app/modules/fornecedor/components/fornecedor_busca/fornecedor_busca_widget_controller.h"
#include "app/modules/fornecedor/factories/fornecedor_factory.h"
#include "app/shared/components/app_bar/app_bar_widget.h"
#include "app/shared/components/confirmations/discard_confirmation_widget.h"
#include "app/shared/components/dialogs/confirm_dialog.h"
#include "app/shared/components/dialogs/error_dialog.h"
#include "app/shared/components/dialogs/loading_dialog.h"
#include "app/shared/components/icons/app_icons.h"
#include "app/shared/components/navigation/navigator.h"
#include "app/shared/components/snackbar/snack_bar_notification.h"
#include "app/shared/components/theme/app_theme.h"
#include "app/shared/components/widgets/load_widget.h"
#include "app/shared/components/widgets/pop_scope_widget.h"
#include "app/shared/router/modular.h"

namespace devolucao_fornecedor_cadastro_page {

// Milliseconds, so six seconds, passed to the notice that is shown as the page closes after a
// complete issue.
constexpr int kAvisoEmitidaMs = 6000;

}  // namespace devolucao_fornecedor_cadastro_page

// Builds the wide and the narrow arrangement at once, as one set of widgets; mostrar later only
// shows, hides and switches them. The return handed in is merely kept here, until carregar gives
// it to the controller.
DevolucaoFornecedorCadastroPage::DevolucaoFornecedorCadastroPage(std::shared_ptr<DevolucaoFornecedorCadastroController> controller,
                                                                 std::shared_ptr<DevolucaoFornecedorStore> devolucao, QWidget* parent)
    : QWidget(parent), controller_(std::move(controller)), aberta_(std::move(devolucao)) {
    setObjectName(QStringLiteral("DevolucaoFornecedorCadastroPage"));
    setAttribute(Qt::WA_StyledBackground);
    setStyleSheet(QStringLiteral("#DevolucaoFornecedorCadastroPage { background: %1; }").arg(AppTheme::surface().name()));

    QToolButton* excluir = AppBarWidget::iconButton(AppIcons::deleteOutline(24, Qt::black), QStringLiteral("Excluir devolução"),
                                                    QStringLiteral("BtnExcluirDevolucao"));
    connect(excluir, &QToolButton::clicked, this, [this] { this->excluir(); });
    excluir_ = excluir;
    auto* barra = new AppBarWidget(QStringLiteral("Devolução fornecedor"), {.actions = {excluir}});

    // The order of insertion matters: mostrar picks the pages by number, 0 for the loading
    // indicator and 1 for the content.
    corpo_ = new QStackedWidget;
    carregando_ = new LoadWidget(true);
    corpo_->addWidget(carregando_);
    auto* conteudo = new QWidget;
    auto* linha = new QHBoxLayout(conteudo);
    linha->setContentsMargins(0, 0, 0, 0);
    linha->setSpacing(0);
    ListagemProdutosDevolucaoWidget::Acoes acoes;
    acoes.selecionarFornecedor = [this] { selecionarFornecedor(); };
    acoes.personalizarInfCpl = [this] { personalizarInfCpl(); };
    // The link actions receive the controller and the parent widget as arguments and capture
    // nothing, so executar can supply a controller that it keeps alive for the whole wait.
    acoes.vincularChave = [this] {
        executar([](DevolucaoFornecedorCadastroController& c, QWidget* t) { return c.vincularChaveAcessoItensSelecionados(t); });
    };
    acoes.vincularNFe = [this] {
        executar([](DevolucaoFornecedorCadastroController& c, QWidget* t) { return c.vincularNotaFiscalItensSelecionados(t); });
    };
    acoes.desvincularNFe = [this] {
        executar([](DevolucaoFornecedorCadastroController& c, QWidget* t) { return c.desvincularNotaFiscalItensSelecionados(t); });
    };
    acoes.adicionarProduto = [this] { AdicionarProdutoDevolucaoWidget::show(this, controller_.get()); };
    acoes.notasFiscais = [this] { NotasFiscaisEmitidasWidget::show(this, controller_.get()); };
    acoes.salvar = [this] { salvar(); };
    acoes.gerarNFe = [this] { gerarNFe(); };
    // The item arrives as a shared pointer and is moved on, so the coroutine that opens it holds
    // its own share while the list is free to change.
    acoes.abrirItem = [this](std::shared_ptr<DevolucaoFornecedorItemStore> item) { abrirItem(std::move(item)); };
    listagem_ = new ListagemProdutosDevolucaoWidget(controller_.get(), std::move(acoes));
    linha->addWidget(listagem_, 2);
    divisor_ = new QFrame;
    divisor_->setFrameShape(QFrame::VLine);
    divisor_->setStyleSheet(QStringLiteral("color: %1;").arg(AppTheme::lightGrey().name()));
    linha->addWidget(divisor_);
    // Also addressed by number in mostrar: 0 is the panel that adds products, 1 the issued
    // documents. Both are created now, whichever is shown first.
    lateral_ = new QStackedWidget;
    painel_ = new AdicionarProdutoDevolucaoWidget(controller_.get(), false);
    lateral_->addWidget(painel_);
    lateral_->addWidget(new NotasFiscaisEmitidasWidget(controller_.get()));
    linha->addWidget(lateral_, 1);
    // Two thirds and one third whatever the panels' contents ask for: on a portrait screen the
    // add panel's own width would otherwise take half and cut the lines' names.
    for (QWidget* coluna : {static_cast<QWidget*>(listagem_), static_cast<QWidget*>(lateral_)})
        coluna->setSizePolicy(QSizePolicy::Ignored, coluna->sizePolicy().verticalPolicy());
    corpo_->addWidget(conteudo);

    auto* guardado = new QWidget;
    auto* coluna = new QVBoxLayout(guardado);
    coluna->setContentsMargins(0, 0, 0, 0);
    coluna->setSpacing(0);
    coluna->addWidget(barra);
    coluna->addWidget(corpo_, 1);
    // The guard is created with false, and an attempt to leave that did not pop the route comes
    // back with didPop false. That is the case handed to voltar, which decides whether to ask;
    // when the route has already been popped there is nothing left to do.
    auto* guarda = new PopScopeWidget(guardado, false, this);
    guarda->setOnPopInvoked([this](bool didPop) {
        if (!didPop) voltar();
    });
    auto* fora = new QVBoxLayout(this);
    fora->setContentsMargins(0, 0, 0, 0);
    fora->addWidget(guarda);
    // Connected before the first call of mostrar, which is needed because the controller may have
    // no change to announce until loading starts.
    connect(controller_.get(), &DevolucaoFornecedorCadastroController::changed, this, &DevolucaoFornecedorCadastroPage::mostrar);
    mostrar();
}

// Recomputes the whole visible state and keeps none of its own, so it may be called at any moment
// and any number of times. A new condition for showing something belongs here, not in the action
// that changes it.
void DevolucaoFornecedorCadastroPage::mostrar() {
    corpo_->setCurrentIndex(controller_->loading() ? 0 : 1);
    carregando_->setShown(controller_->loading());
    excluir_->setVisible(controller_->podeExcluir());
    // The limit itself counts as narrow: at a width of 720 the side column and its divider are
    // hidden, at 721 they appear.
    const bool grande = larga();
    lateral_->setVisible(grande);
    divisor_->setVisible(grande);
    // Set even while the column is hidden, so widening the window brings up the right panel
    // without another step.
    lateral_->setCurrentIndex(controller_->podeEditar() ? 0 : 1);
    listagem_->setPequena(!grande);
}

// The width decides the arrangement, so it is worked out again after each resize, once the base
// class has handled the event.
void DevolucaoFornecedorCadastroPage::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    mostrar();
}

// A widget gets a show event whenever it reappears, for instance after being hidden. The flag lets
// only the first one load; a later load would pass the opened return to the controller again, over
// what was edited since.
void DevolucaoFornecedorCadastroPage::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (iniciado_) return;
    iniciado_ = true;
    carregar();
}

QCoro::Task<> DevolucaoFornecedorCadastroPage::carregar() {
    QPointer<DevolucaoFornecedorCadastroPage> self(this);
    // The coroutine's own share of the controller: the load can finish even if the page, with its
    // share, is destroyed during the wait.
    auto c = controller_;
    QCoro::Task<> carga = c->load(aberta_);
    co_await ErrorDialog::showingFailure(this, std::move(carga));
}

// Two actions can both reach this point, such as a save that ends while the discard question is
// open. The flag makes the second call do nothing, since another pop would act on a route that is
// no longer this page's.
void DevolucaoFornecedorCadastroPage::fechar(std::optional<DevolucaoFornecedorDto> devolucao) {
    if (fechado_) return;
    fechado_ = true;
    // The record travels to the opener inside a QVariant; leaving without a result sends nothing
    // at all, not an empty record.
    Navigator::instance().popRoute(devolucao ? std::optional<QVariant>(QVariant::fromValue(*devolucao)) : std::nullopt);
}

QCoro::Task<> DevolucaoFornecedorCadastroPage::voltar() {
    QPointer<DevolucaoFornecedorCadastroPage> self(this);
    // Without unsaved changes there is no question, and the page closes in the same call.
    if (!controller_->formChanged()) {
        fechar(std::nullopt);
        co_return;
    }
    const bool descartar = co_await DiscardConfirmationWidget::show(this);
    // The page may have been destroyed while the question was open, so self is tested before the
    // answer is used.
    if (self && descartar) fechar(std::nullopt);
}

QCoro::Task<> DevolucaoFornecedorCadastroPage::executar(
    std::function<QCoro::Task<>(DevolucaoFornecedorCadastroController&, QWidget*)> acao) {
    // self and c split the work after the wait: c keeps the controller valid for the action, self
    // tells whether there is still a page on which to show an error. The action is a by-value
    // parameter, so it lives in the coroutine's frame until the end.
    QPointer<DevolucaoFornecedorCadastroPage> self(this);
    auto c = controller_;
    try {
        co_await acao(*c, this);
    } catch (const std::exception& e) {
        if (self) ErrorDialog::show(this, e);
    }
}

QCoro::Task<> DevolucaoFornecedorCadastroPage::salvar() {
    QPointer<DevolucaoFornecedorCadastroPage> self(this);
    auto c = controller_;
    try {
        // The lambda takes its own share of the controller, and ignores the dialog's controller
        // because saving reports no progress through it.
        std::function<QCoro::Task<>(LoadingDialogController&)> fluxo = [c](LoadingDialogController&) -> QCoro::Task<> {
            co_await c->saveOrUpdate();
        };
        co_await LoadingDialog::whileAwaiting(this, QStringLiteral("Salvando devolução..."), std::move(fluxo));
    } catch (const std::exception& e) {
        if (self) ErrorDialog::show(this, e);
        // A failed save leaves the page open with the edits still in the controller, ready for
        // another attempt.
        co_return;
    }
    // The record is made after the save has finished, so the opener receives the return as the
    // controller holds it then.
    if (self) fechar(c->devolucao()->toDto());
}

QCoro::Task<> DevolucaoFornecedorCadastroPage::gerarNFe() {
    QPointer<DevolucaoFornecedorCadastroPage> self(this);
    auto c = controller_;
    try {
        // Returning without an exception does not mean that the documents were authorised; that is
        // checked below from the notes the controller keeps.
        co_await c->gerarNFe(this);
    } catch (const std::exception& e) {
        if (self) ErrorDialog::show(this, e);
        co_return;
    }
    if (!self) co_return;
    // A missing note and a note in another situation count alike as not authorised. In that case
    // the page stays open, so the user can go on with the same return.
    const auto autorizada = [](const std::optional<NotaFiscalDto>& nota) {
        return nota && nota->situacao == EnumSituacaoNotaFiscal::autorizada;
    };
    // A complete issue closes the page, so the step dialog's "NF-e emitida" would vanish with
    // it: the notice outlives the page and names the documents authorised.
    if (!autorizada(c->notaFiscalEmitida()) || (c->deveEmitirRessarcimento() && !autorizada(c->notaFiscalEmitidaRessarcimento())))
        co_return;
    // The number comes before the series: note 15 of series 1 reads "15/1".
    const auto numero = [](const NotaFiscalDto& nota) { return QStringLiteral("%1/%2").arg(nota.numero).arg(nota.serie); };
    QString documentos = QStringLiteral("NF-e Núm/Série ") + numero(*c->notaFiscalEmitida());
    // The second line appears only when there is a reimbursement note. The first note needs no
    // such test, because the check above has already left when it was absent.
    if (c->notaFiscalEmitidaRessarcimento())
        documentos += QStringLiteral("\nNF-e Núm/Série Ressarcimento ") + numero(*c->notaFiscalEmitidaRessarcimento());
    SnackBarNotification::showSnackBar(documentos, devolucao_fornecedor_cadastro_page::kAvisoEmitidaMs, {},
                                       QStringLiteral("NF-e emitida"), AppIcons::receipt(32, Qt::black));
    fechar(c->devolucao()->toDto());
}

QCoro::Task<> DevolucaoFornecedorCadastroPage::excluir() {
    QPointer<DevolucaoFornecedorCadastroPage> self(this);
    auto c = controller_;
    ConfirmDialogOptions opcoes;
    opcoes.textConfirmButton = QStringLiteral("EXCLUIR");
    const bool confirmado = co_await ConfirmDialog::confirm(this, QString(), QStringLiteral("Excluir a devolução?"), opcoes);
    if (!self || !confirmado) co_return;
    try {
        // The controller answers with the deleted return, and that record goes to the opener,
        // which can therefore tell a deletion from a page that was merely left.
        const DevolucaoFornecedorDto excluida = co_await c->excluir();
        if (self) fechar(excluida);
    } catch (const std::exception& e) {
        if (self) ErrorDialog::show(this, e);
    }
}

QCoro::Task<> DevolucaoFornecedorCadastroPage::selecionarFornecedor() {
    QPointer<DevolucaoFornecedorCadastroPage> self(this);
    const RouteResult aberta = Modular::instance().pushNamed(FornecedorBuscaWidgetController::kRotaBusca);
    const RouteAnswer resposta = co_await aberta;
    // Closing the search without choosing gives no answer, and an answer of another type is
    // ignored too; in both cases the current supplier stays.
    if (!self || !resposta || !resposta->canConvert<FornecedorDto>()) co_return;
    controller_->setFornecedor(FornecedorFactory::fromDto(resposta->value<FornecedorDto>()));
}

QCoro::Task<> DevolucaoFornecedorCadastroPage::personalizarInfCpl() {
    QPointer<DevolucaoFornecedorCadastroPage> self(this);
    const auto& d = controller_->devolucao();
    QCoro::Task<std::optional<ResultInfoComplementar>> dialogo =
        EditarInfoComplementarDialog::show(this, d->gerarInfCplAuto(), d->infCpl());
    const std::optional<ResultInfoComplementar> resultado = co_await std::move(dialogo);
    if (!self || !resultado) co_return;
    // The mode is set before the text, and the text is passed on only in manual mode. When the
    // user chooses automatic, whatever was in the dialog's text is dropped. A manual answer
    // without text is stored as an empty string.
    controller_->setGerarInfoCplAutomaticamente(resultado->gerarInfCplAuto);
    if (!resultado->gerarInfCplAuto) controller_->setInfCpl(resultado->infCpl.value_or(QString()));
}

QCoro::Task<> DevolucaoFornecedorCadastroPage::abrirItem(std::shared_ptr<DevolucaoFornecedorItemStore> item) {
    QPointer<DevolucaoFornecedorCadastroPage> self(this);
    // The item page gets a copy, rebuilt from the line's own record, so what is typed there does
    // not show in this list until the item page saves it through the controller. Leaving that page
    // without saving simply drops the copy.
    const QVariantMap argumentos{{QStringLiteral("item"), QVariant::fromValue(DevolucaoFornecedorItemStoreFactory::fromDto(item->toDto()))},
                                 {QStringLiteral("cadastro"), QVariant::fromValue(controller_)}};
    const RouteResult aberta =
        Modular::instance().pushNamed(DevolucaoFornecedorRotas::de(QString::fromLatin1(DevolucaoFornecedorRotas::kItem)), argumentos);
    co_await aberta;
}

QCoro::Task<> DevolucaoFornecedorCadastroPage::notasFiscais() { co_await NotasFiscaisEmitidasWidget::show(this, controller_.get()); }
