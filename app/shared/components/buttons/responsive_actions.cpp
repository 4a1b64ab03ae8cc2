/*
 * Shows a page's actions either as a row of text buttons or behind one button that opens them in a
 * menu. Both are built once in the constructor, and resizeEvent decides from the width it gets
 * which one is visible. A press on the menu button passes through eventFilter, which notes its
 * position, before the click reaches openMenu, which uses that position up.
 */
#include "app/shared/components/buttons/responsive_actions.h"

#include <QHBoxLayout>
#include <QMouseEvent>
#include <QPushButton>
#include <QToolButton>

#include "app/shared/components/icons/app_icons.h"
#include "app/shared/components/popup_menu/default_popup_menu.h"
#include "app/shared/components/theme/app_theme.h"

ResponsiveActions::ResponsiveActions(QList<ResponsiveActionItem> items, int threshold, QWidget* parent)
    : QWidget(parent), items_(std::move(items)), threshold_(threshold) {
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    row_ = new QWidget(this);
    auto* buttons = new QHBoxLayout(row_);
    buttons->setContentsMargins(0, 0, 0, 0);
    buttons->setSpacing(4);
    const QString primary = AppTheme::current().colors().primary.name();
    for (const ResponsiveActionItem& item : items_) {
        auto* button = new QPushButton(item.label, row_);
        button->setProperty("variant", QStringLiteral("text"));
        button->setStyleSheet(QStringLiteral("QPushButton { color: %1; }").arg(primary));
        button->setCursor(Qt::PointingHandCursor);
        connect(button, &QPushButton::clicked, this, [action = item.action] { if (action) action(); });
        buttons->addWidget(button);
    }
    more_ = new QToolButton(this);
    more_->setObjectName(QStringLiteral("ResponsiveActionsMore"));
    more_->setIcon(QIcon(AppIcons::moreVert(24, AppTheme::onSurface())));
    more_->setIconSize(QSize(24, 24));
    more_->setFixedSize(40, 40);
    more_->setToolTip(QStringLiteral("Mais opções"));
    more_->setStyleSheet(QStringLiteral("QToolButton { border: none; border-radius: 20px; }"
                                        "QToolButton:hover, QToolButton:focus { background: rgba(0,0,0,18); }"));
    connect(more_, &QToolButton::clicked, this, &ResponsiveActions::openMenu);
    // The filter sees the press before the button does, so the position is known by the time
    // clicked fires.
    more_->installEventFilter(this);
    more_->hide();
}

QSize ResponsiveActions::sizeHint() const { return {row_->sizeHint().width(), std::max(40, row_->sizeHint().height())}; }
// No wider than the menu button, so a layout may squeeze the widget below the row's width and make
// it fold.
QSize ResponsiveActions::minimumSizeHint() const { return {40, 40}; }

void ResponsiveActions::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    // With the default 400, a width of 399 folds and 400 still shows the row.
    folded_ = width() < threshold_;
    row_->setVisible(!folded_);
    more_->setVisible(folded_);
    // The row is as narrow as its content, at the end of the space.
    const int rowWidth = std::min(width(), row_->sizeHint().width());
    // At a width of 600 with a row hint of 250 the row starts at 350; a row wider than the space
    // starts at 0.
    row_->setGeometry(width() - rowWidth, 0, rowWidth, height());
    more_->move(width() - more_->width(), (height() - more_->height()) / 2);
}

bool ResponsiveActions::eventFilter(QObject* watched, QEvent* event) {
    if (watched == more_ && event->type() == QEvent::MouseButtonPress) {
        pressedAt_ = static_cast<QMouseEvent*>(event)->globalPosition().toPoint();
    }
    // The press must go on to the button, or no click would follow.
    return QWidget::eventFilter(watched, event);
}

void ResponsiveActions::openMenu() {
    QList<DefaultPopupMenuItem> entries;
    for (const ResponsiveActionItem& item : items_) {
        entries << DefaultPopupMenuItem::text(item.label, [action = item.action] {
            if (action) action();
            return QVariant();
        });
    }
    // The menu opens where the tap went down; opened from the keyboard, under the button.
    const QPoint at = pressedAt_.value_or(more_->mapToGlobal(QPoint(0, more_->height())));
    // Used once, so that a later opening from the keyboard falls back to the place under the
    // button.
    pressedAt_.reset();
    showPopupMenu(this, entries, at);
}
