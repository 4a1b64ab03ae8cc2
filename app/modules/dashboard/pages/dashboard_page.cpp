/*
 * Builds the home screen's widgets once, in the constructor, then keeps them current by applying
 * state again. Signals from the application, the dashboard controller and the cloud store lead to
 * the apply functions, which set visibility, texts and icons, and the sync icon and card are
 * rebuilt there. Showing the page starts a load through the manager, and hiding it makes the
 * manager forget a load in progress. Dialogs, checks and downloads are coroutines started without
 * waiting for their task. The page may be destroyed while one is suspended, so they hold a
 * QPointer to it and test that before touching members again.
 */
#include "app/modules/dashboard/pages/dashboard_page.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QResizeEvent>
#include <QScrollArea>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>

#include "app/app_controller.h"
#include "app/modules/administrativo/base_centralizada/components/status_sincronizacao_cloud.h"
#include "app/modules/administrativo/config_dispositivo/components/aviso_armazenamento_status_card.h"
#include "app/modules/dashboard/components/aviso_config_nfce_pendente.h"
#include "app/modules/dashboard/components/dashboard_alertas.h"
#include "app/modules/dashboard/components/dashboard_cards.h"
#include "app/modules/dashboard/components/dorvak_card.h"
#include "app/modules/dashboard/components/grid_modulos.h"
#include "app/modules/dashboard/components/hide_valores_icon.h"
#include "app/modules/dashboard/controllers/dashboard_alertas_controller.h"
#include "app/modules/dashboard/controllers/dashboard_controller.h"
#include "app/modules/dashboard/controllers/dashboard_manager.h"
#include "app/modules/dashboard/dialogs/dashboard_dialogs.h"
#include "app/modules/release_notes/components/release_note_widget.h"
#include "app/shared/components/dialogs/atualizacao_disponivel_dialog.h"
#include "app/shared/components/dialogs/off_ui_thread.h"
#include "app/shared/components/dialogs/error_dialog.h"
#include "app/shared/components/icons/app_icons.h"
#include "app/shared/components/navigation/navigator.h"
#include "app/shared/components/theme/app_theme.h"
#include "app/shared/components/widgets/scroll_area.h"
#include "app/shared/plugins/auto_update_plugin.h"
#include "app/shared/router/modular.h"
#include "app/shared/router/routing.h"
#include "app/shared/time/app_timer.h"
#include "app/shared/utils/logger.h"

namespace dashboard_page {

// The colours and padding come from the style sheet that applyCustomizacao sets on the bar, which
// matches the tool buttons inside it. The parent owns the button; the caller still has to add it
// to a layout.
QToolButton* botaoBarra(QWidget* parent, const QString& nome) {
    auto* botao = new QToolButton(parent);
    botao->setObjectName(nome);
    botao->setAutoRaise(true);
    botao->setCursor(Qt::PointingHandCursor);
    botao->setIconSize(QSize(24, 24));
    return botao;
}

// A piece in a slot of its own, `topo` below the piece above: the slot follows the operator's
// role, the piece its own state.
QWidget* slotDe(QWidget* peca, int topo) {
    // The slot has no parent until the caller adds it to the body's layout, and the piece becomes
    // its direct child. applyOperador relies on that: it reaches the slot through the piece's
    // parentWidget(), so a further widget between the two would make it hide the wrong one.
    auto* slot = new QWidget;
    auto* coluna = new QVBoxLayout(slot);
    coluna->setContentsMargins(0, topo, 0, 0);
    coluna->addWidget(peca);
    return slot;
}

// Parameters, not captures: the flow may outlive the piece that holds the callback.
QCoro::Task<> abrirPeloManager(QPointer<DashboardManager> manager, QString caminho, QVariantMap argumentos) {
    // The pointer is null once the manager has been destroyed, and the task then ends without
    // opening a route.
    if (!manager) co_return;
    QCoro::Task<> aberta = manager->toRoute(std::move(caminho), std::move(argumentos));
    co_await std::move(aberta);
}

}  // namespace dashboard_page

// d_.manager must not be null, as it is dereferenced from the first lines on. title_ takes topBar_
// as its parent in the initialiser list, which works because topBar_ is declared before it in the
// class. The widgets that the apply functions use without a null test must all exist before the
// three calls at the end.
DashboardPage::DashboardPage(AppController& app, Dependencias dependencias, QWidget* parent)
    : QWidget(parent), app_(app), d_(std::move(dependencias)), topBar_(new QWidget(this)), title_(new QLabel(topBar_)) {
    setObjectName(QStringLiteral("DashboardPage"));
    DashboardController& controller = d_.manager->controller();
    topBar_->setObjectName(QStringLiteral("DashboardTopBar"));
    topBar_->setAttribute(Qt::WA_StyledBackground);
    topBar_->setFixedHeight(56);
    barRow_ = new QHBoxLayout(topBar_);
    title_->setObjectName(QStringLiteral("DashboardTitle"));
    // The stretch gives the title the spare width, which pushes the buttons to the right end of
    // the bar.
    barRow_->addWidget(title_, 1);
    atualizacaoTexto_ = dashboard_page::botaoBarra(topBar_, QStringLiteral("BtnAtualizacaoDisponivel"));
    atualizacaoTexto_->setText(QStringLiteral("ATUALIZAÇÃO DISPONÍVEL"));
    atualizacaoIcone_ = dashboard_page::botaoBarra(topBar_, QStringLiteral("BtnAtualizacaoDisponivelIcone"));
    atualizacaoIcone_->setToolTip(QStringLiteral("Atualização disponível"));
    // Two forms of one control with the same action. Both start hidden, and applyUpdateControl
    // later shows one at most, by the window's shape and whether an update is available.
    for (QToolButton* botao : {atualizacaoTexto_, atualizacaoIcone_}) {
        barRow_->addWidget(botao);
        botao->hide();
        connect(botao, &QToolButton::clicked, this, [this] { update(); });
    }
    hideValores_ = new HideValoresIcon(app_, d_.manager->controllerPtr(), topBar_);
    barRow_->addWidget(hideValores_);
    sincronizacao_ = dashboard_page::botaoBarra(topBar_, QStringLiteral("BtnSincronizacao"));
    sincronizacao_->setToolTip(QStringLiteral("Sincronização"));
    sincronizacao_->setFixedSize(40, 40);
    // Constructing the layout with the button as parent installs it there, and applySincronizacao
    // puts the status icon into it. The 8 margins on each side of a 40 button leave 24 for the
    // icon.
    new QHBoxLayout(sincronizacao_);
    sincronizacao_->layout()->setContentsMargins(8, 8, 8, 8);
    barRow_->addWidget(sincronizacao_);
    connect(sincronizacao_, &QToolButton::clicked, this, [this] { onPressedSincronizacao(); });

    logoutStrip_ = new QWidget(this);
    logoutStrip_->setFixedHeight(48);
    logoutRow_ = new QHBoxLayout(logoutStrip_);
    logout_ = new QToolButton(logoutStrip_);
    logout_->setObjectName(QStringLiteral("BtnLogoutApp"));
    logout_->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    logout_->setAutoRaise(true);
    logout_->setCursor(Qt::PointingHandCursor);
    logout_->setToolTip(QStringLiteral("Sair"));
    logout_->setIcon(QIcon(AppIcons::logout(22, AppTheme::current().colors().primary)));
    logout_->setIconSize(QSize(22, 22));
    logout_->setStyleSheet(QStringLiteral("QToolButton { border: none; border-radius: 8px; padding: 4px 8px; color: %1; "
                                          "font-size: 15px; } QToolButton:hover, QToolButton:focus { background: #e6e8eb; }")
                               .arg(AppTheme::current().colors().font.name()));
    logoutRow_->addWidget(logout_);
    logoutRow_->addStretch(1);
    connect(logout_, &QToolButton::clicked, this, &DashboardPage::logout);

    auto* body = new QWidget;
    bodyRow_ = new QVBoxLayout(body);
    bodyRow_->setSpacing(0);
    // A controller in here may be null. Its piece is then not built and the member pointer stays
    // null, which is why the apply functions test these pointers before use.
    const DashboardManager::Controllers& c = d_.manager->controllers();
    // A screen opened from a piece of the home screen reads every figure again once it closes.
    const DashboardAbrirRota abrirRota = [m = QPointer<DashboardManager>(d_.manager.get())](
                                             const QString& caminho, const QVariantMap& argumentos) -> QCoro::Task<> {
        // The lambda is a plain function, not a coroutine: it hands its arguments on by value, so
        // the references it received need not outlive the call.
        return dashboard_page::abrirPeloManager(m, caminho, argumentos);
    };
    // These three controllers are required together. contaDigitalCardController is left out of the
    // condition, so the cards are built with or without it.
    if (c.totalVendasHojeCardController && c.totaisCaixaAtualCardController && c.totalAReceberCardController) {
        cards_ = new DashboardCards({c.contaDigitalCardController, c.totalVendasHojeCardController,
                                     c.totaisCaixaAtualCardController, c.totalAReceberCardController},
                                    app_, abrirRota);
        bodyRow_->addWidget(dashboard_page::slotDe(cards_, 0));
    }
    // Whoever is at the device: a full disk stops every sale, not only a manager's.
    avisoArmazenamento_ = new AvisoArmazenamentoStatusCard([c = d_.manager->controllerPtr()] { c->fecharAvisoArmazenamento(); });
    // Added without a slot of its own, because no role decides on it: applyController sets its
    // visibility directly.
    bodyRow_->addWidget(avisoArmazenamento_);
    // Only the empty frame is made here. applySincronizacao fills the column with a fresh card or
    // leaves it empty and hides the slot, so the 15 above the card vanishes along with it.
    sincronizacaoSlot_ = new QWidget;
    sincronizacaoColumn_ = new QVBoxLayout(sincronizacaoSlot_);
    sincronizacaoColumn_->setContentsMargins(0, 15, 0, 0);
    bodyRow_->addWidget(sincronizacaoSlot_);
    auto* grid = new GridModulos(app_, d_.mesasComandas, d_.autoatendimento);
    bodyRow_->addSpacing(15);
    bodyRow_->addWidget(grid);
    if (c.dorvakCardController) {
        dorvakCard_ = new DorvakCard(c.dorvakCardController, app_);
        bodyRow_->addWidget(dashboard_page::slotDe(dorvakCard_, 15));
    }
    if (c.avisoConfigNFCePendenteController) {
        avisoConfigNFCePendente_ = new AvisoConfigNFCePendente(c.avisoConfigNFCePendenteController, abrirRota);
        bodyRow_->addWidget(dashboard_page::slotDe(avisoConfigNFCePendente_, 15));
    }
    if (d_.manager->dashboardAlertasController()) {
        // The slot answers to the operator; the panel inside it hides itself while it has nothing to tell.
        alertas_ = new DashboardAlertas(d_.manager->dashboardAlertasController(), abrirRota);
        alertasSlot_ = dashboard_page::slotDe(alertas_, 15);
        bodyRow_->addWidget(alertasSlot_);
    }
    // Takes the height left over, so that the pieces stay together at the top when the window is
    // taller than they are.
    bodyRow_->addStretch(1);
    QScrollArea* scroll = newScrollArea(body);
    scroll->setObjectName(QStringLiteral("DashboardScroll"));

    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(0);
    outer->addWidget(topBar_);
    outer->addWidget(logoutStrip_);
    // The scroll area gets the remaining height; the bar and the logout strip keep their fixed
    // heights and do not scroll with the body.
    outer->addWidget(scroll, 1);

    // The signals report later changes only, so the three direct calls below put the present state
    // on the screen. applyController also covers the update control and the sync pieces, which
    // therefore need no call of their own.
    connect(&app_, &AppController::operadorChanged, this, &DashboardPage::applyOperador);
    connect(&app_, &AppController::customizacaoAppChanged, this, &DashboardPage::applyCustomizacao);
    connect(&controller, &DashboardController::changed, this, &DashboardPage::applyController);
    connect(&app_.baseCentralizada(), &BaseCentralizadaStore::statusChanged, this, &DashboardPage::applySincronizacao);
    connect(&app_.baseCentralizada(), &BaseCentralizadaStore::ativadaChanged, this, &DashboardPage::applySincronizacao);
    applyOperador();
    applyCustomizacao();
    applyController();
}

DashboardPage::~DashboardPage() = default;

void DashboardPage::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    // The bar's row and the body's column stand centred, at most 800 wide, 16 in from their edges.
    const int side = std::max(0, (width() - kColumnWidth) / 2) + 16;
    // At a width of 1200, side is (1200 - 800) / 2 + 16 = 216, which leaves 768 for the content;
    // at 600 the difference is negative, max() turns it into 0 and side is 16. As side is never
    // below 16, the logout row's left margin, 12 less, stays at 4 or more.
    barRow_->setContentsMargins(side, 0, side, 0);
    // The logout icon stands on the cards' edge: its button's padding reaches out to the left.
    logoutRow_->setContentsMargins(side - kRecuoIconeLogout, 0, side, 0);
    bodyRow_->setContentsMargins(side, 15, side, 35);
    // The choice between text and icon depends on the window's width and height, so each resize
    // makes it again.
    applyUpdateControl();
}

void DashboardPage::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // A window brought back from the task bar is no return to the home screen.
    if (event->spontaneous()) return;
    // The old value is kept before the flag is set, since both the load and the timer below need
    // to know whether this is the first showing.
    const bool primeira = !iniciada_;
    iniciada_ = true;
    // The load starts at once and is not awaited. The minimum-version check hangs on its end, not
    // on the timer, so it may come before or after the other start-up checks.
    carregar(primeira);
    if (primeira) AppTimer::singleShot(kAtrasoVerificacoesMs, this, [this] { verificacoesIniciais(); });
}

void DashboardPage::hideEvent(QHideEvent* event) {
    QWidget::hideEvent(event);
    // Another screen stands over the home screen and may change what it shows: the load on the
    // way back reads afresh rather than joining one begun before.
    if (!event->spontaneous()) d_.manager->esquecerCargaEmCurso();
}

// The failure is carried out of the catch block so that the counter goes down on success and
// failure alike; otherwise carregando() would stay true after a failed load.
QCoro::Task<> DashboardPage::carregar(bool primeira) {
    QPointer<DashboardPage> self(this);
    std::exception_ptr falha;
    // A counter rather than a flag, because loads can overlap: leaving the screen and coming back
    // while the first load still runs makes it 2, and carregando() turns false only when both have
    // ended.
    ++carregamentos_;
    try {
        QCoro::Task<> load = d_.manager->load();
        co_await std::move(load);
    } catch (...) {
        falha = std::current_exception();
    }
    // The page may have been destroyed during the wait, and its counter with it.
    if (self) --carregamentos_;
    // A failed load is logged; the minimum version is checked only after a load that ended
    // well, as it reads what the load found.
    if (falha) {
        // registrarFalha is called on the class, so the failure is logged even when the page no
        // longer exists.
        DashboardController::registrarFalha(falha);
        co_return;
    }
    if (self && primeira) {
        QCoro::Task<> versao = self->verificaVersaoMinima();
        co_await std::move(versao);
    }
}

QCoro::Task<> DashboardPage::verificacoesIniciais() {
    // Each check runs on its own; their dialogs may stand one over another.
    verificarContingencia();
    verificarNovidadesVersao();
    verificarValidadeCertificado();
    verificarNovoCertificado();
    co_return;
}

// Counts of 0 and 1 pass in silence; from 2 days on the dialog shows the number. A failure here is
// logged and not shown to the operator.
QCoro::Task<> DashboardPage::verificarContingencia() {
    QPointer<DashboardPage> self(this);
    try {
        const int dias = app_.verificarContingencia();
        if (dias <= 1) co_return;
        QCoro::Task<> aviso = AvisoDiasEmContingenciaDialog::show(
            this, d_.manager->controllerPtr(),
            QStringLiteral("A emissão da NFC-e está em contingência offline a %1 dias.").arg(dias));
        co_await std::move(aviso);
    } catch (...) {
        DashboardController::registrarFalha(std::current_exception());
    }
}

void DashboardPage::verificarNovidadesVersao() { ReleaseNoteWidget::showOncePerVersion(this, app_); }

// The check reports through an exception: a normal return means there is nothing to tell, and a
// std::exception brings the text for the dialog. That text is copied out because co_await is not
// allowed inside a catch handler and the exception may not outlive it.
QCoro::Task<> DashboardPage::verificarValidadeCertificado() {
    QString mensagem;
    try {
        app_.verificaValidadeCertificado();
        co_return;
    } catch (const std::exception& e) {
        mensagem = ErrorDialog::textOf(e);
    }
    QCoro::Task<> aviso = CertificadoVencidoDialog::show(this, mensagem);
    co_await std::move(aviso);
}

QCoro::Task<> DashboardPage::verificarNovoCertificado() {
    QPointer<DashboardPage> self(this);
    std::exception_ptr falha;
    try {
        QCoro::Task<bool> consulta = d_.manager->controller().temNovoCertificadoDigitalDisponivel();
        const bool novo = co_await std::move(consulta);
        // self has to be tested first: after the wait, d_ may be read only if the page still
        // exists. The dialog is also left out when the page was built without a certificate
        // controller.
        if (!self || !novo || !d_.certificado) co_return;
        QCoro::Task<> dialogo = CertificadoDigitalDisponivelDialog::show(this, d_.certificado, app_);
        co_await std::move(dialogo);
    } catch (...) {
        falha = std::current_exception();
    }
    // The error dialog needs the page as its parent, so a failure that arrives after the page is
    // gone is dropped.
    if (falha && self) ErrorDialog::show(self, falha);
}

QCoro::Task<> DashboardPage::verificaVersaoMinima() {
    QPointer<DashboardPage> self(this);
    std::exception_ptr falha;
    try {
        // hasToUpdate() reads what the load found, so carregar calls this function only after a
        // load that succeeded.
        if (!d_.manager->controller().hasToUpdate()) co_return;
        // Captures the guarded pointer instead of this, because the dialog keeps the callback and
        // may run it later. The answer the dialog returns is not used.
        std::function<QCoro::Task<>()> atualizar = [self] { return redirecionaParaStore(self); };
        QCoro::Task<bool> dialogo = VersaoMinimaDialog::show(this, std::move(atualizar));
        co_await std::move(dialogo);
    } catch (...) {
        falha = std::current_exception();
    }
    if (falha && self) ErrorDialog::show(self, falha);
}

// Static, with the pointer as a parameter: the coroutine's frame holds its own copy, so it depends
// neither on the callback's lifetime nor on the page's. getUpdate shows its own failures, so a
// failed download still returns normally to the dialog.
QCoro::Task<> DashboardPage::redirecionaParaStore(QPointer<DashboardPage> self) {
    // The dialog stays underneath whatever the download's end.
    if (!self) co_return;
    QCoro::Task<> download = self->getUpdate();
    co_await std::move(download);
}

// Works in three steps: ask for the latest version off the user-interface thread, ask the
// operator, then download. Without the update plugin it does nothing, and a refusal ends it
// silently.
QCoro::Task<> DashboardPage::update() {
    QPointer<DashboardPage> self(this);
    if (!d_.autoUpdate) co_return;
    std::exception_ptr falha;
    try {
        // The query runs on another thread and must not reach into the page, so it gets the plugin
        // pointer and a shared string. The string stays alive as long as either side holds it, and
        // it is read here only after the query has ended.
        AutoUpdatePlugin* plugin = d_.autoUpdate;
        auto versao = std::make_shared<QString>();
        std::function<void()> consulta = [plugin, versao] { *versao = plugin->latestVersionAvailable(); };
        const std::exception_ptr falhaConsulta = co_await OffUiThread::outcomeOf(std::move(consulta));
        // outcomeOf hands the failure back as a value; throwing it again sends it down the same
        // path as the failures of the dialogs.
        if (falhaConsulta) std::rethrow_exception(falhaConsulta);
        if (!self) co_return;
        QCoro::Task<bool> pergunta = AtualizacaoDisponivelDialog::show(this, *versao);
        const bool atualizar = co_await std::move(pergunta);
        if (!self || !atualizar) co_return;
        QCoro::Task<> download = self->getUpdate();
        co_await std::move(download);
    } catch (...) {
        falha = std::current_exception();
    }
    if (falha && self) ErrorDialog::show(self, falha);
}

// Shared by the update button and the minimum-version dialog. The null test must come before the
// plugin is dereferenced for the download.
QCoro::Task<> DashboardPage::getUpdate() {
    QPointer<DashboardPage> self(this);
    if (!d_.autoUpdate) co_return;
    std::exception_ptr falha;
    try {
        QCoro::Task<> download = AtualizacaoDisponivelDialog::baixar(this, *d_.autoUpdate);
        co_await std::move(download);
    } catch (...) {
        falha = std::current_exception();
    }
    // This stands outside the catch block because co_await is not allowed in a handler. The result
    // of the error dialog is awaited here, so the callers go on only after it.
    if (falha && self) {
        RouteResult aviso = ErrorDialog::show(self, falha);
        co_await aviso;
    }
}

// Runs for both the bar's icon and the card. With the sync disabled, an administrator is taken to
// its settings page and others get an error; with any other status the status dialog opens. The
// choice goes by status(), while the icon and the card are drawn from displayStatusCloud().
QCoro::Task<> DashboardPage::onPressedSincronizacao() {
    QPointer<DashboardPage> self(this);
    try {
        if (app_.baseCentralizada().status() == EnumStatusCloud::desabilitado) {
            if (!app_.operadorAdmin()) {
                // Thrown only to reach the handler below, which shows it like a failure of the
                // route or the dialog.
                throw AppException(QStringLiteral("Apenas usuários administradores podem acessar o menu de sincronização."));
            }
            QCoro::Task<> abrir = d_.manager->toRoute(route().module(QStringLiteral("configuracoes")).page(QStringLiteral("base_centralizada")).to());
            co_await std::move(abrir);
            co_return;
        }
        QCoro::Task<> dialogo = StatusSincronizacaoCloudDialog::show(this, app_.baseCentralizada());
        co_await std::move(dialogo);
    } catch (...) {
        if (self) ErrorDialog::show(self, std::current_exception());
    }
}

// Sets role-dependent visibility only: administrators and managers get the cards, the alerts and
// the eye, administrators alone get the NFC-e notice, and the DorvakCard follows a rule of the
// manager's. It acts on the slots, never on the pieces inside, because a piece may hide itself and
// the two decisions must not overwrite each other.
void DashboardPage::applyOperador() {
    const std::optional<OperadorDto>& operador = app_.operador();
    logoutStrip_->setVisible(operador.has_value());
    logout_->setText(operador ? operador->nome : QString());
    const bool gestor = d_.manager->verificarAcessoOperador({EnumFuncaoOperador::admin, EnumFuncaoOperador::gerente});
    hideValores_->setPermitido(gestor);
    if (alertasSlot_) alertasSlot_->setVisible(gestor);
    // Each piece's slot answers to the operator; the piece inside shows while it has something.
    if (cards_) cards_->parentWidget()->setVisible(gestor);
    if (dorvakCard_) dorvakCard_->parentWidget()->setVisible(d_.manager->verificarAcessoDorvakCard());
    if (avisoConfigNFCePendente_)
        avisoConfigNFCePendente_->parentWidget()->setVisible(d_.manager->verificarAcessoOperador({EnumFuncaoOperador::admin}));
}

void DashboardPage::applyController() {
    const DashboardController& c = d_.manager->controller();
    if (cards_) {
        // A preference that was never set counts as false, so the amounts are shown.
        cards_->setValoresOcultos(c.hideValoresDashboard().value_or(false));
        cards_->setExibirContaDigital(c.exibirContaDigitalSaldoCard());
    }
    avisoArmazenamento_->setPorcentagemArmazenamento(c.valorPorcentagemArmazenamento());
    avisoArmazenamento_->setVisible(c.avisoVisivel());
    // Both depend on the controller too: one on whether an update is available, the other on
    // whether the operator has dismissed the disabled-sync card.
    applyUpdateControl();
    applySincronizacao();
}

void DashboardPage::applyUpdateControl() {
    const bool disponivel = d_.manager->controller().updateAvailable();
    // A window of 1024 by 768 gets the text button; 768 by 1024 gets the icon because it is not
    // landscape, and 495 by 400 gets it because the width must exceed the limit.
    const bool texto = width() > height() && width() > kLarguraTextoAtualizacao;
    atualizacaoTexto_->setVisible(disponivel && texto);
    atualizacaoIcone_->setVisible(disponivel && !texto);
}

void DashboardPage::applySincronizacao() {
    BaseCentralizadaStore& base = app_.baseCentralizada();
    const EnumStatusCloud status = base.displayStatusCloud();
    const QColor cor = AppTheme::current().colors().fontInSecondary;
    // The icon is drawn for one status: a change draws it again.
    for (StatusSincronizacaoCloudIcon* antigo : sincronizacao_->findChildren<StatusSincronizacaoCloudIcon*>(Qt::FindDirectChildrenOnly)) {
        // deleteLater() waits for the event loop, so the old icon is hidden first; it would
        // otherwise stand beside the new one until then.
        antigo->hide();
        antigo->deleteLater();
    }
    auto* icone = new StatusSincronizacaoCloudIcon(status, std::nullopt, cor, sincronizacao_);
    // Lets clicks pass through the icon to the button underneath, whose clicked signal opens the
    // sync action.
    icone->setAttribute(Qt::WA_TransparentForMouseEvents);
    sincronizacao_->layout()->addWidget(icone);

    const DashboardController& c = d_.manager->controller();
    // Only the disabled notice can be dismissed. An error or the read-only cloud mode shows the
    // card whatever was dismissed before, so a dismissed card comes back when the status turns to
    // an error.
    const bool desabilitado = !c.hideSincronizacaoDesabilitada() && status == EnumStatusCloud::desabilitado;
    const bool visivel = desabilitado || status == EnumStatusCloud::erro || app_.sincInfo().modoNuvemReadOnly();
    // Later, not now: the card's own close button may be what asked for this.
    while (QLayoutItem* item = sincronizacaoColumn_->takeAt(0)) {
        if (QWidget* antigo = item->widget()) {
            antigo->hide();
            antigo->deleteLater();
        }
        // takeAt() hands the layout item over to the caller. Deleting the item does not delete its
        // widget, which is why the widget is dealt with separately above.
        delete item;
    }
    sincronizacaoSlot_->setVisible(visivel);
    if (!visivel) return;
    StatusSincronizacaoCloudCard::Options options;
    options.status = status;
    options.mensagem = base.displayStatus();
    options.onTap = [this] { onPressedSincronizacao(); };
    // Only this case gets a close button. Its callback holds the controller itself rather than the
    // page, and the choice is kept there, where the condition above reads it.
    if (desabilitado) {
        auto* fechar = new QToolButton;
        fechar->setObjectName(QStringLiteral("Fechar card sincronizacao"));
        fechar->setAutoRaise(true);
        fechar->setToolTip(QStringLiteral("Fechar"));
        fechar->setIcon(QIcon(AppIcons::close(20, EnumStatusCloudHelper::getColor(status))));
        connect(fechar, &QToolButton::clicked, this, [c = d_.manager->controllerPtr()] { c->setHideSincronizacaoDesabilitada(); });
        options.trailing = fechar;
    }
    auto* card = new StatusSincronizacaoCloudCard(options);
    card->setObjectName(QStringLiteral("StatusSincronizacaoCloudCard"));
    sincronizacaoColumn_->addWidget(card);
}

void DashboardPage::logout() {
    // The operator leaves for good: whoever logs in next starts from the login page, and
    // nothing of this session (its permissions, its back history) stays behind.
    // The login page first: should it fail to open, the operator stays logged in on this
    // screen (nobody logged in counts as an administrator here), told why, and no failure
    // leaves the button's slot.
    try {
        Modular::instance().navigate(route().module(QStringLiteral("operador")).page(QStringLiteral("login")).to());
        app_.removerSessaoUsuario();
    } catch (...) {
        ErrorDialog::show(this, std::current_exception());
    }
}

// Runs at start and whenever the customisation changes. The style sheet finds the bar by its
// object name, so the name set in the constructor and the one here must stay the same.
void DashboardPage::applyCustomizacao() {
    const AppTheme::Colors& colors = AppTheme::current().colors();
    topBar_->setStyleSheet(QStringLiteral("QWidget#DashboardTopBar { background: %1; } QWidget#DashboardTopBar QToolButton "
                                          "{ color: %2; border: none; border-radius: 8px; padding: 4px 8px; font-weight: 500; }")
                               .arg(colors.secondary.name(), colors.fontInSecondary.name()));
    // The icon is drawn in a fixed colour that the style sheet cannot change, so a new theme
    // colour means drawing it again.
    atualizacaoIcone_->setIcon(QIcon(AppIcons::download(24, colors.fontInSecondary)));
    title_->setText(app_.customizacaoApp().appName);
    title_->setStyleSheet(
        QStringLiteral("color: %1; font-size: 18px; font-weight: 500;").arg(colors.fontInSecondary.name()));
}
