#include "app/shared/components/menus/menu_item_widget.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QVBoxLayout>

#include "app/shared/components/dialogs/error_dialog.h"
#include "app/shared/components/menus/menu_text_widget.h"
#include "app/shared/components/theme/app_theme.h"

MenuItemWidget::MenuItemWidget(const MenuItem& item, const QStringList& matches, QWidget* parent)
    : QWidget(parent), onTap_(item.onTap) {
    if (!item.key.isEmpty()) setObjectName(item.key);
    // Hidden, never shown here: a widget without a parent yet would open as a window.
    if (!item.visible) setHidden(true);
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_Hover);
    setCursor(onTap_ ? Qt::PointingHandCursor : Qt::ArrowCursor);
    setMinimumHeight(56);
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(24, 4, 24, 4);
    row->setSpacing(16);
    if (item.icon) row->addWidget(item.icon(), 0, Qt::AlignVCenter);
    auto* texts = new QVBoxLayout;
    texts->setSpacing(2);
    texts->addWidget(new MenuTextWidget(item.title, matches));
    if (item.subTitle) {
        auto* sub = new MenuTextWidget(item.subTitle->join(QStringLiteral("  •  ")), matches,
                                       QStringLiteral("font-size: 13px; color: %1;").arg(AppTheme::muted().name()));
        sub->setWordWrap(true);
        texts->addWidget(sub);
    }
    row->addLayout(texts, 1);
    if (item.trailing) row->addWidget(item.trailing(), 0, Qt::AlignVCenter);
}

void MenuItemWidget::paintEvent(QPaintEvent*) {
    if (!onTap_ || !(underMouse() || hasFocus())) return;
    QPainter painter(this);
    painter.fillRect(rect(), QColor(0, 0, 0, 10));
}

void MenuItemWidget::mousePressEvent(QMouseEvent* event) {
    // Taken here, so the release comes back to this entry and no page behind it acts on it.
    if (onTap_ && event->button() == Qt::LeftButton) {
        event->accept();
        return;
    }
    QWidget::mousePressEvent(event);
}

void MenuItemWidget::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) {
        // Nothing of this entry is touched after its action: the action may rebuild the menu
        // and take the entry away.
        event->accept();
        action();
        return;
    }
    QWidget::mouseReleaseEvent(event);
}

void MenuItemWidget::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter || event->key() == Qt::Key_Space) {
        action();
        return;
    }
    QWidget::keyPressEvent(event);
}

void MenuItemWidget::action() {
    if (!onTap_) return;
    QPointer<MenuItemWidget> self(this);
    const auto onTap = onTap_;
    try {
        onTap(this);
    } catch (...) {
        // The entry may have gone while its action ran (the menu was rebuilt); then the
        // failure has nobody to be shown to.
        if (self && self->isVisible()) ErrorDialog::show(self, std::current_exception());
    }
}
