/*
 * Picks an orientation from each new size and swaps the shown piece only when that differs from
 * what the controller holds. The controller is the memory between resizes, so it must outlive the
 * events this widget receives; the widget does not own it.
 */
#include "pkg_utils/orientation_builder/default_orientation_builder.h"

#include <QResizeEvent>
#include <QStackedLayout>

DefaultOrientationBuilder::DefaultOrientationBuilder(Builder builder,
                                                     OrientationController* controller,
                                                     std::optional<double> breakpoint,
                                                     QWidget* parent)
    : QWidget(parent),
      builder_(std::move(builder)),
      controller_(controller),
      breakpoint_(breakpoint),
      stack_(new QStackedLayout(this)) {
    stack_->setContentsMargins(0, 0, 0, 0);
}

Orientation DefaultOrientationBuilder::orientationFor(const QSize& space,
                                                      std::optional<double> breakpoint) {
    const bool landscape =
        breakpoint ? space.width() > *breakpoint : space.width() > space.height();
    return landscape ? Orientation::landscape : Orientation::portrait;
}

void DefaultOrientationBuilder::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    const Orientation orientation = orientationFor(event->size(), breakpoint_);
    // Before the first layout the controller's orientation is empty and equals neither value, so
    // the first resize builds a piece.
    if (controller_->orientation() == orientation) return;

    // The old piece is fetched before setBuild replaces it, and the new one is already current
    // when listeners hear of the flip.
    QWidget* previous = controller_->build();
    QWidget* piece = builder_(this, orientation);
    stack_->addWidget(piece);
    stack_->setCurrentWidget(piece);
    controller_->setBuild(piece, orientation);
    // A builder may hand back the same widget for both orientations; that one must not be deleted.
    if (previous && previous != piece) {
        stack_->removeWidget(previous);
        previous->deleteLater();
    }
}
