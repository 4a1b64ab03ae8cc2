#pragma once

#include "app/modules/produto/submodules/prod_foto/dtos/prod_foto_dto.h"
#include "app/shared/repositories/single_table_repository_local.h"

// The photos of a product, image bytes kept in the local database. A deleted photo keeps
// no bytes.
class ProdFotoRepositoryLocal : public SingleTableRepositoryLocal<ProdFotoDto> {
public:
    QString getTableName() const override { return QStringLiteral("prod_foto"); }
    void create(Batch& batch) const override;
    static void createTriggers(Batch& batch);
    ProdFotoDto fromMap(const SqlRow& row) const override;
    ColumnMap toMap(const ProdFotoDto& record) const override;
    void validate(const ProdFotoDto& record, bool validacaoTolerante) const override;

    // The soft delete that also drops the bytes; gives the rows changed.
    int deleteInTransaction(const ProdFotoDto& record, DatabaseExecutor& txn) const;
    int deleteRecord(const ProdFotoDto& record) const override;
    // A photo marked deleted loses its bytes as it is soft-deleted.
    void updateInTransaction(ProdFotoDto& record, DatabaseExecutor& txn, bool validacaoTolerante) const;
    // The live photos that have bytes, the main one first.
    QList<ProdFotoDto> getAllByIdProduto(const QString& idProduto) const;
    std::optional<ProdFotoDto> getFotoPrincipalByIdProduto(const QString& idProduto) const;
};
