#pragma once

#include <QElapsedTimer>
#include <QPoint>
#include <QVariant>
#include <optional>

#include "app/shared/components/dialogs/dialog_route.h"

class QFrame;

// A modal bottom sheet: a white panel with rounded top corners standing on the bottom edge of
// the window, over a dimmed page. A click outside, Escape or dragging the panel down (past a
// third of its height, or flicked) dismisses it without a value; a shorter drag lets it
// settle back. Guards inside it can refuse every dismissal.
class BottomSheetRoute : public DialogRoute {
    Q_OBJECT
public:
    // The route takes `content`; `key` names the sheet panel.
    BottomSheetRoute(QWidget* context, QWidget* content, const QString& key);

    // Opens a sheet around `content`; it answers with the value it closed with.
    static RouteResult show(QWidget* context, QWidget* content, const QString& key);

    static constexpr int kCornerRadius = 25;
    // A downward flick this fast (pixels per second) dismisses whatever the distance.
    static constexpr double kFlingVelocity = 700.0;
    // ... measured over the last move, if it was this recent when the pointer was let go.
    static constexpr qint64 kFlingWindowMs = 100;

    QFrame* panel() const { return panel_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void startDrag(const QPoint& globalPosition);
    void dragTo(const QPoint& globalPosition);
    void endDrag();
    void settleBack();

    QFrame* panel_;
    std::optional<QPoint> dragStart_;
    QPoint restingPosition_;
    QElapsedTimer sinceLastMove_;
    int lastOffset_ = 0;
    double velocity_ = 0;
};
