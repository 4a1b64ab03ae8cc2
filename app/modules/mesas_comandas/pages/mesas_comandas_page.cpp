/*
 * Shows the cards of the shop and turns typing, scanning, taps and menu choices into calls on the
 * controller. Typed text and taps both end in buscar, which opens the sale and passes it to
 * abrirNoPdv; that waits for the counter to close, disposes the sale and reads the list again. The
 * controller's changed signal leads to atualizarCorpo, which picks the visible body. The
 * asynchronous methods are coroutines that can outlive the page, so they hold a QPointer to it and
 * test it after waiting before they touch a member.
 */
#include "app/modules/mesas_comandas/pages/mesas_comandas_page.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QStackedWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include "app/modules/integracoes/delivery/submodules/integracoes_pedido_error/components/integracoes_pedido_error_dialog.h"
#include "app/modules/integracoes/delivery/submodules/integracoes_pedido_error/components/pedido_error_icon_button.h"
#include "app/modules/mesas_comandas/components/atendimento_avulso_dialog.h"
#include "app/modules/mesas_comandas/components/grid_mesas_comandas.h"
#include "app/modules/mesas_comandas/controllers/mesas_comandas_controller.h"
#include "app/modules/ordem_pagamento/services/i_ordem_pagamento_config_pos_service.h"
#include "app/modules/pdv/components/selecionar_aplicativo_pos_vinculado_dialog.h"
#include "app/modules/pdv/submodules/venda/stores/venda_store.h"
#include "app/shared/components/app_bar/app_bar_widget.h"
#include "app/shared/components/buttons/button_widget.h"
#include "app/shared/components/dialogs/confirm_dialog.h"
#include "app/shared/components/dialogs/error_dialog.h"
#include "app/shared/components/dialogs/loading_dialog.h"
#include "app/shared/components/dialogs/printer_error_dialog.h"
#include "app/shared/components/icons/app_icons.h"
#include "app/shared/components/theme/app_theme.h"
#include "app/shared/router/modular.h"
#include "app/shared/router/routing.h"
#include "app/shared/utils/barcode_utils.h"
#include "pkg_utils/exceptions/app_exception.h"

namespace {

// Travels as a plain int through the menu's lambdas to executarNoCard, so the header need not know
// this enum.
enum AcaoCard { kBloquear, kDesbloquear, kReabrir, kFechar, kImprimir };

// Without a focus policy a click leaves the focus on the page, where keyPressEvent collects the
// digits. The button has no parent yet; the layout it is added to gives it one.
QPushButton* botaoTexto(const QString& texto, const QString& chave) {
    auto* b = new QPushButton(texto);
    b->setObjectName(chave);
    b->setCursor(Qt::PointingHandCursor);
    b->setFocusPolicy(Qt::NoFocus);
    return b;
}

}  // namespace

// The order matters: the list is loaded first, then the widgets are built, then the signals are
// connected, and atualizarCorpo runs last because it touches widgets made along the way.
MesasComandasPage::MesasComandasPage(std::shared_ptr<MesasComandasController> controller,
                                     std::shared_ptr<IOrdemPagamentoConfigPosService> terminais, QWidget* parent)
    : QWidget(parent), controller_(std::move(controller)), terminais_(std::move(terminais)) {
    setObjectName(QStringLiteral("MesasComandasPage"));
    setFocusPolicy(Qt::StrongFocus);
    const AppTheme& tema = AppTheme::current();

    // Set before load(), so that the controller counts as loading from the start.
    controller_->setLoading(true);
    try {
        controller_->load();
    } catch (const std::exception&) {
        QPointer<MesasComandasPage> self(this);
        // The dialog is queued until the event loop runs again, as the page is still being built
        // here. The exception is kept as an exception_ptr because a reference to it would end with
        // this handler.
        const std::exception_ptr falha = std::current_exception();
        QMetaObject::invokeMethod(this, [self, falha] { if (self) ErrorDialog::show(self, falha); }, Qt::QueuedConnection);
    }

    pedidosComErro_ = new PedidoErrorIconButton;
    QToolButton* menu = AppBarWidget::iconButton(AppIcons::menu(24, Qt::black), QStringLiteral("Menu"), QStringLiteral("Btn menu"));
    menu->setFocusPolicy(Qt::NoFocus);
    AppBarOptions barra;
    barra.actions = {pedidosComErro_, menu};
    auto* appBar = new AppBarWidget(controller_->mesasOuComandasText(), barra);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(appBar);

    // The order of the addWidget calls on this stack is a contract with atualizarCorpo, which
    // selects by number: 0 is the loading label, 1 the grid and 2 the empty notice. A page
    // inserted between them would shift those numbers.
    corpo_ = new QStackedWidget;
    auto* carregando = new QLabel(QStringLiteral("Carregando..."));
    carregando->setAlignment(Qt::AlignCenter);
    carregando->setObjectName(QStringLiteral("carregando mesasComandas"));
    corpo_->addWidget(carregando);

    // The search stays over the grid and over the empty notice alike: in tab mode an empty
    // screen is where the first tab is opened.
    buscaArea_ = new QWidget;
    auto* colunas = new QVBoxLayout(buscaArea_);
    colunas->setContentsMargins(20, 12, 20, 0);
    auto* linhaBusca = new QHBoxLayout;
    auto* rotulo = new QLabel(QStringLiteral("Identificador"));
    rotulo->setFont(tema.font(13, QFont::DemiBold));
    busca_ = new QLineEdit;
    busca_->setObjectName(QStringLiteral("campo busca mesasComandas"));
    busca_->setPlaceholderText(QStringLiteral("Identificador"));
    busca_->setFont(tema.font(16));
    busca_->setMinimumHeight(48);
    auto* botaoBuscar = new ButtonWidget([this] { buscar(busca_->text()); }, QStringLiteral("Buscar"),
                                         {.key = QStringLiteral("btn buscar mesasComandas")});
    botaoBuscar->setFocusPolicy(Qt::NoFocus);
    linhaBusca->addWidget(busca_, 1);
    linhaBusca->addWidget(botaoBuscar);
    auto* dica = new QLabel(QStringLiteral("[Identificador] + [Enter]"));
    dica->setFont(tema.font(12));
    colunas->addWidget(rotulo);
    colunas->addLayout(linhaBusca);
    colunas->addWidget(dica);
    layout->addWidget(buscaArea_);
    auto* pagina = new QWidget;
    auto* gradeLayout = new QVBoxLayout(pagina);
    gradeLayout->setContentsMargins(20, 0, 20, 0);
    // The tab or table mode is handed over once, when the page is built; atualizarCorpo asks the
    // controller for it again for the texts and buttons.
    grid_ = new GridMesasComandas(controller_.get(), controller_->isComanda());
    gradeLayout->addWidget(grid_, 1);
    corpo_->addWidget(pagina);

    auto* semCards = new QWidget;
    auto* vazioLayout = new QVBoxLayout(semCards);
    vazioLayout->addStretch();
    // One label serves both modes; atualizarCorpo writes its text and hides the button below it in
    // tab mode.
    vazio_ = new QLabel;
    vazio_->setObjectName(QStringLiteral("vazio mesasComandas"));
    vazio_->setAlignment(Qt::AlignCenter);
    vazio_->setFont(tema.font(18, QFont::DemiBold));
    vazioLayout->addWidget(vazio_);
    auto* cadastrar = new ButtonWidget([this] { cadastrarMesas(); }, QStringLiteral("CADASTRAR MESAS"),
                                       {.key = QStringLiteral("btn cadastrar mesas")});
    cadastrar->setFocusPolicy(Qt::NoFocus);
    cadastrar_ = cadastrar;
    vazioLayout->addWidget(cadastrar, 0, Qt::AlignHCenter);
    vazioLayout->addStretch();
    corpo_->addWidget(semCards);
    layout->addWidget(corpo_, 1);

    // The side menu, over the page from the right edge.
    menuLateral_ = new QFrame(this);
    menuLateral_->setObjectName(QStringLiteral("MenuLateralMesaComanda"));
    menuLateral_->setStyleSheet(QStringLiteral("#MenuLateralMesaComanda { background: white; border-left: 1px solid #ccc; }"));
    auto* lateral = new QVBoxLayout(menuLateral_);
    auto* topo = new QHBoxLayout;
    auto* titulo = new QLabel(QStringLiteral("Menu"));
    titulo->setFont(tema.font(20, QFont::Bold));
    auto* telaCheia = new QToolButton;
    telaCheia->setText(QStringLiteral("Tela cheia"));
    telaCheia->setToolTip(QStringLiteral("Entrar/Sair do modo de tela cheia (F11)"));
    auto* fechar = new QToolButton;
    fechar->setObjectName(QStringLiteral("Btn fechar"));
    fechar->setIcon(AppIcons::close(20, QColor(40, 40, 40)));
    fechar->setToolTip(QStringLiteral("Fechar o menu"));
    topo->addWidget(titulo, 1);
    topo->addWidget(telaCheia);
    topo->addWidget(fechar);
    lateral->addLayout(topo);
    auto* grupo = new QLabel(QStringLiteral("Atendimento"));
    grupo->setFont(tema.font(14, QFont::DemiBold));
    lateral->addWidget(grupo);
    auto* avulso = botaoTexto(QStringLiteral("Novo atendimento avulso"), QStringLiteral("btn novo atendimento avulso"));
    lateral->addWidget(avulso);
    auto* finalizar = botaoTexto(QStringLiteral("Finalizar atendimentos"), QStringLiteral("btn finalizar atendimentos"));
    finalizarAtendimentos_ = finalizar;
    lateral->addWidget(finalizar);
    lateral->addStretch();
    // Kept out of every layout and hidden until abrirMenuLateral places it.
    menuLateral_->hide();

    QPointer<MesasComandasPage> self(this);
    connect(busca_, &QLineEdit::returnPressed, this, [this] { buscar(busca_->text()); });
    // Needed for eventFilter to see the field lose the focus.
    busca_->installEventFilter(this);
    // A tap takes the same way as typed text, by the card's identifier, so the loading dialog, the
    // errors and the reload are handled in one place.
    connect(grid_, &GridMesasComandas::cardTocado, this,
            [this](const std::shared_ptr<MesaComandaStore>& card) { buscar(card->identificador()); });
    connect(grid_, &GridMesasComandas::menuPedido, this, &MesasComandasPage::mostrarMenuDoCard);
    connect(menu, &QToolButton::clicked, this, [this] { abrirMenuLateral(true); });
    connect(fechar, &QToolButton::clicked, this, [this] { abrirMenuLateral(false); });
    connect(telaCheia, &QToolButton::clicked, this, [this] {
        // The top-level window is switched, not this page, so the whole application enters or
        // leaves full screen.
        QWidget* janela = window();
        janela->isFullScreen() ? janela->showNormal() : janela->showFullScreen();
    });
    connect(avulso, &QPushButton::clicked, this, [this] { novoAtendimentoAvulso(); });
    connect(finalizar, &QPushButton::clicked, this, [this] { finalizarAtendimentos(); });
    connect(pedidosComErro_, &QToolButton::clicked, this, [this] { abrirPedidosComErro(); });
    // Connected after the load above, so the changes that load signalled were not heard; the call
    // that follows catches up with them.
    connect(controller_.get(), &ObservableStore::changed, this, [this] { atualizarCorpo(); });
    atualizarCorpo();
    // Gives the page the keys at once, so a number can be typed or scanned without clicking the
    // field.
    setFocus();
}

// The controller is disposed together with the page, whoever else may still hold the shared
// pointer.
MesasComandasPage::~MesasComandasPage() { controller_->dispose(); }

// The count is asked for after the dialog has closed, since orders may have been dealt with in it.
// The badge itself is written by atualizarCorpo.
QCoro::Task<> MesasComandasPage::abrirPedidosComErro() {
    QPointer<MesasComandasPage> self(this);
    if (pedidosComErroController_) {
        // The list is limited to the orders of the digital menu.
        QCoro::Task<> lista = IntegracoesPedidoErrorDialog::show(this, pedidosComErroController_, {EnumIntegrador::menuDigital});
        co_await std::move(lista);
    }
    // The page may have been destroyed while the dialog was open, and everything below uses its
    // members.
    if (!self) co_return;
    try {
        controller_->getQtdPedidosComErro();
    } catch (const std::exception& e) {
        ErrorDialog::show(this, e);
    }
}

QString MesasComandasPage::textoBusca() const { return busca_->text(); }

// Brings the widgets in step with the controller, and can be called at any time. For instance, in
// tab mode with loading over and no cards, it shows the search, selects page 2, writes the notice
// about open tabs and hides the register button.
void MesasComandasPage::atualizarCorpo() {
    const int qtd = controller_->qtdPedidosComErro();
    // Done before the early returns, so the badge is right while loading too.
    pedidosComErro_->setQuantidade(qtd);
    // Both conditions are needed: the entry belongs to tab mode and also depends on
    // podeFinalizarAtendimentos().
    finalizarAtendimentos_->setVisible(controller_->isComanda() && controller_->podeFinalizarAtendimentos());
    buscaArea_->setVisible(!controller_->loading());
    // Tested before the cards, so that an empty list still being read is not announced as a shop
    // without tables or tabs.
    if (controller_->loading()) {
        corpo_->setCurrentIndex(0);
        return;
    }
    if (!controller_->mesasComandas().isEmpty()) {
        corpo_->setCurrentIndex(1);
        return;
    }
    vazio_->setText(controller_->isComanda() ? QStringLiteral("Nenhuma comanda aberta.") : QStringLiteral("Nenhuma mesa cadastrada."));
    cadastrar_->setVisible(!controller_->isComanda());
    corpo_->setCurrentIndex(2);
}

// Used when coming back from another screen and after a failed opening. A standard exception ends
// here in a dialog, so callers go on with their next step, such as taking the focus back.
void MesasComandasPage::carregar() {
    try {
        controller_->load();
    } catch (const std::exception& e) {
        ErrorDialog::show(this, e);
    }
}

void MesasComandasPage::abrirMenuLateral(bool aberto) {
    if (!aberto) {
        menuLateral_->hide();
        // Returns the keys to the page, so that typing reaches the search again.
        setFocus();
        return;
    }
    const int largura = std::min(320, width());
    // No layout places the menu, so its geometry is worked out at each opening. A page 1280 wide
    // gives a menu 320 wide starting at 960; one only 250 wide is covered from 0 to its full
    // width.
    menuLateral_->setGeometry(width() - largura, 0, largura, height());
    // Lifts the menu above its sibling widgets, which would otherwise be able to cover it.
    menuLateral_->raise();
    menuLateral_->show();
}

bool MesasComandasPage::eventFilter(QObject* watched, QEvent* event) {
    // The field gives the keys back to the page's listener as soon as it loses the focus.
    if (watched == busca_ && event->type() == QEvent::FocusOut) setFocus();
    // The event is only observed: the base class decides, so the field still handles its own loss
    // of focus.
    return QWidget::eventFilter(watched, event);
}

// Lets the page act as the search field while that field has no focus. The keys 1, 2 and Enter
// build "12" and call buscar("12"), which is also how a scanner that types its digits works.
void MesasComandasPage::keyPressEvent(QKeyEvent* event) {
    // A QLineEdit passes on keys it does not consume, Enter among them. Without this test an Enter
    // in the field would search twice, once through returnPressed and once here.
    if (busca_->hasFocus()) return QWidget::keyPressEvent(event);
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        buscar(busca_->text());
        return;
    }
    if (event->key() == Qt::Key_Backspace) {
        // Takes off the last character, so "123" becomes "12".
        if (!busca_->text().trimmed().isEmpty()) busca_->setText(busca_->text().chopped(1));
        return;
    }
    const QString texto = event->text();
    // Function keys bring no text and Escape or Tab a control character; these fail the test and
    // go on to the base class.
    if (!texto.isEmpty() && texto.at(0).isPrint()) {
        busca_->setText(busca_->text() + texto);
        return;
    }
    QWidget::keyPressEvent(event);
}

// Depends on nothing but the text, so it can be called without a page.
QString MesasComandasPage::identificadorDaBusca(const QString& texto) {
    // A short number such as "12" is no 13-digit code and is returned unchanged. For a valid one,
    // the second argument tells the converter whether the code begins with 3.
    if (BarcodeUtils::isValidEAN13(texto))
        return BarcodeUtils::converterEAN13ToNumeroComanda(texto, texto.startsWith(QLatin1Char('3')));
    return texto;
}

// The text is taken by value because the coroutine is suspended while the sale opens, and a
// reference to the caller's string could be dead by then. Callers drop the returned task: it
// starts at once and runs on by itself.
QCoro::Task<> MesasComandasPage::buscar(QString texto) {
    // Enter on an empty search does nothing, not even a message.
    if (texto.trimmed().isEmpty()) co_return;
    QPointer<MesasComandasPage> self(this);
    const QString identificador = identificadorDaBusca(texto);
    // Filled in by the lambda below through a reference; it lives in this coroutine's frame, which
    // stays until the wait has ended.
    MesasComandasController::Abertura aberta;
    std::exception_ptr falha;
    QCoro::Task<> abrindo = LoadingDialog::whileAwaiting(
        this, QStringLiteral("Carregando atendimento..."), [&](LoadingDialogController&) -> QCoro::Task<> {
            QCoro::Task<MesasComandasController::Abertura> abertura = controller_->abrirAtendimento(identificador);
            aberta = co_await std::move(abertura);
        });
    try {
        co_await std::move(abrindo);
    } catch (...) {
        // Kept rather than handled here, because the page has to be tested first.
        falha = std::current_exception();
    }
    if (!self) co_return;
    if (falha) {
        // Read again before the message, so the cards behind the dialog are up to date. The text
        // stays in the field, as it is cleared only after a successful opening.
        carregar();
        ErrorDialog::show(this, falha);
        co_return;
    }
    busca_->clear();
    // The status travels as its number, for instance 2 for ocupada, because the route's arguments
    // are a QVariantMap; an absent status stays absent.
    QCoro::Task<> pdv = abrirNoPdv(aberta.venda, aberta.status ? std::optional<int>(int(*aberta.status)) : std::nullopt);
    co_await std::move(pdv);
}

// Owns the sale for the length of the visit: its shared pointer is a parameter by value, kept by
// the suspended coroutine until the counter closes.
QCoro::Task<> MesasComandasPage::abrirNoPdv(std::shared_ptr<VendaStore> venda, std::optional<int> status) {
    QPointer<MesasComandasPage> self(this);
    QVariantMap argumentos{{QStringLiteral("tipoVenda"), static_cast<int>(EnumTipoVenda::atendimento)},
                           {QStringLiteral("venda"), QVariant::fromValue(venda)}};
    // Without a status the key is left out altogether, as happens for a newly created loose
    // service.
    if (status) argumentos.insert(QStringLiteral("statusMesaComanda"), *status);
    const RouteResult aberta = Modular::instance().pushNamed(route().module(QStringLiteral("pdv")).to(), argumentos);
    co_await aberta;
    // Only after the counter has given its result, since the counter works on this very sale. It
    // does not depend on the page, so the sale is disposed even if the page is gone.
    venda->dispose();
    if (self) {
        self->carregar();
        self->setFocus();
    }
}

// Asks for the identifier, creates the service under a loading dialog and opens it at the counter.
// The cards on screen are passed to the dialog.
QCoro::Task<> MesasComandasPage::novoAtendimentoAvulso() {
    QPointer<MesasComandasPage> self(this);
    QCoro::Task<QString> dialogo = AtendimentoAvulsoDialog::show(this, controller_->mesasComandas(), std::nullopt);
    const QString identificador = co_await std::move(dialogo);
    // A blank answer creates nothing and leaves the side menu open.
    if (!self || identificador.trimmed().isEmpty()) co_return;
    std::shared_ptr<VendaStore> venda;
    std::exception_ptr falha;
    QCoro::Task<> criando = LoadingDialog::whileAwaiting(
        this, QStringLiteral("Criando atendimento..."), [&](LoadingDialogController&) -> QCoro::Task<> {
            QCoro::Task<std::shared_ptr<VendaStore>> criacao = controller_->criarAtendimentoAvulso(identificador);
            venda = co_await std::move(criacao);
        });
    try {
        co_await std::move(criando);
    } catch (...) {
        falha = std::current_exception();
    }
    // Three ways out share this block. A sale created after the page has gone is disposed here, as
    // abrirNoPdv will not get it; a failure is shown if the page is still there; an empty result
    // ends quietly.
    if (!self || falha || !venda) {
        if (venda) venda->dispose();
        if (self && falha) ErrorDialog::show(this, falha);
        co_return;
    }
    // Closed only once the service exists, so after a failure the menu is still open for another
    // try.
    abrirMenuLateral(false);
    QCoro::Task<> pdv = abrirNoPdv(venda, std::nullopt);
    co_await std::move(pdv);
}

// Opens the finishing screen declared by this feature's module, and reads the list again on return
// because services may have been finished there.
QCoro::Task<> MesasComandasPage::finalizarAtendimentos() {
    QPointer<MesasComandasPage> self(this);
    abrirMenuLateral(false);
    const RouteResult pagina = Modular::instance().pushNamed(QStringLiteral("/mesas_comandas/finalizar_comandas"));
    co_await pagina;
    if (self) self->carregar();
}

// Offered by the empty notice in table mode. The abrirCadastro argument goes to the settings
// screen, and the reload on return brings in tables registered there.
QCoro::Task<> MesasComandasPage::cadastrarMesas() {
    QPointer<MesasComandasPage> self(this);
    const RouteResult pagina = Modular::instance().pushNamed(QStringLiteral("/configuracoes/mesas_comandas_config/mesa_config/"),
                                                             {{QStringLiteral("abrirCadastro"), true}});
    co_await pagina;
    if (self) self->carregar();
}

// Builds the menu from the card's state at the moment of the click. A free, unblocked table offers
// only Bloquear and a blocked one without a service only Desbloquear; a service in closing offers
// reopening and printing, any other service closing and printing.
void MesasComandasPage::mostrarMenuDoCard(std::shared_ptr<MesaComandaStore> card, QPoint global) {
    auto* menu = new QMenu(this);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    const auto entrada = [&](const QString& texto, int acao, const QString& chave = QString()) {
        QAction* a = menu->addAction(texto);
        if (!chave.isEmpty()) a->setObjectName(chave);
        // The lambda copies the card's shared pointer, so the store outlives a reload of the list
        // while the menu is open.
        connect(a, &QAction::triggered, this, [this, card, acao] { executarNoCard(card, acao); });
    };
    const std::shared_ptr<VendaAtendimentoStore> atendimento = card->atendimento();
    // A table with a service cannot be blocked from here; the unblock entry below does not look at
    // the service.
    if (controller_->isMesa() && card->mesa() && !atendimento && !card->mesa()->bloqueada())
        entrada(QStringLiteral("Bloquear"), kBloquear);
    if (controller_->isMesa() && card->mesa() && card->mesa()->bloqueada()) entrada(QStringLiteral("Desbloquear"), kDesbloquear);
    if (atendimento && atendimento->emFechamento()) entrada(QStringLiteral("Reabrir conta"), kReabrir);
    if (atendimento && !atendimento->emFechamento()) entrada(QStringLiteral("Fechar conta"), kFechar, QStringLiteral("Btn fechar conta"));
    if (atendimento) entrada(QStringLiteral("Imprimir ") + QStringLiteral("Conferência").toLower(), kImprimir);
    if (menu->isEmpty()) {
        // A menu that was never shown never closes, so WA_DeleteOnClose would not free it.
        menu->deleteLater();
        return;
    }
    // Returns at once, unlike exec(); the choice arrives later through the triggered signal.
    menu->popup(global);
}

// Static and with its arguments by value, because it is called later through a stored closure,
// when the page may be gone. A page that is gone answers false, so the order is not withdrawn
// without the operator's word.
QCoro::Task<bool> MesasComandasPage::perguntarExclusaoOrdem(QPointer<MesasComandasPage> self,
                                                           std::shared_ptr<MesaComandaStore> card) {
    if (!self) co_return false;
    // The spinner gives way to the question.
    card->setLoading(false);
    ConfirmDialogOptions opcoes;
    opcoes.textConfirmButton = QStringLiteral("Excluir");
    QCoro::Task<bool> pergunta = ConfirmDialog::confirm(
        self, QStringLiteral("Excluir ordem de pagamento"),
        QStringLiteral("O atendimento possui uma ordem de pagamento pendente. Deseja excluir a ordem de pagamento?"), opcoes);
    const bool excluir = co_await std::move(pergunta);
    // Work goes on after a yes, so the spinner returns. After the wait only the card is used,
    // which its shared pointer keeps alive.
    if (excluir) card->setLoading(true);
    co_return excluir;
}

// Runs one menu choice on a card. Blocking and printing do their work inside the switch; closing
// and reopening only collect answers there, and the common step after the switch carries them out.
// Standard exceptions end in one dialog, and the spinner is turned off at the end.
QCoro::Task<> MesasComandasPage::executarNoCard(std::shared_ptr<MesaComandaStore> card, int acao) {
    QPointer<MesasComandasPage> self(this);
    // The card's spinner stands for the work, not for the operator's questions before it.
    if (acao != kFechar && acao != kReabrir) card->setLoading(true);
    // The bill's answers, once asked: its service then runs off this thread.
    std::optional<MesasComandasController::Respostas> conta;
    try {
        switch (acao) {
        case kBloquear:
        case kDesbloquear: {
            QCoro::Task<std::shared_ptr<MesaConfigStore>> gravacao =
                acao == kBloquear ? controller_->bloquearMesa(card) : controller_->desbloquearMesa(card);
            const std::shared_ptr<MesaConfigStore> mesa = co_await std::move(gravacao);
            if (!self) co_return;
            // The store the controller answers replaces the card's table first, so the display
            // update that follows works from the new one.
            card->setMesa(mesa);
            card->atualizarDisplay();
            break;
        }
        case kFechar: {
            // The questions come first: the service then runs without waiting on the operator.
            ConfirmDialogOptions opcoes;
            opcoes.textConfirmButton = QStringLiteral("Fechar conta");
            QCoro::Task<bool> pergunta = ConfirmDialog::confirm(
                this, QStringLiteral("Fechar conta"),
                QStringLiteral("Enquanto o atendimento estiver fechado, nenhum item poderá ser inserido."), opcoes);
            // A refusal does not end the action: it skips the POS question and goes to the
            // controller as fecharConta false.
            const bool fechar = co_await std::move(pergunta);
            if (!self) co_return;
            std::optional<OrdemPagamentoConfigPosDto> escolhido;
            // Empty when the operator refused, when there is no terminal service or when no POS is
            // configured; the POS question is then skipped and no terminal is chosen.
            const QList<OrdemPagamentoConfigPosDto> lista = fechar && terminais_ ? terminais_->getAll() : QList<OrdemPagamentoConfigPosDto>();
            if (!lista.isEmpty()) {
                QList<SelecionarAplicativoPosVinculadoDialog::Opcao> opcoesPos;
                // Added in the order of lista, since the dialog answers with a position and not
                // with an id.
                for (const OrdemPagamentoConfigPosDto& pos : lista) opcoesPos << SelecionarAplicativoPosVinculadoDialog::Opcao{pos.nome, pos.base.id};
                QCoro::Task<std::optional<int>> dialogo = SelecionarAplicativoPosVinculadoDialog::show(
                    this, opcoesPos, QStringLiteral("Ordem de Pagamento"), QStringLiteral("Selecione o POS que realizará a cobrança:"), true);
                const std::optional<int> indice = co_await std::move(dialogo);
                if (!self) co_return;
                // Tested before the range, as this answer is no position in the list. It becomes a
                // terminal marked IGNORAR, which the controller can tell from no choice at all.
                if (indice == SelecionarAplicativoPosVinculadoDialog::kIgnorar)
                    escolhido = OrdemPagamentoConfigPosDto{.base = {.id = QStringLiteral("IGNORAR")}, .idPos = 0, .nome = QStringLiteral("IGNORAR"), .serial = QStringLiteral("IGNORAR")};
                else if (indice && *indice >= 0 && *indice < lista.size())
                    escolhido = lista[*indice];
            }
            // Having a value here is what makes the common step after the switch run.
            conta.emplace();
            conta->fecharConta = fechar;
            conta->pos = escolhido;
            break;
        }
        case kReabrir: {
            ConfirmDialogOptions opcoes;
            opcoes.textConfirmButton = QStringLiteral("Reabrir conta");
            QCoro::Task<bool> pergunta = ConfirmDialog::confirm(this, QStringLiteral("Reabrir conta"),
                                                                QStringLiteral("A conta está em fechamento. Deseja reabrir a conta?"), opcoes);
            const bool reabrir = co_await std::move(pergunta);
            if (!self) co_return;
            conta.emplace();
            // A refusal is passed on as false too, rather than ending the action here.
            conta->reabrirConta = reabrir;
            // Asked only once the card is in step with the centralised base and the sale
            // holds an order waiting on a POS.
            conta->excluirOrdemPagamento = [self, card] { return perguntarExclusaoOrdem(self, card); };
            break;
        }
        case kImprimir: {
            // Each turn is one attempt to print. The loop ends when no failure was reported, when
            // the operator declines another try or when the page is gone.
            for (;;) {
                std::exception_ptr falhaImpressao;
                controller_->imprimirConferencia(
                    card->atendimento(),
                    [&falhaImpressao](const std::exception&) {
                        // Stored for after the call: the question to the operator has to be
                        // awaited, and this callback is a plain function that must return at once.
                        falhaImpressao = std::current_exception();
                        return false;
                    },
                    [self] { return !self.isNull(); });
                if (!falhaImpressao) break;
                QCoro::Task<bool> retry = PrinterErrorDialog::askToRetry(this, falhaImpressao);
                const bool novamente = co_await std::move(retry);
                // The page is tested first, because another turn would use its controller.
                if (!self || !novamente) break;
            }
            break;
        }
        }
        // Empty for blocking, unblocking and printing, which are already done by now.
        if (conta) {
            card->setLoading(true);
            QCoro::Task<std::shared_ptr<VendaAtendimentoStore>> gravacao =
                acao == kFechar ? controller_->fecharConta(card, *conta) : controller_->reabrirConta(card, *conta);
            const std::shared_ptr<VendaAtendimentoStore> sessao = co_await std::move(gravacao);
            if (!self) co_return;
            // The card takes the service as the controller left it, so the next menu offers
            // reopening or closing to match.
            card->setAtendimento(sessao);
        }
    } catch (const std::exception& e) {
        // The card keeps the table and service it had, since they are replaced only after the
        // controller has succeeded.
        if (self) ErrorDialog::show(this, e);
    }
    // Reached after success and after a reported error alike, so a failed action does not leave
    // the card spinning.
    card->setLoading(false);
}
