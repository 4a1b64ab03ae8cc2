#pragma once

#include <QString>

class QWidget;

// A titled message with "OK"; Enter confirms.
class InfoDialog {
public:
    // True when confirmed, false when dismissed.
    static bool ok(QWidget* context, const QString& message, const QString& title);
};
