#pragma once

#include <QHash>
#include <QSet>
#include <functional>
#include <vector>

#include "app/shared/repositories/base_repository_local.h"
#include "app/shared/repositories/records_by_ids.h"

// What a parent repository asks of each of its child repositories, whatever the child
// record type.
template <typename P>
class IChildTableRepository {
public:
    virtual ~IChildTableRepository() = default;

    virtual void insertChildren(P& parent, const QString& parentId, DatabaseExecutor& txn,
                                bool validacaoTolerante) const = 0;
    // `novos`: ids of children the caller has just made, inserted without looking for their rows.
    virtual void updateChildren(P& parent, const QString& parentId, DatabaseExecutor& txn, bool validacaoTolerante,
                                const QSet<QString>& novos) const = 0;
    virtual void deleteChildren(const P& parent, DatabaseExecutor& txn) const = 0;
    virtual void setDataHoraDeletado(P& parent, const QDateTime& dataHoraDeletado) const = 0;
    // Clears, in memory, the deletion time of the children deleted at `desde` or later.
    virtual void restaurarExcluidosDesde(P& parent, const QDateTime& desde) const = 0;
    virtual void addChildrenToBatch(P& parent, const QString& parentId, Batch& batch) const = 0;
    // Which children are new before a write, so a failed write can make them new again.
    virtual QList<bool> newChildren(const P& parent) const = 0;
    virtual void restoreNewChildren(P& parent, const QList<bool>& wasNew) const = 0;
    virtual void deleteAllRows() const = 0;
};

// The repository of a child table (C records under P parents); only its parent's
// repository drives it.
template <typename C, typename P>
class ChildTableRepositoryLocal : public BaseRepositoryLocal<C>, public IChildTableRepository<P> {
    static_assert(requires(C child, QString id) { child.setParentId(id); }, "child records take their parent's id");

public:
    // The parent's list of children of this kind.
    virtual QList<C>& getItens(P& parent) const = 0;
    const QList<C>& getItens(const P& parent) const { return getItens(const_cast<P&>(parent)); }

    // A child that owns records of other tables writes them after itself.
    virtual QString saveInTransaction(C& child, DatabaseExecutor& txn, bool validacaoTolerante) const {
        return this->insertRecord(child, txn, validacaoTolerante);
    }

    // Soft-deletes a child that carries a deletion time; a child update that changes no
    // row is not an error.
    virtual QString updateInTransaction(C& child, DatabaseExecutor& txn, bool validacaoTolerante) const {
        BaseDtoFields* base = RecordBase::of(child);
        if (base && base->isDeleted()) {
            this->deleteInTransaction(child, txn);
            return this->idOf(child);
        }
        this->validate(child, validacaoTolerante);
        if (base) base->changeDataHoraUltimaAlteracao();
        this->updateRow(child, txn);
        return this->idOf(child);
    }

    // Inserts the child when its row does not exist (looked up inside the transaction),
    // else updates it; the id written is kept in the record.
    void saveOrUpdateInTransaction(C& child, DatabaseExecutor& txn, bool validacaoTolerante) const {
        BaseDtoFields& base = RecordBase::ensure(child);
        const bool stored = !base.id.isNull() && this->dataExists(base.id, &txn);
        base.id = stored ? updateInTransaction(child, txn, validacaoTolerante)
                         : saveInTransaction(child, txn, validacaoTolerante);
    }

    virtual void saveInBatch(QList<C>& children, Batch& batch) const {
        for (const C& child : children) this->addInsertToBatch(child, batch);
    }

    void insertChildren(P& parent, const QString& parentId, DatabaseExecutor& txn,
                        bool validacaoTolerante) const override {
        for (C& child : getItens(parent)) {
            child.setParentId(parentId);
            RecordBase::ensure(child).id = saveInTransaction(child, txn, validacaoTolerante);
        }
    }

    void updateChildren(P& parent, const QString& parentId, DatabaseExecutor& txn, bool validacaoTolerante,
                        const QSet<QString>& novos) const override {
        QList<C>& children = getItens(parent);
        for (C& child : children) child.setParentId(parentId);
        // The rows of a count of tens of thousands of lines are looked for a few hundred at a
        // time, not one statement per line.
        const QHash<QString, Guardado> guardados = lookUpStored(children, novos, txn);
        QSet<QString> inseridos;
        for (C& child : children) {
            BaseDtoFields* base = RecordBase::of(child);
            if (!base) continue;  // nothing to tell a stored child from a new one
            const Guardado guardado = base->id.isNull() ? Guardado::nao : guardados.value(base->id, Guardado::nao);
            const bool stored = !base->id.isNull() && !novos.contains(base->id) &&
                                (base->dataHoraCriado.isNull() ? storedUnder(base->id, parentId, txn)
                                                               : guardado != Guardado::nao || inseridos.contains(base->id));
            if (stored && guardado == Guardado::igual && !base->isDeleted()) {
                this->validate(child, validacaoTolerante);
                continue;
            }
            if (stored) {
                updateInTransaction(child, txn, validacaoTolerante);
                continue;
            }
            // New, or its row was removed: inserted again under the same id, which a later child
            // of the same id then finds.
            base->id = saveInTransaction(child, txn, validacaoTolerante);
            inseridos.insert(base->id);
        }
    }

    void deleteChildren(const P& parent, DatabaseExecutor& txn) const override {
        QString parentId;
        if constexpr (requires { RecordBase::of(parent); }) {
            if (const BaseDtoFields* parentBase = RecordBase::of(parent)) parentId = parentBase->id;
        }
        for (const C& child : getItens(parent)) {
            const BaseDtoFields* base = RecordBase::of(child);
            if (!base || base->id.isNull()) continue;  // never stored
            // Without a creation time it is stored only when an older version wrote its row.
            if (base->dataHoraCriado.isNull() && !storedUnder(base->id, parentId, txn)) continue;
            this->deleteInTransaction(child, txn);
        }
    }

    void setDataHoraDeletado(P& parent, const QDateTime& dataHoraDeletado) const override {
        for (C& child : getItens(parent))
            if (BaseDtoFields* base = RecordBase::of(child)) base->dataHoraDeletado = dataHoraDeletado;
    }

    void restaurarExcluidosDesde(P& parent, const QDateTime& desde) const override {
        for (C& child : getItens(parent))
            if (BaseDtoFields* base = RecordBase::of(child); base && base->isDeleted() && base->dataHoraDeletado >= desde)
                base->dataHoraDeletado = QDateTime();
    }

    void addChildrenToBatch(P& parent, const QString& parentId, Batch& batch) const override {
        QList<C>& children = getItens(parent);
        for (C& child : children) child.setParentId(parentId);
        saveInBatch(children, batch);
    }

    QList<bool> newChildren(const P& parent) const override {
        QList<bool> flags;
        for (const C& child : getItens(parent))
            flags << (RecordBase::of(child) && RecordBase::of(child)->dataHoraCriado.isNull());
        return flags;
    }

    void restoreNewChildren(P& parent, const QList<bool>& wasNew) const override {
        QList<C>& children = getItens(parent);
        for (qsizetype i = 0; i < children.size() && i < wasNew.size(); ++i)
            if (BaseDtoFields* base = RecordBase::of(children[i]); wasNew.at(i) && base)
                base->dataHoraCriado = QDateTime();
    }

    void deleteAllRows() const override { this->deleteAll(); }

    // The children stored under one parent (its id in `coluna`), in the order they were written.
    QList<C> getByParentInWriteOrder(const QString& coluna, const QString& parentId, bool deleted,
                                     DatabaseExecutor* txn) const {
        ReadOptions<C> doPai;
        doPai.where = SqlText::identifier(coluna) + QStringLiteral(" = ?");
        doPai.whereArgs = {parentId};
        doPai.deleted = deleted;
        doPai.orderBy = QStringLiteral("rowid");
        doPai.txn = txn;
        return this->queryRecords(doPai);
    }

protected:
    // Whether a child holds in every column it writes what its stored row holds, its last-change
    // time aside; `row` is the id, then the table's every column. One test serves one save, so
    // it may keep what it finds on the first row (where the columns sit).
    using UnchangedRowTest = std::function<bool(const C& child, const SqlRowCursor& row)>;
    // A table whose parent is saved again with most children as they were, and whose rows
    // nothing else follows, gives one: a child its row already holds is not written again and
    // keeps its last-change time. None (the default): every stored child is written.
    virtual UnchangedRowTest unchangedRowTest() const { return {}; }

    // The column holding the parent's id, for a table whose rows older versions wrote without
    // a creation time: such a child, read from its row under this parent, is updated rather
    // than inserted again. Empty (the default): a child without a creation time is new.
    virtual QString parentIdColumnName() const { return QString(); }

private:
    // Whether a child's row was found before the save, and holding what the child would write.
    enum class Guardado : char { nao, sim, igual };

    // By id, for each child with an id and a creation time, not just made: whether its row
    // exists and, where unchanged rows are not rewritten, whether it holds what the child would
    // write (never said of an id two children share).
    QHash<QString, Guardado> lookUpStored(const QList<C>& children, const QSet<QString>& novos, DatabaseExecutor& txn) const {
        QHash<QString, Guardado> guardados;
        QHash<QString, qsizetype> porId;
        QStringList ids;
        for (qsizetype i = 0; i < children.size(); ++i) {
            const BaseDtoFields* base = RecordBase::of(children[i]);
            if (!base || base->id.isNull() || base->dataHoraCriado.isNull() || novos.contains(base->id)) continue;
            const auto visto = porId.find(base->id);
            if (visto != porId.end()) {
                *visto = -1;
                continue;
            }
            porId.insert(base->id, i);
            ids << base->id;
        }
        if (ids.isEmpty()) return guardados;
        guardados.reserve(ids.size());
        const UnchangedRowTest igualAoGuardado = unchangedRowTest();
        const bool comparar = bool(igualAoGuardado);
        const QString id = SqlText::identifier(this->getIdColumnName());
        // The id first, the whole row after it when it is compared.
        const QString colunas = comparar ? id + QStringLiteral(", *") : id;
        inRunsOfIds(ids, [&](const QStringList& parte, const QString& marcas) {
            const QString sql = QStringLiteral("SELECT %1 FROM %2 WHERE %3 IN (%4)")
                                    .arg(colunas, SqlText::identifier(this->getTableName()), id, marcas);
            txn.forEachRow(sql, QVariantList(parte.cbegin(), parte.cend()), [&](const SqlRowCursor& row) {
                QString guardado = row.text(0);
                const qsizetype i = porId.value(guardado, -1);
                const bool igual = comparar && i >= 0 && igualAoGuardado(children[i], row);
                guardados.insert(std::move(guardado), igual ? Guardado::igual : Guardado::sim);
            });
        });
        return guardados;
    }

    bool storedUnder(const QString& id, const QString& parentId, DatabaseExecutor& txn) const {
        const QString coluna = parentIdColumnName();
        if (coluna.isEmpty()) return false;
        return !txn.rawQuery(QStringLiteral("SELECT 1 FROM %1 WHERE %2 = ? AND %3 = ? LIMIT 1")
                                 .arg(SqlText::identifier(this->getTableName()), SqlText::identifier(this->getIdColumnName()),
                                      SqlText::identifier(coluna)),
                             {id, parentId})
                    .isEmpty();
    }
};
