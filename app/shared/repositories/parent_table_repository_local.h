#pragma once

#include <QStringList>
#include <memory>
#include <vector>

#include "app/shared/repositories/child_table_repository_local.h"

// The repository of a table whose records own lists of child records. A parent and all
// its children are written in one transaction: a failure anywhere leaves no part behind.
template <typename T>
class ParentTableRepositoryLocal : public BaseRepositoryLocal<T> {
public:
    using ChildRepositories = std::vector<std::shared_ptr<const IChildTableRepository<T>>>;

    // The child repositories in the order their lists are written and deleted.
    explicit ParentTableRepositoryLocal(ChildRepositories children)
        : children_(std::move(children)) {}

    // Reads the parent rows and fills their child lists.
    virtual QList<T> getFull(const ReadOptions<T>& options = {}) const = 0;

    QList<T> getAll(ReadOptions<T> options = {}) const {
        options.id = QString();
        return getFull(options);
    }

    std::optional<T> getById(const QString& id, bool deleted = false) const {
        if (id.isNull()) throw ArgumentError::notNull(QStringLiteral("id"));
        if (id.isEmpty()) throw ArgumentError(QStringLiteral("id"), QStringLiteral("Invalid value: \"\""));
        ReadOptions<T> options;
        options.id = id;
        options.deleted = deleted;
        const QList<T> found = getFull(options);
        if (found.isEmpty()) return std::nullopt;
        return found.first();
    }

    QString save(T& record, bool validacaoTolerante) const {
        return this->database()->transaction(
            [&](Transaction& txn) { return saveInTransaction(record, txn, validacaoTolerante); });
    }

    QString saveInTransaction(T& record, DatabaseExecutor& txn, bool validacaoTolerante) const {
        return keepingNewOnFailure(record, [&] {
            const QString id = this->insertRecord(record, txn, validacaoTolerante);
            for (const auto& child : children_) child->insertChildren(record, id, txn, validacaoTolerante);
            return id;
        });
    }

    int update(T& record, bool validacaoTolerante) const {
        return this->database()->transaction(
            [&](Transaction& txn) { return updateInTransaction(record, txn, validacaoTolerante); });
    }

    // Inserts new children, updates stored ones, soft-deletes those carrying a deletion
    // time; a parent carrying one is soft-deleted with its stored children at the end.
    int updateInTransaction(T& record, DatabaseExecutor& txn, bool validacaoTolerante) const {
        return updateInTransaction(record, txn, validacaoTolerante, {});
    }

    // The same, where the caller has just made some of the children under new ids (`novos`):
    // their rows are inserted without first being looked for, one query fewer per child.
    int updateInTransaction(T& record, DatabaseExecutor& txn, bool validacaoTolerante,
                            const QSet<QString>& novos) const {
        return keepingNewOnFailure(record, [&] {
            this->validate(record, validacaoTolerante);
            if (record.base) record.base->changeDataHoraUltimaAlteracao();
            const int changed = this->updateRow(record, txn);
            if (changed == 0) throw AppException(QStringLiteral("Nenhum registro atualizado"));
            const QString id = this->idOf(record);
            for (const auto& child : children_) child->updateChildren(record, id, txn, validacaoTolerante, novos);
            if (record.base && record.base->isDeleted()) return deleteInTransaction(record, txn);
            return changed;
        });
    }

    int deleteRecord(const T& record) const override {
        return this->database()->transaction(
            [&](Transaction& txn) { return deleteInTransaction(record, txn); });
    }

    int deleteInTransaction(const T& record, DatabaseExecutor& txn) const {
        const int changed = BaseRepositoryLocal<T>::deleteInTransaction(record, txn);
        for (const auto& child : children_) child->deleteChildren(record, txn);
        return changed;
    }

    // Stamps one deletion time on the parent and every child, in memory only.
    void setDataHoraDeletadoInParentAndChildDtos(T& record) const {
        if (record.base) record.base->dataHoraDeletado = BaseDtoTime::now();
        const QDateTime time = record.base ? record.base->dataHoraDeletado : QDateTime();
        for (const auto& child : children_) child->setDataHoraDeletado(record, time);
    }

    // Undoes that stamp on a stored record: the record and the children deleted with it, at its
    // time or later, come back live, in memory only; children deleted before it stay deleted.
    void restaurarInParentAndChildDtos(T& record) const {
        if (!record.base || !record.base->isDeleted()) return;
        const QDateTime desde = record.base->dataHoraDeletado;
        record.base->dataHoraDeletado = QDateTime();
        for (const auto& child : children_) child->restaurarExcluidosDesde(record, desde);
    }

    void deleteAll() const {
        for (const auto& child : children_) child->deleteAllRows();
        RepositoryTable::deleteAll();
    }

    // Stores the records and their children exactly as they come (cloud imports): every parent
    // first, so the parents' rows follow one another and the batch writes many in one
    // statement, then each parent's children in turn, so the rows of all child tables keep the
    // order the records give them, or child table by child table where that changes nothing.
    // A child still finds its parent written before it, and the batch is whole or undone.
    void saveInBatch(QList<T>& records, Batch& batch) const {
        QStringList ids;
        ids.reserve(records.size());
        for (const T& record : records) ids << this->addInsertToBatch(record, batch);
        if (childrenTableByTable(records)) {
            for (const auto& child : children_)
                for (qsizetype i = 0; i < records.size(); ++i) child->addChildrenToBatch(records[i], ids.at(i), batch);
            return;
        }
        for (qsizetype i = 0; i < records.size(); ++i)
            for (const auto& child : children_) child->addChildrenToBatch(records[i], ids.at(i), batch);
    }

protected:
    // Whether saveInBatch may write the children of these parents one child table after another,
    // so each table's rows too go many in one statement: only where no trigger of one child
    // table reads or moves what another's does. Where two do (a sale's lines and returned lines
    // both move a product's stock, rounded to each row's unit), the order of their rows across
    // parents is what the value ends as.
    virtual bool childrenTableByTable(const QList<T>& /*records*/) const { return false; }
    const ChildRepositories& children() const { return children_; }
    // For a repository whose children need its own members to be built first.
    void setChildren(ChildRepositories children) { children_ = std::move(children); }

private:
    // A write that fails leaves the parent and every child that was new still new, so
    // saving the same record again inserts it instead of failing as a missing row.
    template <typename Write>
    auto keepingNewOnFailure(T& record, Write&& write) const {
        const bool parentWasNew = record.base && record.base->dataHoraCriado.isNull();
        std::vector<QList<bool>> childrenWereNew;
        for (const auto& child : children_) childrenWereNew.push_back(child->newChildren(record));
        try {
            return write();
        } catch (...) {
            if (parentWasNew) record.base->dataHoraCriado = QDateTime();
            for (std::size_t i = 0; i < children_.size(); ++i)
                children_[i]->restoreNewChildren(record, childrenWereNew[i]);
            throw;
        }
    }

    ChildRepositories children_;
};
