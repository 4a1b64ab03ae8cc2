/*
 * Builds the counting screen and runs its asynchronous steps: loading, choosing groups, adding
 * products, moving on, deleting and leaving. What is visible is worked out from the controller's
 * state in one place, run again on the controller's change signal and on every resize. Steps that
 * touch the page after a wait hold a QPointer to it and their own share of the controller, because
 * the page may be destroyed before they resume. A caught failure is kept and shown only after the
 * catch block, once the page is known to exist. Going back is intercepted, and leaving always ends
 * in one guarded close that hands the record to the previous route.
 */
#include "app/modules/estoque/submodules/balanco_estoque/pages/balanco_estoque_cadastro_page.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QPointer>
#include <QStackedWidget>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include "app/modules/estoque/submodules/balanco_estoque/components/adicionar_item_balanco_estoque_widget.h"
#include "app/modules/estoque/submodules/balanco_estoque/components/listagem_itens_balanco_estoque_widget.h"
#include "app/modules/estoque/submodules/balanco_estoque/controllers/balanco_estoque_rotas.h"
#include "app/shared/components/app_bar/app_bar_widget.h"
#include "app/shared/components/confirmations/form_confirmation_widget.h"
#include "app/shared/components/dialogs/confirm_dialog.h"
#include "app/shared/components/dialogs/error_dialog.h"
#include "app/shared/components/dialogs/loading_dialog.h"
#include "app/shared/components/icons/app_icons.h"
#include "app/shared/components/navigation/navigator.h"
#include "app/shared/components/theme/app_theme.h"
#include "app/shared/components/widgets/load_widget.h"
#include "app/shared/components/widgets/pop_scope_widget.h"
#include "app/shared/router/modular.h"
#include "pkg_utils/exceptions/app_exception.h"

BalancoEstoqueCadastroPage::BalancoEstoqueCadastroPage(std::shared_ptr<BalancoEstoqueCadastroController> controller,
                                                       std::shared_ptr<BalancoEstoqueStore> balanco, QWidget* parent)
    : QWidget(parent), controller_(std::move(controller)), aberto_(std::move(balanco)) {
    setObjectName(QStringLiteral("BalancoEstoqueCadastroPage"));
    setAttribute(Qt::WA_StyledBackground);
    setStyleSheet(QStringLiteral("#BalancoEstoqueCadastroPage { background: %1; }").arg(AppTheme::surface().name()));

    QToolButton* excluir = AppBarWidget::iconButton(AppIcons::deleteOutline(24, Qt::black), QStringLiteral("Excluir balanço de estoque"),
                                                    QStringLiteral("BtnExcluirBalanco"));
    // The local button has the same name as the method, so `this->` is needed to reach the
    // coroutine from inside the lambda.
    connect(excluir, &QToolButton::clicked, this, [this] { this->excluir(); });
    excluir_ = excluir;
    auto* barra = new AppBarWidget(QStringLiteral("Balanço de estoque"), {.actions = {excluir}});

    // The order of insertion fixes the indexes that mostrar() relies on: 0 is the loading widget,
    // 1 the list with its panel.
    corpo_ = new QStackedWidget;
    carregando_ = new LoadWidget(true);
    corpo_->addWidget(carregando_);
    auto* conteudo = new QWidget;
    auto* linha = new QHBoxLayout(conteudo);
    linha->setContentsMargins(0, 0, 0, 0);
    linha->setSpacing(0);
    // The list only reports what was asked; the steps themselves stay here, where the page's
    // lifetime is watched and the errors are shown.
    ListagemItensBalancoEstoqueWidget::Acoes acoes;
    acoes.alterarGrupos = [this] { alterarGrupos(); };
    acoes.adicionarProduto = [this] { adicionarProduto(); };
    acoes.continuar = [this] { continuar(); };
    listagem_ = new ListagemItensBalancoEstoqueWidget(controller_.get(), std::move(acoes));
    // List and panel share the width 3 to 2, the divider keeping its own size; with the panel
    // hidden the list takes it all.
    linha->addWidget(listagem_, 3);
    divisor_ = new QFrame;
    divisor_->setFrameShape(QFrame::VLine);
    divisor_->setStyleSheet(QStringLiteral("color: %1;").arg(AppTheme::lightGrey().name()));
    linha->addWidget(divisor_);
    painel_ = new AdicionarItemBalancoEstoqueWidget(controller_.get(), false);
    linha->addWidget(painel_, 2);
    corpo_->addWidget(conteudo);

    auto* guardado = new QWidget;
    auto* coluna = new QVBoxLayout(guardado);
    coluna->setContentsMargins(0, 0, 0, 0);
    coluna->setSpacing(0);
    coluna->addWidget(barra);
    coluna->addWidget(corpo_, 1);
    auto* guarda = new PopScopeWidget(guardado, false, this);
    // An attempt to go back that did not pop arrives with didPop false and becomes voltar(), which
    // decides whether to ask first. A pop that did happen needs nothing more.
    guarda->setOnPopInvoked([this](bool didPop) {
        if (!didPop) voltar();
    });
    auto* fora = new QVBoxLayout(this);
    fora->setContentsMargins(0, 0, 0, 0);
    fora->addWidget(guarda);
    connect(controller_.get(), &BalancoEstoqueCadastroController::changed, this, &BalancoEstoqueCadastroPage::mostrar);
    // The first state is applied by hand, since the signal only tells of changes from now on.
    mostrar();
}

// The limit itself counts as narrow: 720 gives false, 721 gives true.
bool BalancoEstoqueCadastroPage::larga() const { return width() > kLarguraLarga; }

// Works everything out again from the controller and the width and keeps no state of its own, so
// it can be called at any time and in any order.
void BalancoEstoqueCadastroPage::mostrar() {
    const bool pendente = controller_->balancoAguardandoFinalizacao();
    corpo_->setCurrentIndex(controller_->loading() ? 0 : 1);
    carregando_->setShown(controller_->loading());
    // `aberto_` is null for a new count, which therefore offers no deletion, even after it has
    // been saved in this visit.
    excluir_->setVisible(aberto_ && pendente);
    const bool painel = larga() && pendente;
    painel_->setVisible(painel);
    divisor_->setVisible(painel);
    listagem_->setPequena(!larga());
}

void BalancoEstoqueCadastroPage::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    mostrar();
}

void BalancoEstoqueCadastroPage::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // Qt sends a show event each time the widget reappears, so the flag keeps a return to this
    // screen from loading again over the lines already counted.
    if (iniciado_) return;
    iniciado_ = true;
    // Loading starts at once, so the screen never shows an empty count first.
    carregar();
}

QCoro::Task<> BalancoEstoqueCadastroPage::carregar() {
    QPointer<BalancoEstoqueCadastroPage> self(this);
    auto c = controller_;
    std::exception_ptr falha;
    try {
        // `aberto_` may be null here: that is how a new count is loaded.
        co_await c->load(aberto_);
    } catch (...) {
        falha = std::current_exception();
    }
    // From here on `this` may only be used if the page outlived the wait; the controller is kept
    // alive by `c`.
    if (!self) co_return;
    if (falha) {
        ErrorDialog::show(this, falha);
        co_return;
    }
    // A new count starts with its groups.
    if (!aberto_) {
        co_await alterarGrupos();
        co_return;
    }
    // A finished count is only shown, by the differences step in this screen's place.
    if (!c->balancoAguardandoFinalizacao()) {
        // The next step receives this same controller, shared, so it survives the page being
        // replaced and need not load again.
        const QVariantMap argumentos{{QStringLiteral("cadastro"), QVariant::fromValue(c)}};
        Modular::instance().pushReplacementNamed(BalancoEstoqueRotas::de(BalancoEstoqueRotas::kQuebra), argumentos);
    }
}

void BalancoEstoqueCadastroPage::fechar(std::optional<BalancoEstoqueDto> balanco) {
    // Two steps may both reach this point; a second pop would close whatever route is then on top,
    // so only the first call counts.
    if (fechado_) return;
    fechado_ = true;
    Navigator::instance().popRoute(balanco ? std::optional<QVariant>(QVariant::fromValue(*balanco)) : std::nullopt);
}

QCoro::Task<> BalancoEstoqueCadastroPage::voltar() {
    QPointer<BalancoEstoqueCadastroPage> self(this);
    auto c = controller_;
    if (!c->formChanged) {
        fechar(c->balancoSalvo());
        co_return;
    }
    // The sheet's save runs off this thread: it only takes the choice; the count is saved here.
    auto salvar = std::make_shared<bool>(false);
    // The sheet lives in the coroutine's frame, so it stays valid for the whole wait below.
    FormConfirmationWidget folha;
    folha.showSave = true;
    folha.onSave = [salvar] { *salvar = true; };
    // True means discard. False covers both saving and dismissing the sheet, which only `salvar`
    // tells apart.
    const bool descartado = co_await folha.show(this);
    if (!self) co_return;
    if (descartado) {
        fechar(c->balancoSalvo());
        co_return;
    }
    if (!*salvar) co_return;
    auto gravado = std::make_shared<BalancoEstoqueDto>();
    std::exception_ptr falha;
    try {
        // The flow returns no value, so the saved record comes out through `gravado`.
        std::function<QCoro::Task<>(LoadingDialogController&)> fluxo = [c, gravado](LoadingDialogController&) -> QCoro::Task<> {
            *gravado = co_await c->salvarOuFinalizar(false);
        };
        co_await LoadingDialog::whileAwaiting(this, QStringLiteral("Salvando balanço de estoque..."), std::move(fluxo));
    } catch (...) {
        falha = std::current_exception();
    }
    if (!self) co_return;
    if (falha) {
        ErrorDialog::show(this, falha);
        // A failed save does not close the screen, so the changes can be saved or discarded later.
        co_return;
    }
    fechar(*gravado);
}

QCoro::Task<> BalancoEstoqueCadastroPage::continuar() {
    QPointer<BalancoEstoqueCadastroPage> self(this);
    auto c = controller_;
    std::exception_ptr falha;
    try {
        // Thrown inside the try so that an empty count is reported by the same dialog as any other
        // failure.
        if (c->itensAdicionados().isEmpty())
            throw AppException(QStringLiteral("Adicione produtos no balanço de estoque para continuar."));
        // Products still without a count are dealt with first; with none left, the differences
        // step opens directly.
        const QString passo = c->existeProdutosSemContagem() ? QString::fromLatin1(BalancoEstoqueRotas::kSemContagem)
                                                              : QString::fromLatin1(BalancoEstoqueRotas::kQuebra);
        const QVariantMap argumentos{{QStringLiteral("cadastro"), QVariant::fromValue(c)}};
        const RouteResult aberto = Modular::instance().pushNamed(BalancoEstoqueRotas::de(passo), argumentos);
        const RouteAnswer resposta = co_await aberto;
        // Only a step that answers with a record closes this screen, passing it on. Simply going
        // back gives no such answer, and counting goes on.
        if (self && resposta && resposta->canConvert<BalancoEstoqueDto>()) fechar(resposta->value<BalancoEstoqueDto>());
    } catch (...) {
        falha = std::current_exception();
    }
    if (self && falha) ErrorDialog::show(this, falha);
}

QCoro::Task<> BalancoEstoqueCadastroPage::excluir() {
    QPointer<BalancoEstoqueCadastroPage> self(this);
    auto c = controller_;
    ConfirmDialogOptions opcoes;
    opcoes.textConfirmButton = QStringLiteral("EXCLUIR");
    const QString pergunta = QStringLiteral("Excluir o balanço de estoque?");
    const bool confirmado = co_await ConfirmDialog::confirm(this, QString(), pergunta, opcoes);
    // The page is tested before anything else, as it may have gone while the question was open.
    if (!self || !confirmado) co_return;
    std::exception_ptr falha;
    BalancoEstoqueDto excluido;
    try {
        excluido = co_await c->excluir();
    } catch (...) {
        falha = std::current_exception();
    }
    if (!self) co_return;
    if (falha) {
        ErrorDialog::show(this, falha);
        co_return;
    }
    // The deleted record is handed back too, so the caller can tell this from leaving without a
    // result.
    fechar(excluido);
}

// Runs both from the list's action and at the end of loading a new count, so it reports its own
// failures instead of throwing them to carregar().
QCoro::Task<> BalancoEstoqueCadastroPage::alterarGrupos() {
    QPointer<BalancoEstoqueCadastroPage> self(this);
    auto c = controller_;
    std::exception_ptr falha;
    try {
        co_await c->carregarGrupos();
    } catch (...) {
        falha = std::current_exception();
    }
    if (self && falha) ErrorDialog::show(this, falha);
}

QCoro::Task<> BalancoEstoqueCadastroPage::adicionarProduto() {
    // Nothing touches the page after this wait, so no QPointer is needed here.
    co_await AdicionarItemBalancoEstoqueWidget::show(this, controller_.get());
}
