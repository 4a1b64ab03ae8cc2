#pragma once

#include <memory>

#include "app/modules/estoque/submodules/entrada/submodules/produto_fornecedor/repositories/produto_fornecedor_repository_local.h"
#include "app/shared/services/base_service.h"

// The supplier-product links as the invoice's product card reads them. It sends nothing to the
// centralised base: a link reaches it through the stock entry's own calls (linking, unlinking,
// registering a product from an invoice line), made before the link is written here.
class ProdutoFornecedorService : public BaseService<ProdutoFornecedorDto, ProdutoFornecedorRepositoryLocal> {
public:
    explicit ProdutoFornecedorService(
        std::shared_ptr<ProdutoFornecedorRepositoryLocal> repository = std::make_shared<ProdutoFornecedorRepositoryLocal>())
        : BaseService(std::move(repository)) {}

    std::optional<ProdutoFornecedorDto> getProdutoFornecedor(const QString& cpfCnpjFornecedor, const QString& idProduto,
                                                             const QString& unidadeNota) const {
        return repository().getProdutoFornecedor(cpfCnpjFornecedor, idProduto, unidadeNota);
    }
    // The link an invoice line of the supplier in that unit uses for the product, as the
    // automatic matching finds it (the unit in any letter case).
    std::optional<ProdutoFornecedorDto> getVinculoDaLinha(const QString& cpfCnpjFornecedor, const QString& idProduto,
                                                          const QString& unidadeNota) const {
        return repository().getVinculoDaLinha(cpfCnpjFornecedor, idProduto, unidadeNota);
    }
};
