#pragma once

#include <memory>

#include "pkg_utils/exceptions/app_exception.h"

// The entity services are bound before their cloud exchange is: until it is, a write while
// the centralised base is active is refused instead of reaching a missing service.
template <typename S>
S& sincServiceExigido(const std::shared_ptr<S>& sinc) {
    if (!sinc)
        throw AppException(QStringLiteral(
            "A sincronização com a base centralizada não está disponível nesta versão do aplicativo."));
    return *sinc;
}
