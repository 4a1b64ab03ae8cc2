#pragma once

#include <memory>

#include "app/modules/administrativo/sincronizacao/submodules/fornecedor/services/i_fornecedor_sinc_service.h"
#include "app/modules/fornecedor/repositories/fornecedor_repository_local.h"
#include "app/shared/services/base_service.h"

// The suppliers as the supplier screens and the stock entries read and write them. While the
// centralised base is active a supplier travels there before it is written here.
class FornecedorService : public BaseService<FornecedorDto, FornecedorRepositoryLocal> {
public:
    explicit FornecedorService(std::shared_ptr<FornecedorRepositoryLocal> repository = std::make_shared<FornecedorRepositoryLocal>(),
                               std::shared_ptr<IFornecedorSincService> sinc = nullptr)
        : BaseService(std::move(repository)), sinc_(std::move(sinc)) {}

    // Every live supplier, oldest first.
    QList<FornecedorDto> getAll() const { return repository().getAll(); }
    std::optional<FornecedorDto> getByCpfCnpj(const QString& cpfCnpj) const { return repository().getByCpfCnpj(cpfCnpj); }

protected:
    std::optional<FornecedorDto> onPostBaseCentralizada(const FornecedorDto& fornecedor) override;
    std::optional<FornecedorDto> onPutBaseCentralizada(const FornecedorDto& fornecedor, DatabaseExecutor* txn) override;
    std::optional<FornecedorDto> onDeleteBaseCentralizada(const FornecedorDto& fornecedor) override;

private:
    std::shared_ptr<IFornecedorSincService> sinc_;
};
