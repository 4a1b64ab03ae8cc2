#pragma once

#include <QColor>
#include <QList>
#include <QPixmap>
#include <QPointer>
#include <QWidget>

// The backdrop of a window drawn over other windows (a dialog's barrier, a popup's shadow
// margin): it paints what the windows beneath show at its place, with the barrier colour over
// them. A translucent window would leave this to a compositor, and a kiosk session without one
// shows solid black instead; painted here, the page behind stays in sight everywhere. The
// picture follows the windows beneath as they repaint, move or resize.
class WindowBackdrop : public QWidget {
    Q_OBJECT
public:
    explicit WindowBackdrop(QColor barrier, QWidget* parent = nullptr);
    ~WindowBackdrop() override;

    // Bottom first; a window destroyed or hidden meanwhile is skipped.
    void setWindowsBeneath(const QList<QWidget*>& windows);
    QList<QWidget*> windowsBeneath() const;

    // Drawn over the windows beneath; an opaque colour hides them.
    void setBarrier(QColor barrier);
    QColor barrier() const { return barrier_; }

    // What the windows beneath show at this widget's place, as last taken.
    const QPixmap& picture() const { return picture_; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void retake();
    void retakeSoon();

    QList<QPointer<QWidget>> beneath_;
    QColor barrier_;
    QPixmap picture_;
    bool retakePending_ = false;
};
