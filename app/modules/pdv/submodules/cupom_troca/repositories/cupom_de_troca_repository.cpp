/*
 * Maps vouchers to the cupom_troca table and answers the queries behind numbering, barcode checks
 * and lookups. The number and barcode checks accept a transaction, so that a caller can read and
 * then insert without another writer coming between. They count deleted rows as well, whereas the
 * listing for a sale returns live ones only.
 */
#include "app/modules/pdv/submodules/cupom_troca/repositories/cupom_de_troca_repository.h"

#include "app/shared/repositories/column_values.h"
#include "app/shared/sqflite/batch.h"
#include "pkg_utils/exceptions/app_exception.h"

void CupomDeTrocaRepository::create(Batch& batch) const {
    // codigo_barras carries no UNIQUE constraint, so the table itself accepts repeated barcodes.
    // New vouchers avoid them through existeCodigoBarras, and the lookup by barcode has an order
    // for choosing among several.
    batch.execute(QStringLiteral(R"sql(CREATE TABLE cupom_troca (
        id_cupom_troca TEXT PRIMARY KEY NOT NULL,
        data_hora_criado TEXT,
        data_hora_deletado TEXT,
        data_hora_ultima_alteracao TEXT,
        codigo_barras TEXT NOT NULL,
        codigo_cupom INTEGER NOT NULL,
        quantidade REAL NOT NULL,
        id_dispositivo TEXT,
        id_venda_item TEXT NOT NULL REFERENCES venda_item(id_venda_item) ON UPDATE CASCADE
    );)sql"));
}

ColumnMap CupomDeTrocaRepository::toMap(const CupomTrocaDto& record) const {
    using namespace ColumnValues;
    ColumnMap map = baseToMap(record.base);
    map.insert(QStringLiteral("codigo_barras"), record.codigoBarras);
    // An unset number is bound as NULL, which the NOT NULL column rejects, so it must be assigned
    // before saving.
    map.insert(QStringLiteral("codigo_cupom"), record.codigoCupom ? QVariant(*record.codigoCupom) : QVariant());
    map.insert(QStringLiteral("quantidade"), record.quantidade);
    map.insert(QStringLiteral("id_dispositivo"), fromText(record.idDispositivo));
    map.insert(QStringLiteral("id_venda_item"), record.idVendaItem);
    return map;
}

CupomTrocaDto CupomDeTrocaRepository::fromMap(const SqlRow& row) const {
    using namespace ColumnValues;
    CupomTrocaDto record;
    record.base = baseFromMap(row);
    record.codigoBarras = text(row, QStringLiteral("codigo_barras"));
    const QVariant codigo = row.value(QStringLiteral("codigo_cupom"));
    // A NULL leaves the number unset instead of turning it into 0.
    if (!codigo.isNull()) record.codigoCupom = codigo.toInt();
    record.quantidade = row.value(QStringLiteral("quantidade")).toDouble();
    record.idDispositivo = text(row, QStringLiteral("id_dispositivo"));
    record.idVendaItem = text(row, QStringLiteral("id_venda_item"));
    return record;
}

int CupomDeTrocaRepository::getProximoCodigoCupom(const QString& idDispositivo, DatabaseExecutor* txn) const {
    const QString sql = QStringLiteral("SELECT MAX(codigo_cupom) AS ultimo FROM cupom_troca WHERE id_dispositivo = ?");
    // Inside a transaction the read has to go through txn, so that it belongs to the same unit of
    // work as the insert that relies on it.
    const QList<SqlRow> rows = txn ? txn->rawQuery(sql, {idDispositivo}) : database()->rawQuery(sql, {idDispositivo});
    const QVariant ultimo = rows.isEmpty() ? QVariant() : rows.first().value(QStringLiteral("ultimo"));
    // MAX over no rows still returns one row, holding NULL, which becomes 1. A greatest number of
    // 4 gives 5.
    return ultimo.isNull() ? 1 : ultimo.toInt() + 1;
}

bool CupomDeTrocaRepository::existeCodigoBarras(const QString& codigoBarras, DatabaseExecutor* txn) const {
    // Neither the device nor deletion is filtered: a barcode counts as taken whoever issued it and
    // even after its voucher was deleted.
    const QString sql = QStringLiteral("SELECT 1 FROM cupom_troca WHERE codigo_barras = ? LIMIT 1");
    const QList<SqlRow> rows = txn ? txn->rawQuery(sql, {codigoBarras}) : database()->rawQuery(sql, {codigoBarras});
    return !rows.isEmpty();
}

CupomTrocaDto CupomDeTrocaRepository::getCupomTrocaByCodigoBarras(const QString& codigoBarras) const {
    ReadOptions<CupomTrocaDto> options;
    // Deleted vouchers take part too, so a barcode whose voucher was deleted still finds it.
    options.deleted = true;
    options.where = QStringLiteral("codigo_barras = ?");
    options.whereArgs << codigoBarras;
    // The IS NOT NULL test yields 0 for live and 1 for deleted rows, so live ones sort first: live
    // 9 comes before deleted 1.
    options.orderBy = QStringLiteral("data_hora_deletado IS NOT NULL, codigo_cupom");
    options.limit = 1;
    const QList<CupomTrocaDto> cupons = queryRecords(options);
    if (cupons.isEmpty()) throw AppException(QStringLiteral("Cupom não encontrado."));
    return cupons.first();
}

QList<CupomTrocaDto> CupomDeTrocaRepository::getAllByVenda(const QString& idVenda) const {
    ReadOptions<CupomTrocaDto> options;
    // Cancelled lines are not filtered here; the controller makes no entries for them, so their
    // vouchers go unused there.
    options.where = QStringLiteral(
        "id_venda_item IN (SELECT id_venda_item FROM venda_item WHERE id_venda = ? AND id_venda_item_composicao IS NULL)");
    options.whereArgs << idVenda;
    // The controller hands vouchers to a line's units in this order, so it decides which unit
    // shows which voucher.
    options.orderBy = QStringLiteral("codigo_cupom");
    return queryRecords(options);
}
