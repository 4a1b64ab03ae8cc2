#pragma once

#include <exception>

#include "pkg_utils/exceptions/app_exception.h"
#include "pkg_utils/exceptions/falha_do_tipo.h"

// A feature needs the NF-e/NFC-e settings and the shop has none: the screens that catch it
// offer to open the NF-e settings.
class NFeConfigNotConfiguredException : public AppException {
public:
    NFeConfigNotConfiguredException() : AppException(QStringLiteral("NFC-e não configurada")) {}
    explicit NFeConfigNotConfiguredException(QString mensagem) : AppException(std::move(mensagem)) {}

    static bool em(const std::exception_ptr& falha) { return falhaDoTipo<NFeConfigNotConfiguredException>(falha); }
};
