#pragma once

#include <QImage>
#include <QList>

class QWidget;

// What the operator sees: the open windows in the order their routes opened them (windows carry
// it in the "routeOrder" property), and a picture of them all. Shared by the screen tests and
// the program's screen driver, so both find and draw the same windows.
namespace OpenWindows {

// The visible top-level windows, the newest route first.
QList<QWidget*> newestFirst();
// Every open window drawn oldest first, on a canvas the size of the largest one; null when
// none is open.
QImage capture();
// Brings `widget` into the sight of every scroll area around it, as the operator scrolls to
// what they tap.
void scrollIntoSight(QWidget* widget);

}  // namespace OpenWindows
