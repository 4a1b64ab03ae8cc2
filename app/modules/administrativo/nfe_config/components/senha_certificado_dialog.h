#pragma once

#include <QCoroTask>

#include <QString>
#include <optional>

class QWidget;

// Asks for the password of a certificate file.
class SenhaCertificadoDialog {
public:
    // The typed password, untrimmed; none when the dialog was closed without confirming.
    static QCoro::Task<std::optional<QString>> show(QWidget* context);
};
