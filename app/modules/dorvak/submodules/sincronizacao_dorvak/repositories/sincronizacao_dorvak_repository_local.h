#pragma once

#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

#include "app/modules/dorvak/submodules/sincronizacao_dorvak/dtos/sincronizacao_dorvak_dto.h"

class Batch;
class DatabaseExecutor;

// The outbox of product changes for the classification service, filled by triggers inside
// the product write's own transaction. Times are local ISO-8601 text, compared as text.
class SincronizacaoDorvakRepositoryLocal {
public:
    static QString getTableName() { return QStringLiteral("sincronizacao_dorvak"); }
    // At most this many due rows are read at once, and ids are deleted in slices of this size.
    static constexpr int kLimiteLeitura = 1000;
    static constexpr int kIdsPorDelete = 500;

    void create(Batch& batch) const;
    void createTriggers(Batch& batch) const;

    // The product rows due at `agora`, oldest first, at most kLimiteLeitura. A row that does
    // not read as an outbox row fails the whole read.
    QList<SincronizacaoDorvakDto> getProdutosPendentesParaEnvio(const QDateTime& agora) const;
    // Deletes these rows, all or none.
    void hardDeleteByIds(const QStringList& ids) const;
    // Drops the products' rows due at `agora` or later: the service has just received them.
    void deleteAgendamentosFuturosProdutos(const QStringList& idsProdutos, const QDateTime& agora) const;
    // The highest row id, 0 on an empty outbox; with hardDeleteAposIdInTransaction it drops
    // what a write of the service's own data queued back.
    qint64 getUltimoIdInTransaction(DatabaseExecutor& txn) const;
    void hardDeleteAposIdInTransaction(qint64 id, DatabaseExecutor& txn) const;
};
