/*
 * Stores the add-on items in their own table and maps rows to records and back. Two kinds of row
 * are read: the table's own, by column name, and the joined row of the group query, by positions
 * looked up beforehand. Saving one item alone opens a transaction here and leaves the row work to
 * the inherited in-transaction methods. The marketplace ids are set and cleared through helpers
 * that work on that one column.
 */
#include "app/modules/produto/submodules/prod_complemento/repositories/prod_complemento_item_repository_local.h"

#include "app/modules/produto/repositories/id_ifood_columns.h"
#include "app/modules/produto/submodules/prod_complemento/repositories/prod_complemento_columns.h"
#include "app/shared/sqflite/sqflite_utils.h"
#include "app/shared/sqflite/sqlite_database.h"
#include "pkg_utils/utils/date_time_utils.h"

void ProdComplementoItemRepositoryLocal::create(Batch& batch) const {
    // The price may be NULL in the table, because the default of 0 applies only when an insert
    // leaves the column out; reading such a row then fails in requiredDouble.
    batch.execute(QStringLiteral(
        "CREATE TABLE prod_complemento_item (\n"
        "  id_prod_complemento_item TEXT PRIMARY KEY NOT NULL,\n"
        "  data_hora_criado TEXT,\n"
        "  data_hora_deletado TEXT,\n"
        "  data_hora_ultima_alteracao TEXT,\n"
        "  descricao TEXT NOT NULL,\n"
        "  preco REAL DEFAULT 0,\n"
        "  id_prod_complemento TEXT NOT NULL REFERENCES prod_complemento(id_prod_complemento) ON UPDATE CASCADE,\n"
        "  id_prod_complemento_item_ifood TEXT\n"
        ")"));
}

void ProdComplementoItemRepositoryLocal::createTriggers(Batch& batch) {
    // The group's column is passed as the scope of the check, so two groups may each have an item
    // with the same description.
    SQFliteUtils::adicionarTriggersDescricaoUnica(batch, QStringLiteral("prod_complemento_item"), QStringLiteral("id_prod_complemento_item"),
                                                  QStringLiteral("Já existe um item cadastrado com essa descrição."),
                                                  QStringLiteral("id_prod_complemento"));
}

// Returns the group's own list by reference, so a change made through it reaches the group's
// record.
QList<ProdComplementoItemDto>& ProdComplementoItemRepositoryLocal::getItens(ProdComplementoDto& parent) const {
    return parent.itens;
}

namespace {

// The columns after the base ones, shared by both row shapes.
void fillItemColumns(ProdComplementoItemDto& item, const SqlRow& row, const QString& table) {
    item.descricao = row.value(QStringLiteral("descricao")).toString();
    item.preco = ProdComplementoColumns::requiredDouble(row, QStringLiteral("preco"), table);
    item.idProdComplemento = row.value(QStringLiteral("id_prod_complemento")).toString();
    item.idProdComplementoItemIFood = row.value(QStringLiteral("id_prod_complemento_item_ifood")).toString();
}

}  // namespace

ProdComplementoItemDto ProdComplementoItemRepositoryLocal::fromMap(const SqlRow& row) const {
    ProdComplementoItemDto item;
    item.base = baseFromMap(row);
    fillItemColumns(item, row, getTableName());
    return item;
}

// The item's times are looked up under their prefixed names, because the plain names in the joined
// row belong to the group. The group id is the group's own column, which the join makes equal to
// the item's.
ProdComplementoItemRepositoryLocal::ColunasNoComplemento::ColunasNoComplemento(const SqlRowCursor& row)
    : id(row.column(QStringLiteral("id_prod_complemento_item"))),
      criado(row.column(QStringLiteral("prod_complemento_item_data_hora_criado"))),
      deletado(row.column(QStringLiteral("prod_complemento_item_data_hora_deletado"))),
      alterado(row.column(QStringLiteral("prod_complemento_item_data_hora_ultima_alteracao"))),
      descricao(row.column(QStringLiteral("descricao"))),
      preco(row.column(QStringLiteral("preco"))),
      idComplemento(row.column(QStringLiteral("id_prod_complemento"))),
      idIFood(row.column(QStringLiteral("id_prod_complemento_item_ifood"))) {}

// Expects a row that does hold an item. The group query skips rows without an item id before
// calling this; for them the price would be NULL and requiredDouble would throw.
ProdComplementoItemDto ProdComplementoItemRepositoryLocal::fromComplementoRow(const SqlRowCursor& row,
                                                                            const ColunasNoComplemento& c) const {
    ProdComplementoItemDto item;
    BaseDtoFields base;
    base.id = row.text(c.id);
    // A row without a creation time gets the moment of reading, which is not written back here.
    base.dataHoraCriado = row.text(c.criado).isEmpty() ? BaseDtoTime::now() : row.dateTime(c.criado);
    base.dataHoraDeletado = row.dateTime(c.deletado);
    base.dataHoraUltimaAlteracao = row.dateTime(c.alterado);
    item.base = base;
    item.descricao = row.text(c.descricao);
    item.preco = ProdComplementoColumns::requiredDouble(row, c.preco, getTableName());
    item.idProdComplemento = row.text(c.idComplemento);
    item.idProdComplementoItemIFood = row.text(c.idIFood);
    return item;
}

ColumnMap ProdComplementoItemRepositoryLocal::toMap(const ProdComplementoItemDto& record) const {
    ColumnMap map = baseToMap(record.base);
    // A null text goes in as an empty QVariant, which stands for NULL, so a missing description or
    // group id is refused by the table's NOT NULL columns. The marketplace id may be NULL.
    map.insert(QStringLiteral("descricao"), record.descricao.isNull() ? QVariant() : QVariant(record.descricao));
    map.insert(QStringLiteral("preco"), record.preco);
    map.insert(QStringLiteral("id_prod_complemento"),
               record.idProdComplemento.isNull() ? QVariant() : QVariant(record.idProdComplemento));
    map.insert(QStringLiteral("id_prod_complemento_item_ifood"),
               record.idProdComplementoItemIFood.isNull() ? QVariant() : QVariant(record.idProdComplementoItemIFood));
    return map;
}

QList<ProdComplementoItemDto> ProdComplementoItemRepositoryLocal::getAll(ReadOptions<ProdComplementoItemDto> options) const {
    // Drops an id left in the options, so the result is limited by the other options alone.
    // getById calls queryRecords itself because it needs its id kept.
    options.id = QString();
    return queryRecords(options);
}

std::optional<ProdComplementoItemDto> ProdComplementoItemRepositoryLocal::getById(const QString& id, bool deleted) const {
    ReadOptions<ProdComplementoItemDto> options;
    // A null id in the options means no filter by id, and the first item found would then be
    // returned for it; replacing it with a text that isn't null keeps the filter on.
    options.id = id.isNull() ? QStringLiteral("") : id;
    options.deleted = deleted;
    const QList<ProdComplementoItemDto> found = queryRecords(options);
    if (found.isEmpty()) return std::nullopt;
    return found.first();
}

QList<ProdComplementoItemDto> ProdComplementoItemRepositoryLocal::getAllByIdComplemento(const QString& idProdComplemento) const {
    ReadOptions<ProdComplementoItemDto> options;
    options.where = QStringLiteral("id_prod_complemento = ?");
    options.whereArgs = {idProdComplemento};
    options.deleted = true;
    return getAll(options);
}

QString ProdComplementoItemRepositoryLocal::save(ProdComplementoItemDto& record, bool validacaoTolerante) const {
    // Only a live row counts as stored, since getById leaves deleted rows out by default; an item
    // whose row is marked deleted takes the insert path.
    const bool stored = record.base && !record.base->id.isNull() && getById(record.base->id).has_value();
    return database()->transaction([&](Transaction& txn) {
        if (stored) return updateInTransaction(record, txn, validacaoTolerante);
        // An item without base fields receives blank ones before the insert, in the caller's own
        // object, as the record is passed by reference.
        if (!record.base) record.base = BaseDtoFields();
        return saveInTransaction(record, txn, validacaoTolerante);
    });
}

void ProdComplementoItemRepositoryLocal::update(ProdComplementoItemDto& record, bool validacaoTolerante) const {
    database()->transaction([&](Transaction& txn) { updateInTransaction(record, txn, validacaoTolerante); });
}

void ProdComplementoItemRepositoryLocal::updateIdIFood(const ProdComplementoItemDto& record) const {
    auto db = database();
    // Only the record's id and its marketplace id are handed on, so other changed fields are not
    // saved by this call.
    IdIFoodColumns::update(*db, getTableName(), QStringLiteral("id_prod_complemento_item_ifood"), idOf(record),
                           record.idProdComplementoItemIFood, true, IdIFoodColumns::LinhaAusente::falha);
}

void ProdComplementoItemRepositoryLocal::removerTodosIdIFood() const {
    auto db = database();
    removerTodosIdIFood(*db);
}

// Runs on the caller's executor, which lets the group repository clear groups and items in one
// transaction.
void ProdComplementoItemRepositoryLocal::removerTodosIdIFood(DatabaseExecutor& txn) const {
    IdIFoodColumns::clear(txn, getTableName(), QStringLiteral("id_prod_complemento_item_ifood"));
}
