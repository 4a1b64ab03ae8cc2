#pragma once

#include <exception>

#include "pkg_utils/exceptions/app_exception.h"

// The error that stopped an emission, wrapped so the finishing step can tell it from a build
// error: it reads the cause to choose what to offer. Its text is the cause's text.
class ExcEmissaoNotaFiscal : public AppException {
public:
    ExcEmissaoNotaFiscal(std::exception_ptr cause, QString texto, bool erroTransmissao)
        : AppException(texto.isEmpty() ? QStringLiteral("ExcEmissaoNotaFiscal") : std::move(texto)),
          cause_(std::move(cause)),
          erroTransmissao_(erroTransmissao) {}

    const std::exception_ptr& cause() const { return cause_; }
    bool erroTransmissao() const { return erroTransmissao_; }
    // Throws the cause; nothing when there is none.
    void rethrowCause() const {
        if (cause_) std::rethrow_exception(cause_);
    }

private:
    std::exception_ptr cause_;
    bool erroTransmissao_;
};
