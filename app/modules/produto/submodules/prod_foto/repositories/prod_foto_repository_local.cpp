/*
 * Maps photo records to rows of `prod_foto` and clears the image on both roads to deletion. One
 * road is a record deleted or updated with a deletion time, which ends in `deleteInTransaction`;
 * the other is a trigger that reacts when the product itself is marked deleted. The reads for a
 * product go through the inherited `getAll`, with conditions of their own.
 */
#include "app/modules/produto/submodules/prod_foto/repositories/prod_foto_repository_local.h"

#include "app/shared/repositories/column_values.h"
#include "app/shared/sqflite/batch.h"

void ProdFotoRepositoryLocal::create(Batch& batch) const {
    // `foto` may be null because deletion clears it, while `id_produto` is required and follows a
    // change of the product's key.
    batch.execute(QStringLiteral(R"sql(CREATE TABLE prod_foto (
        id_prod_foto TEXT PRIMARY KEY NOT NULL,
        data_hora_criado TEXT,
        data_hora_deletado TEXT,
        data_hora_ultima_alteracao TEXT,
        id_produto TEXT NOT NULL REFERENCES produto(id_produto) ON UPDATE CASCADE,
        foto BLOB,
        principal INTEGER NOT NULL DEFAULT 0
    );)sql"));
}

// Every photo of a deleted product goes with it, by the photo's product: matching the photo's
// own key caught only the one a single-photo product once kept under the product's id.
void ProdFotoRepositoryLocal::createTriggers(Batch& batch) {
    // Fires only when the deletion time becomes non-null, so clearing it on a product does not
    // bring photos back. The last condition leaves photos deleted earlier with the time they had.
    batch.execute(QStringLiteral(R"sql(CREATE TRIGGER prod_foto_delete AFTER UPDATE OF data_hora_deletado ON produto
    WHEN new.data_hora_deletado IS NOT NULL
    BEGIN
        UPDATE prod_foto SET data_hora_deletado = %1, foto = NULL
        WHERE id_produto = new.id_produto AND data_hora_deletado IS NULL;
    END;)sql").arg(SqlText::localNow()));
}

ProdFotoDto ProdFotoRepositoryLocal::fromMap(const SqlRow& row) const {
    ProdFotoDto dto;
    dto.base = baseFromMap(row);
    dto.foto = ColumnValues::bytes(row, QStringLiteral("foto"));
    dto.idProduto = ColumnValues::text(row, QStringLiteral("id_produto"));
    dto.principal = ColumnValues::flag(row, QStringLiteral("principal"));
    return dto;
}

ColumnMap ProdFotoRepositoryLocal::toMap(const ProdFotoDto& record) const {
    ColumnMap map = baseToMap(record.base);
    map.insert(QStringLiteral("foto"), ColumnValues::fromBytes(record.foto));
    map.insert(QStringLiteral("id_produto"), ColumnValues::fromText(record.idProduto));
    map.insert(QStringLiteral("principal"), ColumnValues::fromFlag(record.principal));
    return map;
}

// The flag is ignored, so the product is required in tolerant validation too.
void ProdFotoRepositoryLocal::validate(const ProdFotoDto& record, bool) const {
    if (record.idProduto.trimmed().isEmpty())
        throw AppException(QStringLiteral("É necessário vincular a foto em um produto."));
}

int ProdFotoRepositoryLocal::deleteInTransaction(const ProdFotoDto& record, DatabaseExecutor& txn) const {
    ColumnMap values = generateDeleteMap(record);
    // An invalid QVariant is bound as NULL, so one UPDATE both marks the row and drops the image.
    values.insert(QStringLiteral("foto"), QVariant());
    const QString id = idOf(record);
    return translating(Operacao::Delete, id, [&] {
        return txn.update(getTableName(), values, QStringLiteral("id_prod_foto = ?"), {ColumnValues::fromText(id)});
    });
}

int ProdFotoRepositoryLocal::deleteRecord(const ProdFotoDto& record) const {
    return database()->transaction([&](Transaction& txn) { return deleteInTransaction(record, txn); });
}

void ProdFotoRepositoryLocal::updateInTransaction(ProdFotoDto& record, DatabaseExecutor& txn,
                                                  bool validacaoTolerante) const {
    // Without this branch the ordinary update would write the record's bytes back through `toMap`.
    // A record with no base fields counts as live.
    if (record.base && record.base->isDeleted()) {
        deleteInTransaction(record, txn);
        return;
    }
    SingleTableRepositoryLocal::updateInTransaction(record, txn, validacaoTolerante);
}

QList<ProdFotoDto> ProdFotoRepositoryLocal::getAllByIdProduto(const QString& idProduto) const {
    ReadOptions<ProdFotoDto> options;
    // Rows without an image are left out here; DESC puts the main flag, stored as 1, ahead of 0.
    options.where = QStringLiteral("id_produto = ? AND foto IS NOT NULL");
    options.whereArgs = {idProduto};
    options.orderBy = QStringLiteral("principal DESC");
    return getAll(options);
}

std::optional<ProdFotoDto> ProdFotoRepositoryLocal::getFotoPrincipalByIdProduto(const QString& idProduto) const {
    ReadOptions<ProdFotoDto> options;
    options.where = QStringLiteral("id_produto = ? AND principal = 1");
    options.whereArgs = {idProduto};
    options.limit = 1;
    const QList<ProdFotoDto> fotos = getAll(options);
    // A product with no main photo is an ordinary case and gives no value, not an exception.
    if (fotos.isEmpty()) return std::nullopt;
    return fotos.first();
}
