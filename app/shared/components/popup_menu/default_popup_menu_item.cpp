/*
 * Turns an entry's data into the widget row of an open menu. The content function runs inside
 * builder(), so a text entry makes a new label for each row built from it.
 */
#include "app/shared/components/popup_menu/default_popup_menu_item.h"

#include <QHBoxLayout>
#include <QLabel>

#include "app/shared/components/popup_menu/popup_menu_entry.h"

DefaultPopupMenuItem DefaultPopupMenuItem::text(const QString& text, std::function<QVariant()> onTap) {
    DefaultPopupMenuItem item;
    item.content = [text] {
        auto* label = new QLabel(text);
        label->setProperty("role", QStringLiteral("body"));
        return label;
    };
    item.onTap = std::move(onTap);
    return item;
}

QWidget* DefaultPopupMenuItem::builder() const {
    // The row gets its own copy of this item and doesn't need the item to outlive it.
    auto* entry = new PopupMenuEntry(*this);
    auto* row = new QHBoxLayout(entry);
    row->setContentsMargins(16, 0, 16, 0);
    row->setSpacing(0);
    if (!icon.isNull()) {
        auto* picture = new QLabel(entry);
        picture->setPixmap(icon);
        row->addWidget(picture, 0, Qt::AlignVCenter);
        row->addSpacing(15);
    }
    if (content) {
        QWidget* shown = content();
        // Makes the entry the owner of the content, which the content function made without a
        // parent.
        shown->setParent(entry);
        // The content may shrink; the row is no wider than it needs.
        shown->setSizePolicy(QSizePolicy::Preferred, shown->sizePolicy().verticalPolicy());
        row->addWidget(shown, 1, Qt::AlignVCenter);
    }
    return entry;
}
