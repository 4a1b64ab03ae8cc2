/*
 * Builds the whole card in the constructor from the widget's own copy of the group, passing the
 * search words on to the title and entry widgets that highlight them. Nothing is updated
 * afterwards, so a changed group or search needs a new widget.
 */
#include "app/shared/components/menus/menu_grupo_widget.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include "app/shared/components/buttons/center_box.h"
#include "app/shared/components/menus/menu_item_widget.h"
#include "app/shared/components/menus/menu_text_widget.h"

MenuGrupoWidget::MenuGrupoWidget(MenuGrupo grupo, QStringList matches, QWidget* parent)
    : QWidget(parent), grupo_(std::move(grupo)) {
    setObjectName(QStringLiteral("MenuGrupoWidget"));
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    // Returns with an empty layout, so no card margins or title remain for a group that shows
    // nothing.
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
    // Works on the filtered list, so that the last index is the last entry drawn: three visible
    // entries get two dividers, even if hidden ones follow.
    const QList<MenuItem> entries = list();
    for (qsizetype i = 0; i < entries.size(); ++i) {
        column->addWidget(new MenuItemWidget(entries[i], matches));
        if (i + 1 == entries.size()) break;
        auto* divider = new QHBoxLayout;
        // The line's start depends on the entry above it: further in when that one has an icon.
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

// Asks the same question as the constructor; the two conditions must stay alike.
QSize MenuGrupoWidget::sizeHint() const {
    if (grupo_.isEmpty() || !grupo_.visible) return {0, 0};
    return QWidget::sizeHint();
}
