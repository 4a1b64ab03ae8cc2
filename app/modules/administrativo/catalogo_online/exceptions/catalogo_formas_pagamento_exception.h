#pragma once

#include "pkg_utils/exceptions/app_exception.h"

// The online catalogue would be left with no way to be paid. Screens catch this type or the
// more precise one below; both read the same.
class CatalogoFormasPagamentoException : public AppException {
public:
    static inline const QString kMensagem =
        QStringLiteral("É necessário configurar no mínimo uma forma de pagamento para o Catálogo Online.");
    CatalogoFormasPagamentoException() : AppException(kMensagem) {}
};

class NenhumaFormaPagamentoCatalogoOnlineException : public CatalogoFormasPagamentoException {};
