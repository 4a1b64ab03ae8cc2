#pragma once

#include <QPixmap>
#include <QVariant>
#include <functional>

class QWidget;

// One entry of a popup menu. The content is made when the menu opens: usually a text, or a
// ShortcutButton whose keys then act while the menu is open.
struct DefaultPopupMenuItem {
    std::function<QWidget*()> content;
    // Drawn before the content, 15 apart.
    QPixmap icon{};
    // A disabled entry is shown but can't be picked.
    bool enabled = true;
    // Runs after the menu has closed on this entry; what it answers is the menu's answer (an
    // invalid value counts as none).
    std::function<QVariant()> onTap{};
    int height = 48;

    // An entry showing `text`.
    static DefaultPopupMenuItem text(const QString& text, std::function<QVariant()> onTap = {});

    // The entry's row: the icon, a gap of 15 and the content, as narrow as the content allows.
    QWidget* builder() const;
};
