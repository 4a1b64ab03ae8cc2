#pragma once

#include <QString>
#include <optional>

#include "app/modules/estoque/submodules/entrada/submodules/produto_fornecedor/dtos/produto_fornecedor_dto.h"
#include "app/modules/produto/dtos/produto_dto.h"
#include "app/modules/produto/submodules/prod_cod_barras/dtos/prod_cod_barras_dto.h"

// The supplier product links' own calls to the centralised base, made by the purchase-invoice
// entry while the centralised base is active and before anything is written locally. Each
// answers the records as the centralised base stored them, which the caller stores in place of
// its own; failures reach the caller as the client's exceptions, and an answer lacking a record
// fails with "Não foi possível obter o retorno da nuvem.".
class IProdutoFornecedorSincService {
public:
    struct Vinculo {
        // The barcode the centralised base answered, or the one given when it answered none.
        std::optional<ProdCodBarrasDto> codigoBarras;
        ProdutoFornecedorDto produtoFornecedor;
    };
    struct Cadastro {
        ProdutoDto produto;
        ProdutoFornecedorDto produtoFornecedor;
    };

    virtual ~IProdutoFornecedorSincService() = default;

    // Removes on the centralised base the product's barcode and its link to a supplier; either
    // id may be null, and is sent as null.
    virtual void desvincularProdutoFornecedor(const QString& idCodigoBarras, const QString& idProduto,
                                              const QString& idProdutoFornecedor) = 0;
    // Links the product to an invoice item's supplier product, with the barcode the product
    // gains from the item when it lacked it (none: sent as null).
    virtual Vinculo vincularProdutoFornecedor(const std::optional<ProdCodBarrasDto>& codigoBarras, const QString& idProduto,
                                              const ProdutoFornecedorDto& produtoFornecedor) = 0;
    // Registers a product made from an invoice item together with its link.
    virtual Cadastro cadastrarProdutoFornecedor(const ProdutoDto& produto, const ProdutoFornecedorDto& produtoFornecedor) = 0;
};
