#include "app/modules/dashboard/components/hide_valores_icon.h"

#include <QFocusEvent>
#include <QStyle>

#include "app/app_controller.h"
#include "app/modules/dashboard/controllers/dashboard_controller.h"
#include "app/shared/components/icons/app_icons.h"
#include "app/shared/components/theme/app_theme.h"

HideValoresIcon::HideValoresIcon(AppController& app, std::shared_ptr<DashboardController> controller, QWidget* parent)
    : QToolButton(parent), app_(app), controller_(std::move(controller)) {
    setObjectName(QStringLiteral("HideValoresIcon"));
    setAutoRaise(true);
    setCursor(Qt::PointingHandCursor);
    setIconSize(QSize(24, 24));
    setStyleSheet(QStringLiteral("QToolButton { border: none; border-radius: 18px; padding: 6px; }"
                                 "QToolButton:hover, QToolButton[focoTeclado=\"true\"] { background: rgba(255, 255, 255, 40); }"));
    connect(this, &QToolButton::clicked, this, [this] { controller_->setHideValoresDashboard(); });
    connect(controller_.get(), &DashboardController::changed, this, &HideValoresIcon::refresh);
    connect(&app_, &AppController::customizacaoAppChanged, this, &HideValoresIcon::refresh);
    refresh();
}

void HideValoresIcon::focusInEvent(QFocusEvent* event) {
    QToolButton::focusInEvent(event);
    // The focus that comes back with the home screen, after another screen closed, arrives as
    // a tab too, but no key moved it: only the window's mark of a keyboard move draws the circle.
    const Qt::FocusReason motivo = event->reason();
    const bool porTecla = motivo == Qt::TabFocusReason || motivo == Qt::BacktabFocusReason || motivo == Qt::ShortcutFocusReason;
    marcarFoco(porTecla && window()->testAttribute(Qt::WA_KeyboardFocusChange));
}

void HideValoresIcon::focusOutEvent(QFocusEvent* event) {
    QToolButton::focusOutEvent(event);
    marcarFoco(false);
}

void HideValoresIcon::marcarFoco(bool teclado) {
    if (property("focoTeclado").toBool() == teclado) return;
    setProperty("focoTeclado", teclado);
    style()->unpolish(this);
    style()->polish(this);
    update();
}

void HideValoresIcon::setPermitido(bool permitido) {
    permitido_ = permitido;
    refresh();
}

void HideValoresIcon::refresh() {
    const std::optional<bool> oculto = controller_->hideValoresDashboard();
    setVisible(permitido_ && oculto.has_value());
    if (!oculto) return;
    const QColor cor = AppTheme::current().colors().fontInSecondary;
    setIcon(QIcon(*oculto ? AppIcons::visibilityOff(24, cor) : AppIcons::visibility(24, cor)));
    setToolTip(*oculto ? QStringLiteral("Mostrar valores") : QStringLiteral("Ocultar valores"));
}
