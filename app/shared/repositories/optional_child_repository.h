/*
 * Lets a parent that holds its child as a std::optional use a repository written for lists of
 * children. A call that may change the parent copies the child into a temporary list of zero or
 * one, runs the wrapped repository on that list and copies the result back into the parent. Calls
 * that take a const parent work on the copy alone, and clearing the table goes straight through.
 */
#pragma once

#include <memory>
#include <optional>

#include "app/shared/repositories/child_table_repository_local.h"

// The list of zero or one child that a parent holding an optional child gives its repository.
template <typename C>
struct OptionalChild {
    QList<C> itens;
};

// A parent's child kept as an optional member (a sale's table session): its repository works on
// the list of zero or one, and what it writes into the records comes back to the parent.
template <typename C, typename P>
class OptionalChildRepository : public IChildTableRepository<P> {
public:
    using Repository = ChildTableRepositoryLocal<C, OptionalChild<C>>;

    // The member pointer picks the optional of P to work on, so a parent with two such children
    // needs one instance for each.
    OptionalChildRepository(std::shared_ptr<const Repository> repository, std::optional<C> P::*member)
        : repository_(std::move(repository)), member_(member) {}

    const Repository& repository() const { return *repository_; }

    void insertChildren(P& parent, const QString& parentId, DatabaseExecutor& txn,
                        bool validacaoTolerante) const override {
        on(parent, [&](OptionalChild<C>& held) {
            repository_->insertChildren(held, parentId, txn, validacaoTolerante);
        });
    }
    void updateChildren(P& parent, const QString& parentId, DatabaseExecutor& txn, bool validacaoTolerante,
                        const QSet<QString>& novos) const override {
        on(parent, [&](OptionalChild<C>& held) {
            repository_->updateChildren(held, parentId, txn, validacaoTolerante, novos);
        });
    }
    void deleteChildren(const P& parent, DatabaseExecutor& txn) const override {
        // The parent is const here, so what the repository changes in this list is dropped with
        // it.
        OptionalChild<C> held = hold(parent);
        repository_->deleteChildren(held, txn);
    }
    void setDataHoraDeletado(P& parent, const QDateTime& dataHoraDeletado) const override {
        on(parent, [&](OptionalChild<C>& held) { repository_->setDataHoraDeletado(held, dataHoraDeletado); });
    }
    void restaurarExcluidosDesde(P& parent, const QDateTime& desde) const override {
        on(parent, [&](OptionalChild<C>& held) { repository_->restaurarExcluidosDesde(held, desde); });
    }
    void addChildrenToBatch(P& parent, const QString& parentId, Batch& batch) const override {
        on(parent, [&](OptionalChild<C>& held) { repository_->addChildrenToBatch(held, parentId, batch); });
    }
    QList<bool> newChildren(const P& parent) const override { return repository_->newChildren(hold(parent)); }
    void restoreNewChildren(P& parent, const QList<bool>& wasNew) const override {
        on(parent, [&](OptionalChild<C>& held) { repository_->restoreNewChildren(held, wasNew); });
    }
    void deleteAllRows() const override { repository_->deleteAllRows(); }

private:
    // An empty optional gives an empty list, so a parent without the child hands the repository no
    // record to write.
    OptionalChild<C> hold(const P& parent) const {
        OptionalChild<C> held;
        if (parent.*member_) held.itens << *(parent.*member_);
        return held;
    }

    template <typename Work>
    void on(P& parent, Work&& work) const {
        OptionalChild<C> held = hold(parent);
        try {
            work(held);
        } catch (...) {
            // The copy goes back on failure too, so the parent shows what the repository had
            // already changed in the child, just as a child in a real list would; the caller's
            // restoreNewChildren then starts from that state.
            if (!held.itens.isEmpty()) parent.*member_ = held.itens.first();
            throw;
        }
        // An emptied list leaves the member as it was, so this path never takes the child away
        // from its parent.
        if (!held.itens.isEmpty()) parent.*member_ = held.itens.first();
    }

    std::shared_ptr<const Repository> repository_;
    std::optional<C> P::*member_;
};
