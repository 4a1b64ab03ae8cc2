#pragma once

#include "pkg_utils/exceptions/app_exception.h"

// A ticket that could not be printed after a sale; the message is the printer's error text.
class TicketImpressaoException : public AppException {
public:
    explicit TicketImpressaoException(QString message = QString())
        : AppException(std::move(message)) {}

    QString text() const override;
};
