#pragma once

#include <QCoroTask>

#include <QString>
#include <functional>

class QWidget;

// Asks for the four-digit code mailed to the company's address before an operation that
// needs the account owner's consent. The code is compared with the one the maker's API
// answered; it is never shown or logged.
class ConfirmarEmailDialog {
public:
    // Sends the e-mail again and answers the new code.
    using Reenviar = std::function<QString()>;

    // True only when the operator typed the expected code; false when the dialog was closed.
    static QCoro::Task<bool> show(QWidget* context, QString codigo, QString email, Reenviar reenviar);

    // The address with its local part cut to two characters and one "*" for each character
    // beyond four, so the operator recognises the mailbox without it being read off the screen.
    static QString emailMascarado(const QString& email);
};
