#pragma once

#include <memory>

#include "app/modules/administrativo/sincronizacao/submodules/produto_fornecedor/services/produto_fornecedor_sinc_service.h"
#include "app/modules/estoque/submodules/entrada/submodules/produto_fornecedor/repositories/produto_fornecedor_repository_local.h"
#include "app/shared/services/base_service.h"

// The supplier-product links as the invoice's product card reads them. While the centralised
// base is active a link written here travels there first, through its sync service, and a
// service built without one refuses the write.
class ProdutoFornecedorService : public BaseService<ProdutoFornecedorDto, ProdutoFornecedorRepositoryLocal> {
public:
    explicit ProdutoFornecedorService(
        std::shared_ptr<ProdutoFornecedorRepositoryLocal> repository = std::make_shared<ProdutoFornecedorRepositoryLocal>(),
        std::shared_ptr<ProdutoFornecedorSincService> sinc = nullptr)
        : BaseService(std::move(repository)), sinc_(std::move(sinc)) {}

    std::optional<ProdutoFornecedorDto> getProdutoFornecedor(const QString& cpfCnpjFornecedor, const QString& idProduto,
                                                             const QString& unidadeNota) const {
        return repository().getProdutoFornecedor(cpfCnpjFornecedor, idProduto, unidadeNota);
    }

protected:
    std::optional<ProdutoFornecedorDto> onPostBaseCentralizada(const ProdutoFornecedorDto& link) override;
    std::optional<ProdutoFornecedorDto> onPutBaseCentralizada(const ProdutoFornecedorDto& link, DatabaseExecutor* txn) override;
    std::optional<ProdutoFornecedorDto> onDeleteBaseCentralizada(const ProdutoFornecedorDto& link) override;

private:
    std::shared_ptr<ProdutoFornecedorSincService> sinc_;
};
