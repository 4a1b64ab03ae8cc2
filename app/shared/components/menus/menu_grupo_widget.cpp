#include "app/shared/components/menus/menu_grupo_widget.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QStyleOption>
#include <QVBoxLayout>

#include "app/shared/components/buttons/center_box.h"
#include "app/shared/components/dialogs/error_dialog.h"
#include "app/shared/components/icons/app_icons.h"
#include "app/shared/components/menus/menu_text_widget.h"
#include "app/shared/components/theme/app_theme.h"

MenuGrupoWidget::MenuGrupoWidget(MenuGrupo grupo, QStringList matches, QWidget* parent)
    : QWidget(parent), grupo_(std::move(grupo)) {
    setObjectName(QStringLiteral("MenuGrupoWidget"));
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    if (grupo_.isEmpty() || !grupo_.visible) {
        setFixedSize(0, 0);
        hide();
        return;
    }
    auto* content = new QWidget;
    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(0, 8, 0, 8);
    column->setSpacing(0);
    if (grupo_.title) {
        auto* title = new MenuTextWidget(*grupo_.title, matches, QStringLiteral("font-size: 16px; font-weight: 600;"));
        title->setContentsMargins(24, 4, 24, 4);
        column->addWidget(title);
    }
    const QList<MenuItem> entries = list();
    for (qsizetype i = 0; i < entries.size(); ++i) {
        column->addWidget(new MenuItemWidget(entries[i], matches));
        if (i + 1 == entries.size()) break;
        auto* divider = new QHBoxLayout;
        divider->setContentsMargins(entries[i].icon ? 52 : 24, 0, 24, 0);
        auto* line = new QFrame;
        line->setObjectName(QStringLiteral("MenuDivider"));
        line->setFixedHeight(1);
        line->setStyleSheet(QStringLiteral("background: #eeeeee;"));
        divider->addWidget(line);
        column->addLayout(divider);
    }
    outer->addWidget(new CenterBox(content, {.behavior = BoxBehavior::card,
                                             .margin = QMargins(16, 10, 16, 10),
                                             .padding = QMargins(0, 0, 0, 0)}));
}

QList<MenuItem> MenuGrupoWidget::list() const {
    QList<MenuItem> visible;
    for (const MenuItem& item : grupo_.items) {
        if (item.visible) visible << item;
    }
    return visible;
}

QSize MenuGrupoWidget::sizeHint() const {
    if (grupo_.isEmpty() || !grupo_.visible) return {0, 0};
    return QWidget::sizeHint();
}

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

void MenuItemWidget::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) action();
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

MenuItemHabilitadoWidget::MenuItemHabilitadoWidget(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("MenuItemHabilitadoWidget"));
    const QColor primary = AppTheme::current().colors().primary;
    setAttribute(Qt::WA_StyledBackground);
    setStyleSheet(QStringLiteral("MenuItemHabilitadoWidget { background: rgba(%1,%2,%3,26); border-radius: 12px; }")
                      .arg(primary.red())
                      .arg(primary.green())
                      .arg(primary.blue()));
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(8, 4, 8, 4);
    row->setSpacing(6);
    auto* check = new QLabel(this);
    check->setPixmap(AppIcons::check(16, primary));
    row->addWidget(check);
    text_ = new QLabel(QStringLiteral("habilitado"), this);
    text_->setStyleSheet(QStringLiteral("color: %1; font-size: 13px; font-weight: 500; background: transparent;").arg(primary.name()));
    row->addWidget(text_);
    setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Fixed);
}

bool MenuItemHabilitadoWidget::compact() const { return text_->isHidden(); }

void MenuItemHabilitadoWidget::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    // The column the badge stands in decides; the badge itself is narrow.
    const QWidget* column = parentWidget() ? parentWidget() : this;
    text_->setVisible(column->width() >= 350);
}
