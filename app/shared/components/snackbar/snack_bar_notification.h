#pragma once

#include <QFrame>
#include <QPixmap>
#include <QString>
#include <functional>

// A floating notice over every screen, in the bottom-right corner of the main window. Each call
// puts its own card there (a newer one over the older ones), headed by the caller's icon (a
// marketplace order's motorbike, an issued document's receipt), that leaves after its own time,
// on a click (which runs the click function first) or by its close button.
class SnackBarNotification : public QFrame {
    Q_OBJECT
public:
    // Returns at once; without a main window nothing is shown.
    static void showSnackBar(const QString& message, int durationMs, std::function<void()> onTap,
                             const QString& title, const QPixmap& icon);

    static constexpr int kWidth = 410;
    static constexpr int kMargin = 16;

protected:
    void mousePressEvent(QMouseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    SnackBarNotification(QWidget* window, const QString& title, const QString& message,
                         std::function<void()> onTap, const QPixmap& icon);
    QPoint restingPlace() const;
    void leave();

    std::function<void()> onTap_;
};
