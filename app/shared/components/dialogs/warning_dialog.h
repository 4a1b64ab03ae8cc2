#pragma once

#include <QString>

class QWidget;

// A warning before a risky change, on a panel tinted with the error colour.
class WarningDialog {
public:
    // True when confirmed, false otherwise. A destructive action's caption is drawn in the
    // error colour.
    static bool show(QWidget* context, const QString& title, const QString& message,
                     const QString& confirmText, bool isDestructiveAction = false);
};
