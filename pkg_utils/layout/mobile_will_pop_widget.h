#pragma once

#include <QWidget>

// Wraps a page's body. On a desktop there is no system back action to intercept, so it only
// shows its child.
class MobileWillPopWidget : public QWidget {
    Q_OBJECT
public:
    explicit MobileWillPopWidget(QWidget* child, QWidget* parent = nullptr);
};
