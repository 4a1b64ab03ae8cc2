#pragma once

#include <QWidget>
#include <functional>

// Guards the route it sits in against being left by the back key, Escape or a click outside:
// while `canPop` is false such a request is refused. Closing the route from code still works.
// Every such attempt is reported to `onPopInvoked` with whether the route was let go.
class PopScopeWidget : public QWidget {
    Q_OBJECT
public:
    using OnPopInvoked = std::function<void(bool didPop)>;

    explicit PopScopeWidget(QWidget* child = nullptr, bool canPop = false,
                            QWidget* parent = nullptr, OnPopInvoked onPopInvoked = {});

    bool canPop() const { return canPop_; }
    void setCanPop(bool canPop) { canPop_ = canPop; }
    void setOnPopInvoked(OnPopInvoked onPopInvoked) { onPopInvoked_ = std::move(onPopInvoked); }

    // False when any guard inside `route` refuses to let it go.
    static bool routeMayPop(const QWidget* route);
    // Tells the callback of every guard inside `route` that an attempt to leave it was made
    // and whether the route goes.
    static void notifyPopInvoked(const QWidget* route, bool didPop);

private:
    bool canPop_;
    OnPopInvoked onPopInvoked_;
};
