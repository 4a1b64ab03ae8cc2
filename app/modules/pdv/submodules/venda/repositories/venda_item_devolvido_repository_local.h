#pragma once

#include <optional>

#include "app/modules/pdv/submodules/venda/dtos/venda_dto.h"
#include "app/shared/repositories/aliased_columns.h"
#include "app/shared/repositories/child_table_repository_local.h"

// Goods a sale took back; stock comes back through this table's triggers.
class VendaItemDevolvidoRepositoryLocal : public ChildTableRepositoryLocal<VendaItemDevolvidoDto, VendaDto> {
public:
    using ChildTableRepositoryLocal::getItens;

    QString getTableName() const override { return QStringLiteral("venda_item_devolvido"); }
    void create(Batch& batch) const override;
    void createTrigger(Batch& batch) const override;
    QList<VendaItemDevolvidoDto>& getItens(VendaDto& venda) const override { return venda.itensDevolvidos; }
    // The exchange voucher is left out: only updateIdCupomVenda writes it.
    ColumnMap toMap(const VendaItemDevolvidoDto& item) const override;
    VendaItemDevolvidoDto fromMap(const SqlRow& row) const override;

    // The row, then its voucher by an UPDATE of its own, which the sync queue watches.
    QString saveInTransaction(VendaItemDevolvidoDto& item, DatabaseExecutor& txn, bool validacaoTolerante) const override;
    // The returns screen takes a return off the sale's list rather than marking it: a stored
    // one the list no longer holds is soft-deleted here, so its stock, voucher and credit go
    // with it.
    void updateChildren(VendaDto& venda, const QString& idVenda, DatabaseExecutor& txn, bool validacaoTolerante,
                        const QSet<QString>& novos) const override;
    // The live returns stored under the sale that its list no longer holds.
    QList<VendaItemDevolvidoDto> retirados(const VendaDto& venda, const QString& idVenda, DatabaseExecutor* txn) const;
    // Also stamps the record's last change, as the row's.
    void updateIdCupomVenda(VendaItemDevolvidoDto& item, DatabaseExecutor& txn) const;

    // Deleted ones included.
    std::optional<VendaItemDevolvidoDto> getVendaItemDevolvidoById(const QString& id) const;
    bool verificaCupomUtilizado(const QString& idCupomTroca) const;

    static const QList<AliasedColumn>& colunasVenda();
    VendaItemDevolvidoDto fromMapVenda(const SqlRow& row) const;
};
