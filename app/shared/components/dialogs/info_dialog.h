#pragma once

#include <QCoroTask>
#include <QString>

class QWidget;

// A titled message with "OK"; Enter confirms.
class InfoDialog {
public:
    // True when confirmed, false when dismissed. A selectable message can be copied.
    static QCoro::Task<bool> ok(QWidget* context, QString message, QString title, bool selectable = false);
};
