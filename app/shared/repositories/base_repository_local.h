#pragma once

#include <QList>
#include <functional>
#include <type_traits>

#include "app/shared/dtos/base_centralizada_state.h"
#include "app/shared/dtos/i_base_dto.h"
#include "app/shared/repositories/argument_error.h"
#include "app/shared/repositories/record_base.h"
#include "app/shared/repositories/repository_table.h"
#include "app/shared/sqflite/sql_row_cursor.h"

// How a read narrows its rows. `where` is SQL written in code; its values go in whereArgs.
template <typename T>
struct ReadOptions {
    QString id;
    bool deleted = false;
    std::optional<int> limit;
    std::optional<int> offset;
    QString orderBy;
    // Filters in memory, after limit and offset.
    std::function<bool(const T&)> test;
    DatabaseExecutor* txn = nullptr;
    QString where;
    QVariantList whereArgs;
};

// The part of a table repository that knows its record type T (an IBaseDto).
template <typename T>
class BaseRepositoryLocal : public RepositoryTable {
    static_assert(RecordWithBase<T>, "records carry base fields");

public:
    using Record = T;

    virtual T fromMap(const SqlRow& row) const = 0;
    // The record a statement's row holds, as fromMap reads the row rawQuery gives. A table whose
    // records are read one at a time on a hot path (the sync reads each queued record before it
    // sends it) reads the columns by position instead, with no map per row.
    virtual T fromCursor(const SqlRowCursor& row) const { return fromMap(row.row()); }
    virtual ColumnMap toMap(const T& record) const = 0;
    // The columns an insert writes: toMap's, unless the table builds its rows in order itself.
    virtual ColumnRow toRow(const T& record) const { return ColumnRow(toMap(record)); }
    // Refuses a record that must not be written, with a message for the operator.
    virtual void validate(const T&, bool /*validacaoTolerante*/) const {}
    // The check a record passes before it travels to the central server, which must not store
    // what this device would refuse. A table whose tolerant check only reports leaves it out:
    // it reports once, on the record the server answered, as that record is written.
    virtual void validateBeforeSending(const T& record) const { validate(record, true); }

    // The soft delete's columns: the record's own deletion time, or now; for
    // device-stamped records also the device (its own when it carries a deletion time).
    // A table whose rows also say why they were deleted adds its columns.
    virtual ColumnMap generateDeleteMap(const T& record) const {
        const BaseDtoFields* base = RecordBase::of(record);
        const bool carriesTime = base && base->isDeleted();
        ColumnMap values{{QStringLiteral("data_hora_deletado"),
                          BaseDtoTime::toIso(carriesTime ? base->dataHoraDeletado : BaseDtoTime::now())}};
        if (const auto device = deviceOfDeletion(record, carriesTime))
            values.insert(QStringLiteral("id_dispositivo"), *device);
        return values;
    }

    int deleteInTransaction(const T& record, DatabaseExecutor& txn) const {
        return softDelete(txn, idOf(record), generateDeleteMap(record));
    }

    // `delete` in its own transaction.
    virtual int deleteRecord(const T& record) const {
        return database()->transaction(
            [&](Transaction& txn) { return deleteInTransaction(record, txn); });
    }

    // Rows of this table as records, filtered as the options say.
    QList<T> queryRecords(const ReadOptions<T>& options) const {
        QList<T> records;
        const auto ler = [&](const SqlRowCursor& row) { records.append(fromCursor(row)); };
        const auto run = [&](DatabaseExecutor& db) {
            const bool byIdOnly = !options.id.isNull() && options.where.isEmpty() && options.whereArgs.isEmpty() &&
                                  options.orderBy.isEmpty() && !options.limit && !options.offset;
            if (byIdOnly) {
                db.forEachRow(readByIdText(options.deleted), {options.id}, ler);
                return;
            }
            QueryOptions query;
            query.where = readCondition(options.where, options.deleted, !options.id.isNull());
            query.whereArgs = options.whereArgs;
            if (!options.id.isNull()) query.whereArgs << options.id;
            query.orderBy = options.orderBy;
            query.limit = options.limit;
            query.offset = options.offset;
            db.queryEach(getTableName(), query, ler);
        };
        if (options.txn)
            run(*options.txn);
        else
            run(*database());
        // Completed once the statement is done: what fills a record runs statements of its own.
        for (T& record : records) fillRelated(record, options.txn);
        if (options.test) records.removeIf([&](const T& record) { return !options.test(record); });
        return records;
    }

protected:
    // Completes a record just read with what other tables hold for it, inside `txn` when
    // the read ran in one.
    virtual void fillRelated(T& /*record*/, DatabaseExecutor* /*txn*/) const {}

    static QString idOf(const T& record) {
        const BaseDtoFields* base = RecordBase::of(record);
        return base ? base->id : QString();
    }

    // Fills the id and creation time of a new record, remembering whether the creation
    // time was filled here so a failed insert can clear it again.
    static bool prepareInsert(T& record) {
        BaseDtoFields* base = RecordBase::of(record);
        if (!base) return false;
        const bool filled = base->dataHoraCriado.isNull();
        base->generateInitialFields();
        return filled;
    }

    // A failed insert leaves the record new, so saving it again inserts it.
    static void undoInsert(T& record, bool filledCreation) {
        if (BaseDtoFields* base = RecordBase::of(record); filledCreation && base) base->dataHoraCriado = QDateTime();
    }

    // Inserts and gives back the id as written; a failure leaves the record new.
    QString insertRecord(T& record, DatabaseExecutor& txn, bool validacaoTolerante) const {
        const bool filled = prepareInsert(record);
        try {
            validate(record, validacaoTolerante);
            const ColumnRow values = toRow(record);
            const QString id = values.value(getIdColumnName()).toString();
            translating(Operacao::Insert, id, [&] { txn.insert(getTableName(), values); });
            return id;
        } catch (...) {
            undoInsert(record, filled);
            throw;
        }
    }

    // Writes every column of the record's map to its row; gives the rows changed.
    int updateRow(const T& record, DatabaseExecutor& txn) const {
        const QString id = idOf(record);
        return translating(Operacao::Update, id, [&] {
            return txn.update(getTableName(), toMap(record),
                              SqlText::identifier(getIdColumnName()) + QStringLiteral(" = ?"),
                              {id.isNull() ? QVariant() : QVariant(id)});
        });
    }

    // Gives back the id as written.
    QString addInsertToBatch(const T& record, Batch& batch) const {
        validate(record, true);
        const ColumnRow values = toRow(record);
        batch.insert(getTableName(), values);
        return values.value(getIdColumnName()).toString();
    }

private:
    static std::optional<QString> deviceOfDeletion(const T& record, bool carriesTime) {
        if constexpr (std::is_base_of_v<ISincTriggerDto, T>) {
            return carriesTime ? record.idDispositivo : BaseCentralizadaState::idDispositivo();
        } else {
            (void)record;
            (void)carriesTime;
            return std::nullopt;
        }
    }
};
