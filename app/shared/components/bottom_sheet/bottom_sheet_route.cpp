/*
 * Turns mouse events that reach the sheet's panel into a drag. startDrag() notes where the pointer
 * and panel stood, dragTo() moves the panel and measures its speed, and endDrag() either dismisses
 * the route or lets the panel slide back. dragStart_ is set only while a drag runs, so moves and
 * releases without a left press before them go on to DialogRoute.
 */
#include "app/shared/components/bottom_sheet/bottom_sheet_route.h"

#include <QFrame>
#include <QMouseEvent>
#include <QPropertyAnimation>
#include <QVBoxLayout>

#include "app/shared/components/theme/app_theme.h"

BottomSheetRoute::BottomSheetRoute(QWidget* context, QWidget* content, const QString& key)
    : DialogRoute(context), panel_(new QFrame) {
    setObjectName(key + QStringLiteral("Route"));
    panel_->setObjectName(key);
    // The selector uses the panel's object name, so the background and corners do not spread to
    // frames inside the content.
    panel_->setStyleSheet(QStringLiteral("QFrame#%1 { background: %2; border-top-left-radius: %3px; "
                                         "border-top-right-radius: %3px; }")
                              .arg(key, AppTheme::surface().name())
                              .arg(kCornerRadius));
    auto* column = new QVBoxLayout(panel_);
    column->setContentsMargins(0, 0, 0, 0);
    column->addWidget(content);
    // At least 640 wide, or the window's full width when that is less: a window of 480 gives 480.
    if (hostWindow()) panel_->setMinimumWidth(qMin(640, hostWindow()->width()));
    // Presses that the sheet's controls leave unhandled reach the panel and may drag it.
    panel_->installEventFilter(this);
    setSheet(panel_);
}

RouteResult BottomSheetRoute::show(QWidget* context, QWidget* content, const QString& key) {
    return launch(new BottomSheetRoute(context, content, key));
}

bool BottomSheetRoute::eventFilter(QObject* watched, QEvent* event) {
    if (watched == panel_) {
        switch (event->type()) {
        case QEvent::MouseButtonPress: {
            auto* mouse = static_cast<QMouseEvent*>(event);
            if (mouse->button() != Qt::LeftButton) break;
            startDrag(mouse->globalPosition().toPoint());
            return true;
        }
        case QEvent::MouseMove:
            if (!dragStart_) break;
            dragTo(static_cast<QMouseEvent*>(event)->globalPosition().toPoint());
            return true;
        case QEvent::MouseButtonRelease: {
            if (!dragStart_) break;
            const QPoint at = static_cast<QMouseEvent*>(event)->globalPosition().toPoint();
            // A release where the last move ended must not count as a move: its offset would
            // differ by 0 and wipe out the speed of a flick.
            if (at.y() - dragStart_->y() != lastOffset_) dragTo(at);
            endDrag();
            return true;
        }
        default: break;
        }
    }
    return DialogRoute::eventFilter(watched, event);
}

void BottomSheetRoute::startDrag(const QPoint& globalPosition) {
    dragStart_ = globalPosition;
    restingPosition_ = panel_->pos();
    lastOffset_ = 0;
    velocity_ = 0;
    sinceLastMove_.start();
}

void BottomSheetRoute::dragTo(const QPoint& globalPosition) {
    // The sheet follows the pointer downwards only; it never rises above its place.
    const int offset = std::max(0, globalPosition.y() - dragStart_->y());
    // At least 1 ms, so two moves within the same millisecond do not divide by zero. Moving 30
    // pixels in 20 ms gives 1500 pixels per second.
    const qint64 elapsed = std::max<qint64>(1, sinceLastMove_.restart());
    velocity_ = (offset - lastOffset_) * 1000.0 / static_cast<double>(elapsed);
    lastOffset_ = offset;
    panel_->move(restingPosition_.x(), restingPosition_.y() + offset);
}

void BottomSheetRoute::endDrag() {
    dragStart_.reset();
    // A pointer that rested before letting go did not flick.
    if (sinceLastMove_.elapsed() > kFlingWindowMs) velocity_ = 0;
    // For a panel 300 high the limit is 100: an offset of 101 is enough, 100 is not.
    const bool farEnough = lastOffset_ > panel_->height() / 3;
    const bool flicked = lastOffset_ > 0 && velocity_ >= kFlingVelocity;
    // When dismiss() answers false the sheet stays, so it has to go back to its place like after a
    // short drag.
    if ((farEnough || flicked) && dismiss()) return;
    settleBack();
}

void BottomSheetRoute::settleBack() {
    if (panel_->pos() == restingPosition_) return;
    // With no start value set, the animation begins wherever the drag left the panel. It deletes
    // itself when it stops.
    auto* animation = new QPropertyAnimation(panel_, "pos", panel_);
    animation->setDuration(150);
    animation->setEndValue(restingPosition_);
    animation->setEasingCurve(QEasingCurve::OutCubic);
    animation->start(QAbstractAnimation::DeleteWhenStopped);
}
