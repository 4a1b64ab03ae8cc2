#pragma once

#include "pkg_utils/exceptions/app_exception.h"

// Deleting a sale or an order that a closed cash register already counted.
class NaoPertenceCaixaException : public AppException {
public:
    explicit NaoPertenceCaixaException(QString message) : AppException(std::move(message)) {}
};
