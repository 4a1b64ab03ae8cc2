/*
 * Switches a badge between a wide and a compact form by the width of its parent. Showing the
 * badge, resizing it and resizing the parent all lead to fitTo, which redraws only when the form
 * changes.
 */
#include "app/shared/components/menus/menu_item_habilitado_widget.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>

#include "app/shared/components/icons/app_icons.h"
#include "app/shared/components/theme/app_theme.h"

MenuItemHabilitadoWidget::MenuItemHabilitadoWidget(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("MenuItemHabilitadoWidget"));
    const QColor primary = AppTheme::current().colors().primary;
    // A QWidget subclass doesn't paint its style sheet background without this attribute, and the
    // pill would be missing.
    setAttribute(Qt::WA_StyledBackground);
    auto* row = new QHBoxLayout(this);
    row->setSpacing(6);
    check_ = new QLabel(this);
    check_->setObjectName(QStringLiteral("MenuItemHabilitadoCheck"));
    check_->setStyleSheet(QStringLiteral("background: transparent;"));
    row->addWidget(check_);
    text_ = new QLabel(QStringLiteral("habilitado"), this);
    text_->setStyleSheet(QStringLiteral("color: %1; font-size: 13px; font-weight: 500; background: transparent;").arg(primary.name()));
    row->addWidget(text_);
    setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Fixed);
    compact_ = true;  // so that the first fit draws the wide form
    fitTo(QWIDGETSIZE_MAX);
}

// A width of 349 gives the compact form and 350 the wide one.
void MenuItemHabilitadoWidget::fitTo(int availableWidth) {
    const bool compact = availableWidth < kWideFrom;
    // Also ends the loop of events: changing the form can resize the badge, and resizeEvent calls
    // this method again.
    if (compact == compact_) return;
    compact_ = compact;
    const QColor primary = AppTheme::current().colors().primary;
    check_->setPixmap(AppIcons::check(compact ? 18 : 16, primary));
    text_->setVisible(!compact);
    layout()->setContentsMargins(compact ? QMargins(4, 4, 4, 4) : QMargins(8, 4, 8, 4));
    // Fully rounded ends: half the pill's height (4 + 18 + 4, or 4 + 16 + 4).
    setStyleSheet(QStringLiteral("MenuItemHabilitadoWidget { background: rgba(%1,%2,%3,26); border-radius: %4px; }")
                      .arg(primary.red())
                      .arg(primary.green())
                      .arg(primary.blue())
                      .arg(compact ? 13 : 12));
    // Tells the parent's layout that the size hint has changed.
    updateGeometry();
}

void MenuItemHabilitadoWidget::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // The column the badge stands in decides, not the badge's own (narrow) width.
    if (parentWidget()) {
        // The filter is set on showing because the constructor may run before a layout has given
        // the badge its final parent.
        parentWidget()->removeEventFilter(this);
        parentWidget()->installEventFilter(this);
        fitTo(parentWidget()->width());
    }
}

bool MenuItemHabilitadoWidget::eventFilter(QObject* watched, QEvent* event) {
    // The parent already has its new size when the event arrives, so width() is current. The event
    // itself is passed on.
    if (watched == parentWidget() && event->type() == QEvent::Resize) fitTo(parentWidget()->width());
    return QWidget::eventFilter(watched, event);
}

void MenuItemHabilitadoWidget::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    if (parentWidget()) fitTo(parentWidget()->width());
}
