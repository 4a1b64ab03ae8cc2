/*
 * Hosts the sales counter: once shown, it loads a sale into the controller, and on each change the
 * controller reports it switches between a loading indicator, the kiosk's start screen and the
 * counter itself. The counter is drawn by one of two layouts, picked by comparing width and height
 * and rebuilt when the orientation flips, while the sale stays in the controller. An
 * application-wide event filter turns key presses into search text, a quantity shortcut or a
 * confirmation. Actions that wait run as coroutines through AcaoPdv and hold guarded pointers,
 * because the page can be destroyed while they are suspended.
 */
#include "app/modules/pdv/pages/pdv_page.h"

#include <QApplication>
#include <QCursor>
#include <QKeyEvent>
#include <QLineEdit>
#include <QScopedValueRollback>
#include <QStackedLayout>
#include <QTextEdit>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>

#include "app/app_controller.h"
#include "app/modules/pdv/components/acao_pdv.h"
#include "app/modules/pdv/components/menu_lateral_widget.h"
#include "app/modules/pdv/components/busca_produtos_pdv.h"
#include "app/modules/pdv/components/pdv_dialogos.h"
#include "app/modules/pdv/pages/pdv_page_landscape.h"
#include "app/modules/pdv/pages/pdv_page_portrait.h"
#include "app/modules/pdv/pdv_controller.h"
#include "app/modules/pdv/submodules/autoatendimento/components/autoatendimento_inicio_widget.h"
#include "app/shared/components/dialogs/error_dialog.h"
#include "app/shared/components/navigation/navigator.h"
#include "app/shared/components/widgets/circular_progress_indicator.h"
#include "app/shared/components/widgets/load_widget.h"
#include "app/shared/components/widgets/pop_scope_widget.h"
#include "app/shared/router/modular.h"
#include "pkg_utils/exceptions/app_exception.h"

namespace {

// Empty text gives false, so a lone "*" is not taken for a quantity: "12" passes, while "" and
// "1,5" do not.
bool soDigitosPdvPage(const QString& texto) {
    return !texto.isEmpty() && std::all_of(texto.cbegin(), texto.cend(), [](QChar c) { return c.isDigit(); });
}

}  // namespace

// Only reads the arguments and builds the widgets. Loading the sale waits for the first showEvent,
// so the page can appear before that work begins.
PdvPage::PdvPage(Partes partes, const QVariantMap& argumentos, QWidget* parent)
    : QWidget(parent),
      controller_(std::move(partes.controller)),
      app_(partes.app),
      fotos_(std::move(partes.fotos)),
      dialogos_(std::move(partes.dialogos)),
      abertura_(std::move(partes.abertura)) {
    setObjectName(QStringLiteral("PdvPage"));
    setFocusPolicy(Qt::StrongFocus);
    if (argumentos.contains(QStringLiteral("tipoVenda")))
        tipoVenda_ = static_cast<EnumTipoVenda>(argumentos.value(QStringLiteral("tipoVenda")).toInt());
    // A missing key converts to a null pointer, which is handed on to load() as it is.
    venda_ = argumentos.value(QStringLiteral("venda")).value<std::shared_ptr<VendaStore>>();
    vendaCliente_ = argumentos.value(QStringLiteral("vendaCliente")).value<std::shared_ptr<VendaClienteStore>>();
    // An explicit tipoVenda argument wins over the type of the sale passed in; with neither, the
    // member keeps its initial value.
    if (venda_ && !argumentos.contains(QStringLiteral("tipoVenda"))) tipoVenda_ = venda_->tipoVenda();
    if (argumentos.contains(QStringLiteral("statusMesaComanda")))
        statusMesaComanda_ = static_cast<EnumStatusMesaComanda>(argumentos.value(QStringLiteral("statusMesaComanda")).toInt());
    if (dialogos_) {
        dialogos_->setContexto(this);
        dialogos_->setAbertura(abertura_);
        dialogos_->setSangriaSuprimento(
            SangriaSuprimentoDialog::Servicos::doPdv(*controller_, abertura_.comprovantesCaixaService, app_));
    }

    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    // The page is never popped directly: a back request asks before a changed sale goes.
    auto* corpo = new QWidget;
    stack_ = new QStackedLayout(corpo);
    guarda_ = new PopScopeWidget(corpo, false, this, [this](bool didPop) {
        if (!didPop) sair();
    });
    outer->addWidget(guarda_);
    carregando_ = new QWidget(corpo);
    auto* carregandoLayout = new QVBoxLayout(carregando_);
    carregandoLayout->addWidget(new CircularProgressIndicator(), 0, Qt::AlignCenter);
    carregando_->setObjectName(QStringLiteral("PdvCarregando"));
    conteudo_ = new QWidget(corpo);
    conteudo_->setObjectName(QStringLiteral("PdvConteudo"));
    new QVBoxLayout(conteudo_);
    conteudo_->layout()->setContentsMargins(0, 0, 0, 0);
    stack_->addWidget(carregando_);
    stack_->addWidget(conteudo_);
    // Kept outside the outer layout so that it can cover the whole page; resizeEvent gives it its
    // size.
    overlay_ = new LoadWidget(false, nullptr, false, this);

    connect(controller_.get(), &ObservableStore::changed, this, &PdvPage::refresh);
    // Leaving the kiosk closes the counter; the dashboard reads its areas again.
    connect(controller_.get(), &PdvController::voltarAoDashboard, this,
            [this] { AcaoPdv::executarAgora(this, [] { Modular::instance().navigate(QStringLiteral("/dashboard/")); }); },
            Qt::QueuedConnection);
    // Installed on the application because keys go to whichever child has the focus, and the page
    // has to see them before that child does.
    qApp->installEventFilter(this);
    // If the controller is not loading, this already builds a layout from the size the page has
    // before being shown. resizeEvent replaces it when the real size has the other orientation.
    refresh();
}

PdvPage::~PdvPage() {
    // Taken off before the members are destroyed, because eventFilter reads controller_.
    qApp->removeEventFilter(this);
    // Other holders of the dialogs are left with no context instead of a pointer to a destroyed
    // page.
    if (dialogos_) dialogos_->setContexto(nullptr);
}

// Runs again whenever the page is hidden and shown: focus and held keys are handled each time, but
// aberto_ lets the sale load only once.
void PdvPage::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    setFocus(Qt::OtherFocusReason);
    agendarEntregaTeclasRetidas();
    if (aberto_) return;
    aberto_ = true;
    // After the first frame: the page shows its loading indicator meanwhile.
    QTimer::singleShot(0, this, [this] {
        // The timer is dropped if the page dies first, but the coroutine can outlast this
        // callback, so it checks a guarded pointer of its own.
        QPointer<PdvPage> self(this);
        AcaoPdv::executar(this, [self]() -> QCoro::Task<> {
            if (!self) co_return;
            QCoro::Task<> abertura = self->abrir();
            co_await std::move(abertura);
        });
    });
}

// The sale is loaded before the products are filtered. For a negotiation, abrirCaixa() starts a
// task of its own, so this coroutine ends without waiting for the cash register dialog.
QCoro::Task<> PdvPage::abrir() {
    QPointer<PdvPage> self(this);
    controller_->load(tipoVenda_, venda_, vendaCliente_, statusMesaComanda_);
    controller_->filtrarProdutos();
    if (self && controller_->isNegociacao()) abrirCaixa();
    co_return;
}

// Can be called any number of times: it derives what to show from the controller's present state.
// Loading takes precedence over the kiosk's start, and that over the counter.
void PdvPage::refresh() {
    const bool carregando = controller_->isLoading();
    const bool inicio = !carregando && controller_->inicioAutoatendimento();
    // Built the first time it is needed and then reused, so returning to the start does not add
    // another widget to the stack.
    if (inicio && !inicioAutoatendimento_) {
        QPointer<PdvController> controller = controller_.get();
        inicioAutoatendimento_ = new AutoatendimentoInicioWidget([controller] {
            if (controller) controller->iniciarAutoatendimento();
        });
        stack_->addWidget(inicioAutoatendimento_);
    }
    stack_->setCurrentWidget(carregando ? carregando_ : inicio ? inicioAutoatendimento_ : conteudo_);
    // Does not depend on the kiosk's start being in front, so the counter is already built behind
    // it when the customer begins.
    if (!carregando && !layoutAtual_ && !montandoLayout_) montarLayout();
    overlay_->setShown(controller_->ultimaVendaStore().loader());
    agendarEntregaTeclasRetidas();
}

// Collects the callbacks both layouts need, removes the present layout and builds the one that
// fits the page's shape. The callbacks capture the page directly, which holds because the layouts
// are its descendants and go with it.
void PdvPage::montarLayout() {
    // A layout picks its first page on the controller while it is built (upright, a closing of
    // several tabs starts on the summary); the change that answers must not build a second one.
    const QScopedValueRollback montando(montandoLayout_, true);
    PdvBottomWidget::Acoes acoes;
    acoes.avancarPagamento = [this] { avancarPagamento(); };
    acoes.verPagamento = [this] { verPagamento(); };
    acoes.abrirCaixa = [this] { abrirCaixa(); };
    acoes.descartar = [this] { descartar(); };
    acoes.salvarAtendimento = [this] {
        // A save asked for while the controller is loading is dropped, not queued.
        if (controller_->isLoading()) return;
        QPointer<PdvPage> page(this);
        AcaoPdv::executar(this, [page]() -> QCoro::Task<> {
            if (!page) co_return;
            QCoro::Task<bool> salvar = page->controller_->salvarAtendimento();
            co_await std::move(salvar);
        });
    };
    acoes.mostrarErroServidor = [this] {
        // A null app_ or a blank message falls back to the general text. Trimming serves only this
        // test; a real message is shown as it came.
        const QString erro = app_ ? app_->baseCentralizada().toDto().mensagemErro : QString();
        ErrorDialog::show(this, AppException(erro.trimmed().isEmpty()
                                                 ? QStringLiteral("Não foi possível se comunicar com o servidor.")
                                                 : erro));
    };
    PdvProdutosPage::Partes produtos;
    produtos.controller = controller_.get();
    produtos.app = app_;
    produtos.fotos = fotos_;
    produtos.acoes = acoes;
    produtos.cadastrarProduto = [this] {
        QPointer<PdvPage> page(this);
        AcaoPdv::executar(this, [page]() -> QCoro::Task<> {
            // The products are read again whatever the registration returned. The page is checked
            // only after the wait, as it may have closed meanwhile.
            const RouteResult cadastro = Modular::instance().pushNamed(QStringLiteral("/produto/adicionar"));
            co_await cadastro;
            if (page) page->controller_->recarregarProdutos();
        });
    };
    // In kiosk mode the callback stays unset, so the layout is given no way to open the side menu.
    if (!controller_->isAutoatendimento())
        produtos.abrirMenu = [this] {
            QPointer<PdvPage> page(this);
            AcaoPdv::executar(this, [page]() -> QCoro::Task<> {
                if (!page) co_return;
                MenuLateralWidget::Partes partes{page->controller_.get(), page->app_, page->dialogos_};
                const RouteResult menu = MenuLateralWidget::show(page, std::move(partes));
                co_await menu;
                // The counter takes the keys again once the menu is gone.
                if (page) page->setFocus(Qt::OtherFocusReason);
            });
        };
    PdvResumoPage::Partes resumo;
    resumo.controller = controller_.get();
    resumo.app = app_;
    resumo.acoes = acoes;

    if (layoutAtual_) {
        // The old layout goes from the screen at once, not when its deletion comes round.
        layoutAtual_->hide();
        conteudo_->layout()->removeWidget(layoutAtual_);
        layoutAtual_->deleteLater();
    }
    // Both are cleared first, so that only the pointer for the present orientation is set
    // afterwards.
    landscapeLayout_ = nullptr;
    portraitLayout_ = nullptr;
    // A square page counts as upright: 1024x768 is landscape, 800x800 is not. resizeEvent must use
    // the same comparison, or it would rebuild a layout that already fits.
    landscape_ = width() > height();
    if (landscape_) {
        landscapeLayout_ = new PdvPageLandscape(produtos, resumo, conteudo_);
        layoutAtual_ = landscapeLayout_;
    } else {
        portraitLayout_ = new PdvPagePortrait(produtos, resumo, conteudo_);
        layoutAtual_ = portraitLayout_;
    }
    conteudo_->layout()->addWidget(layoutAtual_);
    // The focus may have been inside the layout just removed; the page takes it so that typing
    // keeps reaching the counter.
    setFocus(Qt::OtherFocusReason);
}

void PdvPage::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    overlay_->setGeometry(rect());
    // Only a change of orientation builds the other layout; the counter keeps its state.
    if (layoutAtual_ && (width() > height()) != landscape_) montarLayout();
}

// Counts only text boxes inside this page; one in another window does not stop the counter's keys.
bool PdvPage::buscaComFoco() const {
    QWidget* foco = QApplication::focusWidget();
    return foco && (qobject_cast<QLineEdit*>(foco) || qobject_cast<QTextEdit*>(foco)) && isAncestorOf(foco);
}

bool PdvPage::recebeTeclas() const {
    return isVisible() && !controller_->isLoading() && !Navigator::instance().topDialog();
}

void PdvPage::entregarTeclasRetidas() {
    // Checked again although the scheduling checked it too: a dialog may have opened or a load
    // begun before the timer fired. The keys then stay held, and a later refresh or showEvent
    // schedules them again.
    if (controller_->teclasRetidas().isEmpty() || !recebeTeclas()) return;
    controller_->teclasRetidas().entregar(this);
}

// After the change that made the counter ready has been told to everyone: the keys act on the
// counter, which is then still finishing that change.
void PdvPage::agendarEntregaTeclasRetidas() {
    if (controller_->teclasRetidas().isEmpty() || !recebeTeclas()) return;
    QTimer::singleShot(0, this, [this] { entregarTeclasRetidas(); });
}

// Sees the events of every widget in the application, so the cheap type test comes first.
// Returning true swallows the key; false lets it go on to its target.
bool PdvPage::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress) return false;
    auto* widget = qobject_cast<QWidget*>(watched);
    // Only keys aimed at this page (no dialog over it, no text box of it holding the focus).
    if (!widget || !recebeTeclas() || !(widget == this || isAncestorOf(widget))) return false;
    // Typed earlier, so heard first.
    entregarTeclasRetidas();
    // Looks at the focus and not only at the target: a text box that ignores a key passes it to
    // its parents, and the filter then sees the same key aimed at a plain widget.
    if (buscaComFoco()) return false;
    if (qobject_cast<QLineEdit*>(widget) || qobject_cast<QTextEdit*>(widget)) return false;
    return tratarTecla(static_cast<QKeyEvent*>(event));
}

void PdvPage::setTextoPesquisa(const QString& texto) { controller_->setTextoPesquisa(texto); }

// Returns whether the key was used. The order of the tests matters: Enter and Backspace work even
// with Ctrl held, other Ctrl combinations are left alone, and "*" is tried as a quantity before it
// can count as text.
bool PdvPage::tratarTecla(QKeyEvent* event) {
    const bool ctrl = event->modifiers() & Qt::ControlModifier;
    PdvController& c = *controller_;
    const QString texto = c.textoPesquisa();
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        QPointer<PdvController> controller = controller_.get();
        AcaoPdv::executar(this, [controller]() -> QCoro::Task<> {
            if (!controller) co_return;
            try {
                QCoro::Task<> enter = controller->enterPressed();
                co_await std::move(enter);
            } catch (...) {
                // The search field closes on failure as well, and the exception then goes on to
                // AcaoPdv::executar.
                if (controller) controller->setShowTextFieldBuscaProduto(false);
                throw;
            }
            if (controller) controller->setShowTextFieldBuscaProduto(false);
        });
        return true;
    }
    if (event->key() == Qt::Key_Backspace) {
        // Removes the last character, "abc" becoming "ab". The key is swallowed even when there is
        // nothing to remove.
        if (!texto.trimmed().isEmpty()) AcaoPdv::executarAgora(this, [&] { setTextoPesquisa(texto.left(texto.size() - 1)); });
        return true;
    }
    if (ctrl) return false;
    const QString caractere = event->text();
    // After "12" the asterisk asks for the quantity with "12"; after "ab", or with no text, it
    // falls through and is added to the search.
    if (caractere == QStringLiteral("*") && soDigitosPdvPage(texto)) {
        QPointer<PdvController> controller = controller_.get();
        AcaoPdv::executar(this, [controller, texto]() -> QCoro::Task<> {
            if (!controller) co_return;
            QCoro::Task<> quantidade = controller->informarQuantidadeComAtalho(texto);
            co_await std::move(quantidade);
        });
        return true;
    }
    // Arrows and function keys carry no text and Tab is not printable, so they fail this test and
    // stay available to the rest of the window.
    if (caractere.size() == 1 && caractere.at(0).isPrint()) {
        // Captures locals by reference, which requires executarAgora to run the callback before it
        // returns.
        AcaoPdv::executarAgora(this, [&] {
            setTextoPesquisa(texto + caractere);
            c.setShowTextFieldBuscaProduto(true);
        });
        return true;
    }
    return false;
}

void PdvPage::avancarPagamento() {
    if (!controller_->podeAvancarPagamentoPdv()) return;
    // The first press on an upright kiosk only turns from the products to the summary; the next,
    // made from the summary, goes on to the payment.
    if (controller_->isAutoatendimento() && !landscape_ &&
        controller_->pageViewItemActive() == PaginasPdvEnumExtension::value(PaginasPdvEnum::produtos)) {
        // Upright, the customer sees the order's summary before going on.
        controller_->setPageViewItemActive(PaginasPdvEnumExtension::value(PaginasPdvEnum::resumo));
        return;
    }
    QPointer<PdvPage> self(this);
    AcaoPdv::executar(this, [self]() -> QCoro::Task<> {
        if (!self) co_return;
        // Called inside the coroutine and ahead of confirmar(), so an exception from it prevents
        // the confirmation and reaches AcaoPdv like any other failure.
        if (self->controller_->isNegociacao()) self->controller_->validarCaixaAberto();
        QCoro::Task<> pagamento = self->controller_->confirmar();
        co_await std::move(pagamento);
    });
}

// The offline notice's way in: the payment button stays locked while the server is away, yet
// the table's payments can still be looked at.
void PdvPage::verPagamento() {
    // Goes straight to pagamento(), without the podeAvancarPagamentoPdv() test, the cash register
    // check or confirmar().
    QPointer<PdvPage> self(this);
    AcaoPdv::executar(this, [self]() -> QCoro::Task<> {
        if (!self) co_return;
        QCoro::Task<> pagamento = self->controller_->pagamento();
        co_await std::move(pagamento);
    });
}

void PdvPage::abrirCaixa() {
    QPointer<PdvPage> self(this);
    AcaoPdv::executar(this, [self]() -> QCoro::Task<> {
        if (!self) co_return;
        QCoro::Task<> abertura = self->controller_->abrirCaixaDialog();
        co_await std::move(abertura);
    });
}

// Answers a back request by the smallest step that applies: upright, from the summary to the
// products; on the kiosk's start, the request to leave it; otherwise, giving up the sale. While
// loading, the request is ignored.
void PdvPage::sair() {
    if (controller_->isLoading()) return;
    if (!landscape_ && controller_->voltaDoResumoAosProdutos()) {
        controller_->setPageViewItemActive(PaginasPdvEnumExtension::value(PaginasPdvEnum::produtos));
        return;
    }
    QPointer<PdvPage> self(this);
    if (controller_->inicioAutoatendimento()) {
        AcaoPdv::executar(this, [self]() -> QCoro::Task<> {
            if (!self) co_return;
            QCoro::Task<> saida = self->controller_->solicitarSaidaAutoatendimento();
            co_await std::move(saida);
        });
        return;
    }
    descartar();
}

void PdvPage::descartar() {
    // Repeated here because the layouts call this action directly, without passing through sair().
    if (controller_->isLoading()) return;
    QPointer<PdvPage> self(this);
    AcaoPdv::executar(this, [self]() -> QCoro::Task<> {
        if (!self) co_return;
        // The answer is not used here: sairCaixaOptionMenu() is left to carry out whatever was
        // decided.
        QCoro::Task<bool> saida = self->controller_->sairCaixaOptionMenu();
        co_await std::move(saida);
    });
}
