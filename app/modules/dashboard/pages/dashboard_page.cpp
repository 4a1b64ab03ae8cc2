#include "app/modules/dashboard/pages/dashboard_page.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QResizeEvent>
#include <QScrollArea>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>

#include "app/app_controller.h"
#include "app/modules/administrativo/config_dispositivo/components/aviso_armazenamento_status_card.h"
#include "app/modules/dashboard/components/dashboard_alertas.h"
#include "app/modules/dashboard/controllers/dashboard_alertas_controller.h"
#include "app/modules/dashboard/components/grid_modulos.h"
#include "app/shared/components/dialogs/error_dialog.h"
#include "app/shared/components/icons/app_icons.h"
#include "app/shared/components/theme/app_theme.h"
#include "app/shared/components/widgets/scroll_area.h"
#include "app/shared/router/modular.h"
#include "app/shared/router/routing.h"
#include "app/shared/utils/logger.h"

DashboardPage::DashboardPage(AppController& app, std::shared_ptr<IConfigMesasComandasService> mesasComandas,
                             GridModulos::Autoatendimento autoatendimento,
                             std::shared_ptr<DashboardAlertasController> alertas, QWidget* parent)
    : QWidget(parent), app_(app), topBar_(new QWidget(this)), title_(new QLabel(topBar_)) {
    setObjectName(QStringLiteral("DashboardPage"));
    topBar_->setObjectName(QStringLiteral("DashboardTopBar"));
    topBar_->setAttribute(Qt::WA_StyledBackground);
    topBar_->setFixedHeight(56);
    barRow_ = new QHBoxLayout(topBar_);
    title_->setObjectName(QStringLiteral("DashboardTitle"));
    barRow_->addWidget(title_, 1);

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
    if (alertas) {
        // Whoever is at the device: a full disk stops every sale, not only a manager's.
        avisoArmazenamento_ = new AvisoArmazenamentoStatusCard([c = alertas.get()] { c->fecharAvisoArmazenamento(); });
        bodyRow_->addWidget(avisoArmazenamento_);
        const auto mostrarAviso = [this, c = alertas.get()] {
            if (c->porcentagemArmazenamento()) avisoArmazenamento_->setPorcentagemArmazenamento(*c->porcentagemArmazenamento());
            avisoArmazenamento_->setVisible(c->exibirAvisoArmazenamento());
        };
        connect(alertas.get(), &DashboardAlertasController::changed, this, mostrarAviso);
        mostrarAviso();
    }
    bodyRow_->addWidget(new GridModulos(app_, std::move(mesasComandas), std::move(autoatendimento)));
    if (alertas) {
        // The slot answers to the operator; the panel inside it hides itself while it has nothing to tell.
        alertasSlot_ = new QWidget;
        auto* slotColumn = new QVBoxLayout(alertasSlot_);
        slotColumn->setContentsMargins(0, 15, 0, 0);
        alertas_ = new DashboardAlertas(std::move(alertas));
        slotColumn->addWidget(alertas_);
        bodyRow_->addWidget(alertasSlot_);
    }
    connect(&app_, &AppController::operadorChanged, this, &DashboardPage::applyOperador);
    applyOperador();
    bodyRow_->addStretch(1);
    QScrollArea* scroll = newScrollArea(body);
    scroll->setObjectName(QStringLiteral("DashboardScroll"));

    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(0);
    outer->addWidget(topBar_);
    outer->addWidget(logoutStrip_);
    outer->addWidget(scroll, 1);

    connect(&app_, &AppController::customizacaoAppChanged, this, &DashboardPage::applyCustomizacao);
    applyCustomizacao();
}

void DashboardPage::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    // The bar's row and the body's column stand centred, at most 800 wide, 16 in from their edges.
    const int side = std::max(0, (width() - kColumnWidth) / 2) + 16;
    barRow_->setContentsMargins(side, 0, side, 0);
    logoutRow_->setContentsMargins(side, 0, side, 0);
    bodyRow_->setContentsMargins(side, 15, side, 35);
}

void DashboardPage::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (alertas_) alertas_->carregar();
    // The home screen is where the background sync starts: after every login and on every
    // return here, also for a shop without operators, which never sees the login page.
    try {
        app_.verificarServicoSincronizacao();
    } catch (const std::exception& e) {
        Logger::saveLogFile(e);
    }
}

void DashboardPage::applyOperador() {
    const std::optional<OperadorDto>& operador = app_.operador();
    logoutStrip_->setVisible(operador.has_value());
    logout_->setText(operador ? operador->nome : QString());
    if (alertasSlot_)
        alertasSlot_->setVisible(!operador || operador->funcao == EnumFuncaoOperador::admin ||
                                 operador->funcao == EnumFuncaoOperador::gerente);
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

void DashboardPage::applyCustomizacao() {
    const AppTheme::Colors& colors = AppTheme::current().colors();
    topBar_->setStyleSheet(QStringLiteral("QWidget#DashboardTopBar { background: %1; }").arg(colors.secondary.name()));
    title_->setText(app_.customizacaoApp().appName);
    title_->setStyleSheet(
        QStringLiteral("color: %1; font-size: 18px; font-weight: 500;").arg(colors.fontInSecondary.name()));
}
