#pragma once

#include "app/modules/administrativo/catalogo_online/dtos/catalogo_cupom_dto.h"
#include "app/shared/repositories/single_table_repository_local.h"

// The discount coupons of the online catalogue; a code is unique among live coupons. The
// payment methods are held as a JSON list of their codes.
class CatalogoCupomRepositoryLocal : public SingleTableRepositoryLocal<CatalogoCupomDto> {
public:
    QString getTableName() const override { return QStringLiteral("config_cupom_desconto"); }
    void create(Batch& batch) const override;

    CatalogoCupomDto fromMap(const SqlRow& row) const override;
    ColumnMap toMap(const CatalogoCupomDto& record) const override;
    // A free-delivery coupon passes; any other needs a minimum order above an amount's discount,
    // and a percentage below 100.
    void validate(const CatalogoCupomDto& record, bool validacaoTolerante) const override;

    // One use more (`incrementar`, a live coupon only) or one less, never below zero, of a
    // coupon whose overall limit is on: the only coupons whose uses the store counts. Gives
    // the rows changed.
    int incrementarOuDecrementarQtdVezesUtilizado(const QString& idCupom, bool incrementar) const;
    // The use count the coupon's row holds, read in `txn`; none when there is no such row.
    std::optional<std::optional<int>> quantidadeUso(const QString& idCupom, DatabaseExecutor& txn) const;
};
