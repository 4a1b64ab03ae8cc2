#pragma once

#include <QString>

// The supplier product links' own calls to the centralised base, made by the purchase-invoice
// entry while the centralised base is active and before anything is written locally. Failures
// reach the caller as the client's exceptions.
class IProdutoFornecedorSincService {
public:
    virtual ~IProdutoFornecedorSincService() = default;

    // Removes on the centralised base the product's barcode and its link to a supplier; either
    // id may be null, and is sent as null.
    virtual void desvincularProdutoFornecedor(const QString& idCodigoBarras, const QString& idProduto,
                                              const QString& idProdutoFornecedor) = 0;
};
