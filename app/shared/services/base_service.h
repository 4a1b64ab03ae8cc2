#pragma once

#include <QList>
#include <algorithm>
#include <functional>
#include <memory>
#include <optional>
#include <type_traits>

#include "app/shared/classes/json_patch_document.h"
#include "app/shared/dtos/base_centralizada_state.h"
#include "app/shared/repositories/base_repository_local.h"
#include "app/shared/services/i_service.h"
#include "app/shared/sqflite/sqflite_helper.h"

// The base of every entity service over a repository R of records T. Each insert or update
// is one transaction; while the centralised base is active every write goes to the central
// server first, through the hooks, and the local database stores what it gave back.
template <typename T, typename R>
class BaseService : public IService {
public:
    explicit BaseService(std::shared_ptr<R> repository) : repository_(std::move(repository)) {}

    QList<T> getAll(DatabaseExecutor* txn = nullptr) const {
        ReadOptions<T> options;
        options.txn = txn;
        return repository_->getAll(options);
    }

    std::optional<T> getById(const QString& id, bool deleted = false) const {
        return repository_->getById(id, deleted);
    }

    // The hook's network call runs before the local transaction opens, so nobody waits on
    // the database while the central server answers; a hook failure writes nothing.
    T saveOrUpdate(const T& record) { return write(record, isNew(record)); }

    T saveOrUpdateInTransaction(const T& record, DatabaseExecutor& txn) {
        const bool ativada = BaseCentralizadaState::ativada();
        const bool novo = isNew(record);
        T stored = writeThrough(record, ativada, novo, &txn);
        writeLocal(stored, ativada, novo, txn);
        return stored;
    }

    // Writes a record the centralised base already holds (or that never goes there) in the
    // caller's transaction: the row of its id is updated when there is one, else it is
    // inserted. Nothing is sent anywhere.
    T saveOrUpdateInTransactionLocal(T record, DatabaseExecutor& txn) {
        const BaseDtoFields* base = RecordBase::of(record);
        const bool ativada = BaseCentralizadaState::ativada();
        if (base && !base->id.isEmpty() && repository_->dataExists(base->id, &txn))
            repository_->updateInTransaction(record, txn, ativada);
        else
            repository_->saveInTransaction(record, txn, ativada);
        return record;
    }

    // The two halves of saveOrUpdateInTransaction, for a save of several records whose
    // network calls must all have ended before its one local transaction opens.
    struct Envio {
        T record;
        bool ativada;
        bool novo;
    };
    Envio enviarBaseCentralizada(const T& record) {
        const bool ativada = BaseCentralizadaState::ativada();
        const bool novo = isNew(record);
        return Envio{writeThrough(record, ativada, novo, nullptr), ativada, novo};
    }
    T gravarInTransaction(Envio envio, DatabaseExecutor& txn) {
        writeLocal(envio.record, envio.ativada, envio.novo, txn);
        return std::move(envio.record);
    }

    // `delete`: a soft delete, sent to the central server first while it is active.
    void deleteRecord(const T& record, DatabaseExecutor* txn = nullptr) {
        if (!BaseCentralizadaState::ativada()) {
            if (txn)
                repository_->deleteInTransaction(record, *txn);
            else
                repository_->deleteRecord(record);
            return;
        }
        const T answered = exclusaoNaBaseCentralizada(record);
        if (txn) {
            repository_->deleteInTransaction(answered, *txn);
        } else {
            SQFLiteHelper().getDb()->transaction([&](Transaction& t) { repository_->deleteInTransaction(answered, t); });
        }
    }

    // `delete` behind a check that must read the database as the deletion finds it: `verificar`
    // runs inside the deletion's own local transaction, before the soft delete; a throw writes
    // nothing locally. The central server, while active, hears of the deletion first, before
    // that transaction opens, so the caller checks once beforehand too.
    void deleteRecordVerificando(const T& record, const std::function<void(DatabaseExecutor&)>& verificar) {
        const std::optional<T> answered =
            BaseCentralizadaState::ativada() ? std::optional<T>(exclusaoNaBaseCentralizada(record)) : std::nullopt;
        SQFLiteHelper().getDb()->transaction([&](Transaction& t) {
            verificar(t);
            repository_->deleteInTransaction(answered ? *answered : record, t);
        });
    }

    // Sends a partial update to the central server; writes nothing locally.
    void updatePatch(QList<Operations> operations) { onPatchBaseCentralizada(documentoDoPatch(std::move(operations))); }

    // The operations as one document: in record-id order, each at its position unless given.
    static JsonPatchDocument documentoDoPatch(QList<Operations> operations) {
        std::stable_sort(operations.begin(), operations.end(),
                         [](const Operations& a, const Operations& b) { return a.id() < b.id(); });
        QStringList ids;
        for (qsizetype i = 0; i < operations.size(); ++i) {
            ids << operations[i].id();
            if (!operations[i].position()) operations[i].setPosition(int(i));
        }
        return JsonPatchDocument(ids, operations);
    }

    // The second half of a partial update whose central server's answer the caller already
    // holds: the answered records written in the caller's one transaction.
    void gravarRespostasInTransaction(QList<T> records, DatabaseExecutor& txn) {
        for (T& record : records) writeLocal(record, true, isNew(record), txn);
    }

    void dispose() override { repository_->dispose(); }

protected:
    // The deletion as the central server answered it, the record marked deleted now.
    T exclusaoNaBaseCentralizada(const T& record) {
        T marked = record;
        if constexpr (!std::is_base_of_v<ISincTriggerDto, T>) {
            if (BaseDtoFields* base = RecordBase::of(marked)) base->dataHoraDeletado = BaseDtoTime::now();
        }
        const std::optional<T> answered = onDeleteBaseCentralizada(marked);
        if (!answered) throw ArgumentError::notNull(QStringLiteral("record"));
        return *answered;
    }

    // Write-through hooks: the entity services send the record to the central server and
    // give back what it stored. No record back means nothing is written.
    virtual std::optional<T> onPostBaseCentralizada(const T& record) { return record; }
    virtual std::optional<T> onPutBaseCentralizada(const T& record, DatabaseExecutor* /*txn*/) {
        return record;
    }
    virtual std::optional<T> onDeleteBaseCentralizada(const T& record) { return record; }
    virtual void onPatchBaseCentralizada(const JsonPatchDocument&) {}

    R& repository() const { return *repository_; }

    // Stores the records the central server answered a partial update with, as the
    // synchronisation writes them: inserted when new to it, else updated.
    void saveAnsweredRecords(QList<T> records) {
        for (T& record : records) {
            if (isNew(record))
                repository_->save(record, true);
            else
                repository_->update(record, true);
        }
    }

    // The steps of a save, for a service whose own save runs more work around them.
    static bool isNew(const T& record) {
        const BaseDtoFields* base = RecordBase::of(record);
        return base && base->dataHoraCriado.isNull();
    }

    // A save whose caller has told a new record from a stored one.
    T write(const T& record, bool novo) {
        const bool ativada = BaseCentralizadaState::ativada();
        T stored = writeThrough(record, ativada, novo, nullptr);
        SQFLiteHelper().getDb()->transaction(
            [&](Transaction& txn) { writeLocal(stored, ativada, novo, txn); });
        return stored;
    }

    // The record is checked before it travels, as this device's write would check it: the
    // central server must never store what this device then refuses.
    T writeThrough(const T& record, bool ativada, bool novo, DatabaseExecutor* txn) {
        if (!ativada) return record;
        repository_->validateBeforeSending(record);
        const std::optional<T> answered =
            novo ? onPostBaseCentralizada(record) : onPutBaseCentralizada(record, txn);
        if (!answered) throw ArgumentError::notNull(QStringLiteral("record"));
        return *answered;
    }

    void writeLocal(T& record, bool ativada, bool novo, DatabaseExecutor& txn) {
        if (novo) {
            BaseDtoFields* base = RecordBase::of(record);
            if (!base) throw ArgumentError::notNull(QStringLiteral("base"));
            base->id = repository_->saveInTransaction(record, txn, ativada);
            return;
        }
        const BaseDtoFields* base = RecordBase::of(record);
        const QString id = base ? base->id : QString();
        // A record the server knows but this device does not have is inserted as it is.
        if (repository_->dataExists(id, &txn) || !ativada)
            repository_->updateInTransaction(record, txn, ativada);
        else
            repository_->saveInTransaction(record, txn, ativada);
    }

private:
    std::shared_ptr<R> repository_;
};
