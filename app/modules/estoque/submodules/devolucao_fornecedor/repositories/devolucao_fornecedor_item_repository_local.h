#pragma once

#include "app/modules/estoque/submodules/devolucao_fornecedor/dtos/devolucao_fornecedor_dto.h"
#include "app/shared/repositories/child_table_repository_local.h"

// The product lines of a return to a supplier; their triggers take the goods out of stock.
class DevolucaoFornecedorItemRepositoryLocal
    : public ChildTableRepositoryLocal<DevolucaoFornecedorItemDto, DevolucaoFornecedorDto> {
public:
    using ChildTableRepositoryLocal::getItens;
    QString getTableName() const override { return QStringLiteral("devolucao_fornecedor_item"); }
    void create(Batch& batch) const override;
    void createTrigger(Batch& batch) const override;
    QList<DevolucaoFornecedorItemDto>& getItens(DevolucaoFornecedorDto& devolucao) const override { return devolucao.itens; }
    DevolucaoFornecedorItemDto fromMap(const SqlRow& row) const override;
    ColumnMap toMap(const DevolucaoFornecedorItemDto& record) const override;
};
