#include "app/modules/dashboard/components/dashboard_alertas.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QToolButton>
#include <QVBoxLayout>

#include "app/modules/dashboard/components/expansion_tile_default.h"
#include "app/modules/dashboard/controllers/dashboard_alertas_controller.h"
#include "app/shared/components/icons/app_icons.h"
#include "app/shared/components/theme/app_theme.h"
#include "app/shared/router/modular.h"
#include "app/shared/router/routing.h"
#include "app/shared/utils/logger.h"
#include "app/shared/utils/perform_action.h"

DashboardAlertas::DashboardAlertas(std::shared_ptr<DashboardAlertasController> controller, QWidget* parent)
    : QFrame(parent), controller_(std::move(controller)) {
    setObjectName(QStringLiteral("DashboardAlertas"));
    setAttribute(Qt::WA_StyledBackground);
    setStyleSheet(QStringLiteral("QFrame#DashboardAlertas { background: %1; border-radius: 16px; }")
                      .arg(AppTheme::surface().name()));
    const AppTheme::Colors& colors = AppTheme::current().colors();

    ExpansionTileDefaultOptions options;
    options.icon = AppIcons::notificationsOutline(24, AppTheme::onSurface());
    options.title = QStringLiteral("Alertas");
    options.initiallyExpanded = controller_->expandido();
    options.key = QStringLiteral("Alertas");
    tile_ = new ExpansionTileDefault(options);
    badge_ = new QLabel;
    badge_->setObjectName(QStringLiteral("Alertas badge"));
    badge_->setAlignment(Qt::AlignCenter);
    badge_->setFixedHeight(18);
    badge_->setMinimumWidth(18);
    badge_->setStyleSheet(QStringLiteral("background: %1; color: %2; border-radius: 9px; font-size: 11px; padding: 0 5px;")
                              .arg(colors.primary.name(), colors.fontInPrimary.name()));
    tile_->setTitleTrailing(badge_);

    notasPendentes_ = new QToolButton;
    notasPendentes_->setObjectName(QStringLiteral("Notas pendentes"));
    notasPendentes_->setAutoRaise(true);
    notasPendentes_->setCursor(Qt::PointingHandCursor);
    notasPendentes_->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    auto* linha = new QHBoxLayout(notasPendentes_);
    linha->setContentsMargins(24, 8, 24, 8);
    linha->setSpacing(12);
    auto* ponto = new QLabel;
    ponto->setFixedSize(8, 8);
    ponto->setStyleSheet(QStringLiteral("background: %1; border-radius: 4px;").arg(colors.primary.name()));
    linha->addWidget(ponto, 0, Qt::AlignVCenter);
    auto* textos = new QVBoxLayout;
    textos->setSpacing(2);
    auto* titulo = new QLabel(QStringLiteral("Notas pendentes"));
    titulo->setStyleSheet(QStringLiteral("font-size: 14px;"));
    quantidadeNotas_ = new QLabel;
    quantidadeNotas_->setObjectName(QStringLiteral("Notas pendentes quantidade"));
    quantidadeNotas_->setStyleSheet(QStringLiteral("font-size: 14px; font-weight: 600;"));
    textos->addWidget(titulo);
    textos->addWidget(quantidadeNotas_);
    linha->addLayout(textos, 1);
    for (QLabel* label : {ponto, titulo, quantidadeNotas_}) label->setAttribute(Qt::WA_TransparentForMouseEvents);
    notasPendentes_->setMinimumHeight(linha->sizeHint().height());
    tile_->addChild(notasPendentes_);
    connect(notasPendentes_, &QToolButton::clicked, this, &DashboardAlertas::abrirNotasPendentes);
    connect(tile_->findChild<QToolButton*>(QStringLiteral("Alertas header")), &QToolButton::clicked, this,
            [this] { controller_->setExpandido(tile_->isExpanded()); });

    auto* coluna = new QVBoxLayout(this);
    coluna->setContentsMargins(0, 0, 0, 0);
    coluna->addWidget(tile_);

    connect(controller_.get(), &DashboardAlertasController::changed, this, &DashboardAlertas::refresh);
    refresh();
}

void DashboardAlertas::refresh() {
    const int qtd = controller_->qtd();
    setVisible(qtd > 0);
    badge_->setText(QString::number(qtd));
    const qint64 notas = controller_->qtdNotasOffline().value_or(0);
    notasPendentes_->setVisible(notas > 0);
    quantidadeNotas_->setText(DashboardAlertasController::descricaoQuantidade(notas, QStringLiteral("Nota"), QStringLiteral("Notas")));
}

QCoro::Task<> DashboardAlertas::carregar() {
    std::shared_ptr<DashboardAlertasController> controller = controller_;
    try {
        QCoro::Task<> lendo = controller->load();
        co_await std::move(lendo);
    } catch (const std::exception& error) {
        Logger::saveLogFile(error, QStringLiteral("Alertas do início"), true);
    }
}

void DashboardAlertas::abrirNotasPendentes() {
    performAction([this] {
        recarregarAoFechar(Modular::instance().pushNamed(route()
                                                             .module(QStringLiteral("configuracoes"))
                                                             .page(QStringLiteral("nota_fiscal_pendente"))
                                                             .page(QStringLiteral("by_serie"))
                                                             .to()));
    });
}

QCoro::Task<> DashboardAlertas::recarregarAoFechar(RouteResult aberta) {
    QPointer<DashboardAlertas> self(this);
    co_await std::move(aberta);
    if (!self) co_return;
    QCoro::Task<> lendo = self->carregar();
    co_await std::move(lendo);
}
