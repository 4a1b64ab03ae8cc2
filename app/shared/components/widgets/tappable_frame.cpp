/*
 * Runs the tap callback, when one is set, for a left release inside the frame.
 */
#include "app/shared/components/widgets/tappable_frame.h"

#include <QMouseEvent>

void TappableFrame::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()) && aoTocar) aoTocar();
    QFrame::mouseReleaseEvent(event);
}
