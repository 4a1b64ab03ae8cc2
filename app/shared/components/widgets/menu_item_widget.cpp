/*
 * Lays out a settings row and runs its action. Mouse release and the Return, Enter and Space keys
 * all end in tap(), which checks enabled_. That is the row's own flag, set at construction and
 * separate from QWidget::isEnabled(), so a row disabled by it still gets mouse events and shows
 * its state through icon colour, cursor and focus policy.
 */
#include "app/shared/components/widgets/menu_item_widget.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>

#include "app/shared/components/icons/app_icons.h"
#include "app/shared/components/theme/app_theme.h"

namespace widgets {

MenuItemWidget::MenuItemWidget(Icon icon, QWidget* title, std::function<void()> onTap, bool enabled,
                               QWidget* parent)
    : QWidget(parent), onTap_(std::move(onTap)), enabled_(enabled) {
    setObjectName(QStringLiteral("SettingsMenuItem"));
    // Repaints the row as the pointer enters and leaves, which paintEvent() needs to draw and
    // remove its highlight.
    setAttribute(Qt::WA_Hover);
    setFocusPolicy(enabled_ ? Qt::StrongFocus : Qt::NoFocus);
    setCursor(enabled_ ? Qt::PointingHandCursor : Qt::ArrowCursor);
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 15, 0, 15);
    row->setSpacing(0);
    auto* symbol = new QLabel(this);
    symbol->setObjectName(QStringLiteral("SettingsMenuItemIcon"));
    if (icon) symbol->setPixmap(icon(20, iconColor()));
    symbol->setFixedSize(20, 20);
    row->addWidget(symbol, 0, Qt::AlignVCenter);
    row->addSpacing(25);
    if (title) {
        title->setParent(this);
        // A click on the title has to land on the row, whatever widget the title is.
        title->setAttribute(Qt::WA_TransparentForMouseEvents);
        row->addWidget(title, 1, Qt::AlignVCenter);
    } else {
        row->addStretch(1);
    }
    auto* arrow = new QLabel(this);
    // Mirrored left to right, so the arrow points the opposite way to arrowBack.
    arrow->setPixmap(QPixmap::fromImage(AppIcons::arrowBack(18, AppTheme::muted()).toImage().mirrored(true, false)));
    row->addWidget(arrow, 0, Qt::AlignVCenter);
}

MenuItemWidget::MenuItemWidget(Icon icon, const QString& title, std::function<void()> onTap, bool enabled,
                               QWidget* parent)
    : MenuItemWidget(std::move(icon),
                     [&] {
                         // Made without a parent; the constructor delegated to takes it over with
                         // setParent().
                         auto* label = new QLabel(title);
                         label->setProperty("role", QStringLiteral("body"));
                         label->setWordWrap(true);
                         return label;
                     }(),
                     std::move(onTap), enabled, parent) {}

QColor MenuItemWidget::iconColor() const {
    return enabled_ ? AppTheme::current().colors().secondary : AppTheme::lightGrey();
}

void MenuItemWidget::tap() {
    // Calling an empty std::function throws, so a row without an action is checked for and does
    // nothing.
    if (enabled_ && onTap_) onTap_();
}

void MenuItemWidget::mouseReleaseEvent(QMouseEvent* event) {
    // A release outside the row, after a drag off it, runs nothing.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) {
        // Nothing of this entry is touched after its action: the action may rebuild the menu
        // and take the entry away.
        event->accept();
        tap();
        return;
    }
    QWidget::mouseReleaseEvent(event);
}

void MenuItemWidget::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter || event->key() == Qt::Key_Space) {
        tap();
        return;
    }
    QWidget::keyPressEvent(event);
}

void MenuItemWidget::paintEvent(QPaintEvent*) {
    if (!enabled_ || !(underMouse() || hasFocus())) return;
    QPainter painter(this);
    painter.fillRect(rect(), QColor(0, 0, 0, 10));
}

}  // namespace widgets
