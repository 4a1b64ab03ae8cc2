#pragma once

#include <QString>
#include <optional>

class QWidget;

// Asks for the password of a certificate file.
class SenhaCertificadoDialog {
public:
    // The typed password, untrimmed; none when the dialog was closed without confirming.
    static std::optional<QString> show(QWidget* context);
};
