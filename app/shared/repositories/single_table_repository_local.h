#pragma once

#include "app/shared/repositories/base_repository_local.h"

// The repository of a table whose records stand alone.
template <typename T>
class SingleTableRepositoryLocal : public BaseRepositoryLocal<T> {
public:
    // Every read of the repository goes through here, so a table that fixes its rows' order
    // does it once.
    virtual QList<T> getFull(const ReadOptions<T>& options = {}) const { return this->queryRecords(options); }

    QList<T> getAll(ReadOptions<T> options = {}) const {
        options.id = QString();
        return getFull(options);
    }

    std::optional<T> getById(const QString& id, bool deleted = false) const {
        if (id.isNull()) throw ArgumentError::notNull(QStringLiteral("id"));
        ReadOptions<T> options;
        options.id = id;
        options.deleted = deleted;
        const QList<T> found = getFull(options);
        if (found.isEmpty()) return std::nullopt;
        return found.first();
    }

    // One INSERT straight on the connection.
    QString save(T& record, bool validacaoTolerante) const {
        auto db = this->database();
        return this->insertRecord(record, *db, validacaoTolerante);
    }

    QString saveInTransaction(T& record, DatabaseExecutor& txn, bool validacaoTolerante) const {
        return this->insertRecord(record, txn, validacaoTolerante);
    }

    // A record carrying a deletion time is soft-deleted instead.
    int update(T& record, bool validacaoTolerante) const {
        if (const BaseDtoFields* base = RecordBase::of(record); base && base->isDeleted()) return this->deleteRecord(record);
        auto db = this->database();
        return updateLive(record, *db, validacaoTolerante);
    }

    void updateInTransaction(T& record, DatabaseExecutor& txn, bool validacaoTolerante) const {
        if (const BaseDtoFields* base = RecordBase::of(record); base && base->isDeleted()) {
            this->deleteInTransaction(record, txn);
            return;
        }
        updateLive(record, txn, validacaoTolerante);
    }

    // Stores the records exactly as they come (cloud imports): nothing is generated.
    void saveInBatch(const QList<T>& records, Batch& batch) const {
        for (const T& record : records) this->addInsertToBatch(record, batch);
    }

private:
    int updateLive(T& record, DatabaseExecutor& txn, bool validacaoTolerante) const {
        this->validate(record, validacaoTolerante);
        if (BaseDtoFields* base = RecordBase::of(record)) base->changeDataHoraUltimaAlteracao();
        const int changed = this->updateRow(record, txn);
        if (changed == 0) throw AppException(QStringLiteral("Nenhum registro atualizado"));
        return changed;
    }
};
