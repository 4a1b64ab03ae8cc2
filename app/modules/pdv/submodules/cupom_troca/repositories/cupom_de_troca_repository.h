#pragma once

#include "app/modules/pdv/submodules/cupom_troca/dtos/cupom_troca_dto.h"
#include "app/shared/repositories/single_table_repository_local.h"

// The exchange vouchers printed for sold lines and presented at a return.
class CupomDeTrocaRepository : public SingleTableRepositoryLocal<CupomTrocaDto> {
public:
    QString getTableName() const override { return QStringLiteral("cupom_troca"); }
    void create(Batch& batch) const override;
    ColumnMap toMap(const CupomTrocaDto& record) const override;
    CupomTrocaDto fromMap(const SqlRow& row) const override;

    // This device's next voucher number: one above the largest it ever gave, deleted vouchers
    // included, so a number is never given twice; 1 for the first.
    int getProximoCodigoCupom(const QString& idDispositivo, DatabaseExecutor* txn = nullptr) const;
    bool existeCodigoBarras(const QString& codigoBarras, DatabaseExecutor* txn = nullptr) const;
    // The voucher the barcode names: a live one before a deleted one, then the lowest number.
    // Refuses with "Cupom não encontrado." when none carries it.
    CupomTrocaDto getCupomTrocaByCodigoBarras(const QString& codigoBarras) const;
    // The live vouchers of the sale's lines outside compositions, by number.
    QList<CupomTrocaDto> getAllByVenda(const QString& idVenda) const;
};
