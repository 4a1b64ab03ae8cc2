#pragma once

#include <QCoroTask>
#include <QString>

class QWidget;

// A warning before a risky change, on a panel tinted with the error colour.
class WarningDialog {
public:
    // True when confirmed, false otherwise. A destructive action's caption is drawn in the
    // error colour.
    static QCoro::Task<bool> show(QWidget* context, QString title, QString message,
                                  QString confirmText, bool isDestructiveAction = false);
};
