#pragma once

#include "app/modules/pdv/submodules/venda/submodules/venda_item_transferencia/dtos/venda_item_transferencia_dto.h"
#include "app/shared/repositories/aliased_columns.h"
#include "app/shared/repositories/single_table_repository_local.h"

// Where a moved sale line came from: one row per line moved between tables or tabs or
// closed into another sale. Written by the moves themselves, never by the sale's save.
class VendaItemTransferenciaRepositoryLocal : public SingleTableRepositoryLocal<VendaItemTransferenciaDto> {
public:
    QString getTableName() const override { return QStringLiteral("venda_item_transferencia"); }
    void create(Batch& batch) const override;
    ColumnMap toMap(const VendaItemTransferenciaDto& transferencia) const override;
    VendaItemTransferenciaDto fromMap(const SqlRow& row) const override;
    void validate(const VendaItemTransferenciaDto& transferencia, bool validacaoTolerante) const override;

    static const QList<AliasedColumn>& colunasVenda();
    // The transfer part of a sale's full-load row.
    VendaItemTransferenciaDto fromMapVendaItem(const SqlRow& row) const;
};
