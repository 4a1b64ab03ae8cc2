#pragma once

#include <QWidget>

// Guards the route it sits in against being left by the back key, Escape or a click outside:
// while `canPop` is false such a request is refused. Closing the route from code still works.
class PopScopeWidget : public QWidget {
    Q_OBJECT
public:
    explicit PopScopeWidget(QWidget* child = nullptr, bool canPop = false,
                            QWidget* parent = nullptr);

    bool canPop() const { return canPop_; }
    void setCanPop(bool canPop) { canPop_ = canPop; }

    // False when any guard inside `route` refuses to let it go.
    static bool routeMayPop(const QWidget* route);

private:
    bool canPop_;
};
