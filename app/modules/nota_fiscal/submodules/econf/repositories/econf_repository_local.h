#pragma once

#include <memory>

#include "app/modules/nota_fiscal/submodules/econf/repositories/econf_pagamento_repository_local.h"
#include "app/modules/nota_fiscal/submodules/econf/repositories/i_econf_repository_local.h"

// The ECONF events (payment reconciliation of issued fiscal documents) with their payment
// lines, newest emission first; an event and its lines are written in one transaction.
class EconfRepositoryLocal : public IEconfRepositoryLocal {
public:
    EconfRepositoryLocal();
    QString getTableName() const override { return QStringLiteral("econf"); }
    // Adds the table `econf` to a new database's batch (its lines' table is its own creator's).
    void create(Batch& batch) const override;
    // The events with their payment lines; limit and offset count events, not lines.
    QList<EconfDto> getFull(const ReadOptions<EconfDto>& options = {}) const override;
    EconfDto fromMap(const SqlRow& row) const override;
    ColumnMap toMap(const EconfDto& record) const override;
    // A sequence number from 1 to 99 and at least one payment line.
    void validate(const EconfDto& record, bool validacaoTolerante) const override;

private:
    explicit EconfRepositoryLocal(std::shared_ptr<EconfPagamentoRepositoryLocal> pagamentos);
    std::shared_ptr<EconfPagamentoRepositoryLocal> pagamentos_;
};
