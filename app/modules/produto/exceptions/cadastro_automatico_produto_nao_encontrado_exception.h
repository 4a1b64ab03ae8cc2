#pragma once

#include "pkg_utils/exceptions/app_exception.h"

// The product-lookup service knows nothing of a scanned barcode.
class CadastroAutomaticoProdutoNaoEncontradoException : public AppException {
public:
    explicit CadastroAutomaticoProdutoNaoEncontradoException(const QString& codigoBarras)
        : AppException(QStringLiteral("Nenhum produto encontrado com o código de barras: ") + codigoBarras) {}
};
