#pragma once

#include <memory>

#include "app/modules/estoque/submodules/devolucao_fornecedor/repositories/devolucao_fornecedor_item_repository_local.h"
#include "app/shared/repositories/parent_table_repository_local.h"

// The returns of goods to suppliers, with their return and reimbursement NF-e and their lines.
class DevolucaoFornecedorRepositoryLocal : public ParentTableRepositoryLocal<DevolucaoFornecedorDto> {
public:
    explicit DevolucaoFornecedorRepositoryLocal(std::shared_ptr<const DevolucaoFornecedorItemRepositoryLocal> itens =
                                                    std::make_shared<DevolucaoFornecedorItemRepositoryLocal>())
        : ParentTableRepositoryLocal({itens}), itens_(std::move(itens)) {}

    QString getTableName() const override { return QStringLiteral("devolucao_fornecedor"); }
    void create(Batch& batch) const override;
    DevolucaoFornecedorDto fromMap(const SqlRow& row) const override;
    ColumnMap toMap(const DevolucaoFornecedorDto& record) const override;
    // The returns, each with its lines in the order they were written; the supplier holds only its id.
    QList<DevolucaoFornecedorDto> getFull(const ReadOptions<DevolucaoFornecedorDto>& options = {}) const override;

private:
    std::shared_ptr<const DevolucaoFornecedorItemRepositoryLocal> itens_;
};
