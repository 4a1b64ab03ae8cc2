#pragma once

#include <QString>

#include "pkg_utils/exceptions/app_exception.h"

// A terminal's own failure: its code ("CANCELLED", "AMOUNT_MINIMUM", …) and, where it gives
// one, its message. Without a message the code is the text.
class PlatformException : public AppException {
public:
    PlatformException(QString codigo, QString mensagem = {}) : AppException(std::move(mensagem)), codigo_(std::move(codigo)) {}

    const QString& codigo() const { return codigo_; }
    QString text() const override { return message().isEmpty() ? codigo_ : message(); }

private:
    QString codigo_;
};
