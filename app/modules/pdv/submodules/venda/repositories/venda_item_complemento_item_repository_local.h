/*
 * Maps add-ons between a sale line's DTO and their own table, while the base class template treats
 * them as children of the line, reached through getItens.
 */
#pragma once

#include "app/modules/pdv/submodules/venda/dtos/venda_item_dto.h"
#include "app/shared/repositories/aliased_columns.h"
#include "app/shared/repositories/child_table_repository_local.h"

// The add-ons chosen for a sale line, written by the line's repository after the line.
class VendaItemComplementoItemRepositoryLocal
    : public ChildTableRepositoryLocal<VendaItemComplementoItemDto, VendaItemDto> {
public:
    using ChildTableRepositoryLocal::getItens;

    QString getTableName() const override { return QStringLiteral("venda_item_complemento_item"); }
    void create(Batch& batch) const override;
    // Hands out the DTO's own list by reference, so changes made through it reach the caller's
    // line.
    QList<VendaItemComplementoItemDto>& getItens(VendaItemDto& item) const override {
        return item.vendaItemComplementoItems;
    }
    ColumnMap toMap(const VendaItemComplementoItemDto& complemento) const override;
    VendaItemComplementoItemDto fromMap(const SqlRow& row) const override;

    static const QList<AliasedColumn>& colunasVenda();
    VendaItemComplementoItemDto fromMapVenda(const SqlRow& row) const;
};
