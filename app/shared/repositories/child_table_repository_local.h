#pragma once

#include "app/shared/repositories/base_repository_local.h"

// What a parent repository asks of each of its child repositories, whatever the child
// record type.
template <typename P>
class IChildTableRepository {
public:
    virtual ~IChildTableRepository() = default;

    virtual void insertChildren(P& parent, const QString& parentId, DatabaseExecutor& txn,
                                bool validacaoTolerante) const = 0;
    virtual void updateChildren(P& parent, const QString& parentId, DatabaseExecutor& txn,
                                bool validacaoTolerante) const = 0;
    virtual void deleteChildren(const P& parent, DatabaseExecutor& txn) const = 0;
    virtual void setDataHoraDeletado(P& parent, const QDateTime& dataHoraDeletado) const = 0;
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
    static_assert(std::is_base_of_v<IChildBaseDto, C>, "child records take their parent's id");

public:
    // The parent's list of children of this kind.
    virtual QList<C>& getItens(P& parent) const = 0;
    const QList<C>& getItens(const P& parent) const { return getItens(const_cast<P&>(parent)); }

    QString saveInTransaction(C& child, DatabaseExecutor& txn, bool validacaoTolerante) const {
        return this->insertRecord(child, txn, validacaoTolerante);
    }

    // Soft-deletes a child that carries a deletion time; a child update that changes no
    // row is not an error.
    QString updateInTransaction(C& child, DatabaseExecutor& txn, bool validacaoTolerante) const {
        if (child.base && child.base->isDeleted()) {
            this->deleteInTransaction(child, txn);
            return this->idOf(child);
        }
        this->validate(child, validacaoTolerante);
        if (child.base) child.base->changeDataHoraUltimaAlteracao();
        this->updateRow(child, txn);
        return this->idOf(child);
    }

    void saveInBatch(const QList<C>& children, Batch& batch) const {
        for (const C& child : children) this->addInsertToBatch(child, batch);
    }

    void insertChildren(P& parent, const QString& parentId, DatabaseExecutor& txn,
                        bool validacaoTolerante) const override {
        for (C& child : getItens(parent)) {
            child.setParentId(parentId);
            if (!child.base) child.base = BaseDtoFields();
            child.base->id = saveInTransaction(child, txn, validacaoTolerante);
        }
    }

    void updateChildren(P& parent, const QString& parentId, DatabaseExecutor& txn,
                        bool validacaoTolerante) const override {
        for (C& child : getItens(parent)) {
            child.setParentId(parentId);
            if (!child.base) continue;  // nothing to tell a stored child from a new one
            const bool stored = !child.base->dataHoraCriado.isNull() && !child.base->id.isNull() &&
                                this->dataExists(child.base->id, &txn);
            if (stored)
                updateInTransaction(child, txn, validacaoTolerante);
            else  // new, or its row was removed: inserted again under the same id
                child.base->id = saveInTransaction(child, txn, validacaoTolerante);
        }
    }

    void deleteChildren(const P& parent, DatabaseExecutor& txn) const override {
        for (const C& child : getItens(parent)) {
            if (!child.base || child.base->dataHoraCriado.isNull()) continue;  // never stored
            this->deleteInTransaction(child, txn);
        }
    }

    void setDataHoraDeletado(P& parent, const QDateTime& dataHoraDeletado) const override {
        for (C& child : getItens(parent))
            if (child.base) child.base->dataHoraDeletado = dataHoraDeletado;
    }

    void addChildrenToBatch(P& parent, const QString& parentId, Batch& batch) const override {
        QList<C>& children = getItens(parent);
        for (C& child : children) child.setParentId(parentId);
        saveInBatch(children, batch);
    }

    QList<bool> newChildren(const P& parent) const override {
        QList<bool> flags;
        for (const C& child : getItens(parent))
            flags << (child.base && child.base->dataHoraCriado.isNull());
        return flags;
    }

    void restoreNewChildren(P& parent, const QList<bool>& wasNew) const override {
        QList<C>& children = getItens(parent);
        for (qsizetype i = 0; i < children.size() && i < wasNew.size(); ++i)
            if (wasNew.at(i) && children[i].base) children[i].base->dataHoraCriado = QDateTime();
    }

    void deleteAllRows() const override { this->deleteAll(); }
};
