#pragma once

#include <QString>

#include "app/shared/router/route_result.h"

class QWidget;

// A green check and a message; "OK" or Enter closes it.
class SuccessDialog {
public:
    // Answers when it has closed.
    static RouteResult ok(QWidget* context, const QString& message);
    // Its content, the check above the centred message, for a dialog with actions of its own.
    static QWidget* content(const QString& message);
};
