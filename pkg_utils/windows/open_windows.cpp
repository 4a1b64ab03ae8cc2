/*
 * Sorts the visible top-level windows by their route number and paints them into one picture from
 * that same list, reversed. Separately, it climbs a widget's parents to scroll it into view.
 */
#include "pkg_utils/windows/open_windows.h"

#include <QApplication>
#include <QPainter>
#include <QScrollArea>
#include <QWidget>
#include <algorithm>

namespace OpenWindows {

QList<QWidget*> newestFirst() {
    QList<QWidget*> windows;
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (window->isVisible()) windows.append(window);
    }
    // A window without the property counts as 0 and so follows those with positive numbers; the
    // stable sort leaves ties in Qt's order.
    std::stable_sort(windows.begin(), windows.end(), [](QWidget* a, QWidget* b) {
        return a->property("routeOrder").toLongLong() > b->property("routeOrder").toLongLong();
    });
    return windows;
}

QImage capture() {
    QList<QWidget*> windows = newestFirst();
    if (windows.isEmpty()) return {};
    std::reverse(windows.begin(), windows.end());
    QWidget* base = *std::max_element(windows.begin(), windows.end(), [](QWidget* a, QWidget* b) {
        return a->width() * a->height() < b->width() * b->height();
    });
    QImage image(base->size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(QColor(0xf4, 0xf5, 0xf7));
    QPainter painter(&image);
    // Oldest first, the largest one too: a dialog taller than the window it covers is the
    // largest, and must still be drawn over the windows opened before it.
    for (QWidget* window : windows) {
        // Places are relative to the largest window: with it at (100,50), a dialog at (140,90) is
        // painted at (40,40).
        const QPoint at = window->geometry().topLeft() - base->geometry().topLeft();
        painter.drawPixmap(at, window->grab());
    }
    painter.end();
    return image;
}

void scrollIntoSight(QWidget* widget) {
    for (QWidget* inner = widget; inner; inner = inner->parentWidget()) {
        QWidget* viewport = inner->parentWidget();
        auto* area = viewport ? qobject_cast<QScrollArea*>(viewport->parentWidget()) : nullptr;
        // The viewport test skips children of the area's other parts, such as its scroll bars.
        if (area && area->viewport() == viewport) area->ensureWidgetVisible(widget, 0, 0);
    }
}

}  // namespace OpenWindows
