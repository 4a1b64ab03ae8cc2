#pragma once

#include <memory>

#include "app/modules/pdv/submodules/fechamento_caixa/repositories/fechamento_caixa_forma_pagamento_repository_local.h"
#include "app/shared/repositories/parent_table_repository_local.h"

// The cash-register sessions with their stored totals. Every read is made for one device; a
// device's current session is its most recently created one.
class FechamentoCaixaRepositoryLocal : public ParentTableRepositoryLocal<FechamentoCaixaDto> {
public:
    explicit FechamentoCaixaRepositoryLocal(std::shared_ptr<const FechamentoCaixaFormaPagamentoRepositoryLocal> totais =
                                                std::make_shared<FechamentoCaixaFormaPagamentoRepositoryLocal>());

    QString getTableName() const override { return QStringLiteral("fechamento_caixa"); }
    void create(Batch& batch) const override;

    ColumnMap toMap(const FechamentoCaixaDto& caixa) const override;
    // The session's own columns; its totals and lines start empty.
    FechamentoCaixaDto fromMap(const SqlRow& row) const override;

    QList<FechamentoCaixaDto> getFull(const ReadOptions<FechamentoCaixaDto>& options = {}) const override {
        return getFull(options, QString());
    }
    // One statement: the sessions (of the device, when given) selected first, so limit and offset
    // count sessions, each joined with its totals. Newest id first, unless both limit and offset
    // are given.
    QList<FechamentoCaixaDto> getFull(const ReadOptions<FechamentoCaixaDto>& options, const QString& idDispositivo) const;

    // The device's most recently created session (deleted rows count, and then give none); a
    // blank device is this device.
    std::optional<FechamentoCaixaDto> getCurrent(const QString& idDispositivo, DatabaseExecutor* txn = nullptr) const;
    // The device's session created just before / after session `id`.
    std::optional<FechamentoCaixaDto> getPrevious(const QString& id, const QString& idDispositivo) const;
    std::optional<FechamentoCaixaDto> getNext(const QString& id, const QString& idDispositivo) const;
    // A stale session: still open although another of the device's sessions opened later.
    std::optional<FechamentoCaixaDto> getCaixaAberto(const QString& idDispositivo) const;
    // Closes every stale session at the opening of the session that followed it, in one UPDATE
    // that leaves the last-change time alone; the latest session stays as it is.
    void verificarCaixasAbertos(const QString& idDispositivo) const;

private:
    std::optional<FechamentoCaixaDto> vizinho(const QString& id, const QString& idDispositivo, bool anterior) const;
    std::optional<FechamentoCaixaDto> byKeyQuery(const QString& sql, const QVariantList& args,
                                                 DatabaseExecutor* txn = nullptr) const;

    std::shared_ptr<const FechamentoCaixaFormaPagamentoRepositoryLocal> totais_;
};
