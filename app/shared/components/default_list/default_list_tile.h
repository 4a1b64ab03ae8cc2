#pragma once

#include <QColor>
#include <QList>
#include <QMetaType>
#include <QPixmap>
#include <QString>
#include <optional>

// What a list row shows, painted by the list's delegate rather than built as widgets, so a
// list of any length costs only the rows on screen: an optional round badge with a letter,
// the title, an optional line under it, an optional pill and an optional value at the end.
struct DefaultListTile {
    QString title;
    QString subtitle{};
    // A tick box before everything, ticked or not: a row of a multi-selection.
    std::optional<bool> checked{};
    // A letter (as a rule the name's first, upper-cased) in a circle before the texts.
    QString avatar{};
    // A picture (a product's photo) filling that circle in place of the letter.
    QPixmap picture{};
    // A third line, under the one under the title ("Multissabor").
    QString note{};
    // A small picture before that third line (a receipt before a document's number).
    QPixmap noteIcon{};
    // Keeps the third line's room in a row without one: a list's rows are of one height, so
    // a list some of whose rows have that line sets it on all of them.
    bool noteLine = false;
    // More small lines under those, each after its own icon (a return's document numbers and
    // its operator, one a line).
    struct Line {
        QPixmap icon;
        QString text;
    };
    QList<Line> lines{};
    // Keeps room for that many of those lines in a row with fewer: the list sets its longest
    // row's count on every row, as rows are of one height.
    int linesRoom = 0;
    // A short word in a pill at the row's end ("Logado").
    QString badge{};
    // The pill's colour; the theme's primary colour when not given.
    QColor badgeColor{};
    // The pill right after the title instead of at the row's end.
    bool badgeAfterTitle = false;
    // A small picture before the line under the title (a calendar before a date).
    QPixmap subtitleIcon{};
    // A short value at the very end of the row, in medium weight ("R$ 12,50").
    QString trailing{};
    // That value's colour (a loss in red); the text colour when not given.
    QColor trailingColor{};
    // A small line under that value ("10 UN").
    QString trailingSubtitle{};
    // The end column's width, both values cut to it; 0: as wide as the wider of the two.
    int trailingWidth = 0;
    // A cancelled record: the title and the value at the end red and struck through.
    bool struckOut = false;
};

Q_DECLARE_METATYPE(DefaultListTile)
