/*
 * Keeps the eye button in step with the controller's choice. A click only asks the controller to
 * flip it; the icon, tooltip and visibility follow when the controller's changed signal leads back
 * to refresh. A change of the application's customization takes the same path, so the icon is
 * redrawn in the current theme's color.
 */
#include "app/modules/dashboard/components/hide_valores_icon.h"

#include "app/app_controller.h"
#include "app/modules/dashboard/controllers/dashboard_controller.h"
#include "app/shared/components/icons/app_icons.h"
#include "app/shared/components/theme/app_theme.h"
#include "app/shared/components/widgets/foco_teclado_filter.h"

HideValoresIcon::HideValoresIcon(AppController& app, std::shared_ptr<DashboardController> controller, QWidget* parent)
    : QToolButton(parent), app_(app), controller_(std::move(controller)) {
    setObjectName(QStringLiteral("HideValoresIcon"));
    setAutoRaise(true);
    setCursor(Qt::PointingHandCursor);
    setIconSize(QSize(24, 24));
    // A 24-pixel icon with 6 of padding on each side makes 36, so the 18 radius rounds the hover
    // background into a circle.
    setStyleSheet(QStringLiteral("QToolButton { border: none; border-radius: 18px; padding: 6px; }"
                                 "QToolButton:hover, QToolButton[focoTeclado=\"true\"] { background: rgba(255, 255, 255, 40); }"));
    FocoTecladoFilter::acompanhar(this);
    connect(this, &QToolButton::clicked, this, [this] { controller_->setHideValoresDashboard(); });
    connect(controller_.get(), &DashboardController::changed, this, &HideValoresIcon::refresh);
    connect(&app_, &AppController::customizacaoAppChanged, this, &HideValoresIcon::refresh);
    refresh();
}

void HideValoresIcon::setPermitido(bool permitido) {
    permitido_ = permitido;
    refresh();
}

void HideValoresIcon::refresh() {
    const std::optional<bool> oculto = controller_->hideValoresDashboard();
    setVisible(permitido_ && oculto.has_value());
    // The choice has not been read yet: the button was just hidden, and the lines below would
    // dereference an empty optional.
    if (!oculto) return;
    const QColor cor = AppTheme::current().colors().fontInSecondary;
    setIcon(QIcon(*oculto ? AppIcons::visibilityOff(24, cor) : AppIcons::visibility(24, cor)));
    setToolTip(*oculto ? QStringLiteral("Mostrar valores") : QStringLiteral("Ocultar valores"));
}
