#pragma once

#include <QString>

class QWidget;

// A green check and a message; "OK" or Enter closes it.
class SuccessDialog {
public:
    static void ok(QWidget* context, const QString& message);
};
