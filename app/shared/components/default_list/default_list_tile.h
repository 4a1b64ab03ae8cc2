#pragma once

#include <QMetaType>
#include <QString>

// What a list row shows, painted by the list's delegate rather than built as widgets, so a
// list of any length costs only the rows on screen: an optional round badge with a letter,
// the title, an optional line under it and an optional pill at the end.
struct DefaultListTile {
    QString title;
    QString subtitle{};
    // A letter (as a rule the name's first, upper-cased) in a circle before the texts.
    QString avatar{};
    // A short word in a pill at the row's end ("Logado").
    QString badge{};
};

Q_DECLARE_METATYPE(DefaultListTile)
