/*
 * Wraps the child in a padded content widget, hides the scroll bar of the other direction and adds
 * mouse dragging.
 */
#include "pkg_utils/scroll/default_single_child_scroll_view.h"

#include <QVBoxLayout>

#include "pkg_utils/scroll/default_scroll_behavior.h"

DefaultSingleChildScrollView::DefaultSingleChildScrollView(QWidget* child,
                                                           Qt::Orientation direction,
                                                           QMargins padding, QWidget* parent)
    : QScrollArea(parent), direction_(direction) {
    // The padding belongs to the scrolled content, so it scrolls away with the child.
    auto* content = new QWidget;
    auto* layout = new QVBoxLayout(content);
    layout->setContentsMargins(padding);
    // The layout makes the child part of `content`, which setWidget hands to the scroll area, so
    // all are deleted together.
    layout->addWidget(child);
    setWidget(content);
    // Lets the content grow with the viewport; it scrolls once its minimum size no longer fits.
    setWidgetResizable(true);
    setFrameShape(QFrame::NoFrame);
    if (direction_ == Qt::Vertical) {
        setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    } else {
        setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    }
    DefaultScrollBehavior::apply(this);
}
