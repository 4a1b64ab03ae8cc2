#pragma once

#include <QList>
#include <QString>
#include <QVariantList>

#include "app/modules/administrativo/sincronizacao/dtos/sincronizacao_dto.h"
#include "app/shared/sqflite/batch.h"

class DatabaseExecutor;

// This device's outbox for the centralised base (table sincronizacao): triggers add a row per
// change of a queued table, the sync cycle reads it in queue order and deletes each row once
// its record is sent.
class ISincronizacaoRepositoryLocal {
public:
    virtual ~ISincronizacaoRepositoryLocal() = default;

    // The rows matching `where` (SQL written in code, values bound), in queue order; with no
    // filter the whole queue.
    virtual QList<SincronizacaoDto> getFull(const QString& where = QString(), const QVariantList& whereArgs = {}) const = 0;
    virtual QList<SincronizacaoDto> getByIdEntidade(const QString& idEntidade) const = 0;
    // Inserts the row; without an id it takes the next queue position.
    virtual void save(const SincronizacaoDto& row) const = 0;
    // Fails with "Nenhum registro atualizado" when no row has the row's id.
    virtual void update(const SincronizacaoDto& row) const = 0;
    virtual void remove(const SincronizacaoDto& row) const = 0;
    // Empties the queue, inside `db` when given.
    virtual void deleteAll(DatabaseExecutor* db = nullptr) const = 0;

    // Queue rows for records that existed before the device's first upload, each inside `txn`.
    virtual void criarSincronizacaoInicialFotos(DatabaseExecutor& txn) const = 0;
    virtual void criarSincronizacaoInicialContasReceberAvulsas(DatabaseExecutor& txn) const = 0;
    virtual void criarSincronizacaoInicialVendas(DatabaseExecutor& txn) const = 0;
    virtual void criarSincronizacaoInicialVinculoVendasNotasFiscais(DatabaseExecutor& txn) const = 0;
    virtual void criarSincronizacaoInicialCupons(DatabaseExecutor& txn) const = 0;
    virtual void criarSincronizacaoInicialVinculoDevolucaoCupons(DatabaseExecutor& txn) const = 0;
    virtual void criarSincronizacaoInicialVinculoDevolucoesNotasFiscais(DatabaseExecutor& txn) const = 0;
};

class SincronizacaoRepositoryLocal : public ISincronizacaoRepositoryLocal {
public:
    static QString getTableName() { return QStringLiteral("sincronizacao"); }
    static QString getIdColumnName() { return QStringLiteral("id_sincronizacao"); }

    // Adds the table `sincronizacao` to a new database's batch.
    static void create(Batch& batch);
    // Adds the triggers that queue the changes of `table` for the cloud: the sale and the
    // supplier return have their own; every other table gets an insert and an update trigger.
    // The table names come from the fixed trigger list, never from outside input.
    static void createTrigger(Batch& batch, const QString& table);

    QList<SincronizacaoDto> getFull(const QString& where = QString(), const QVariantList& whereArgs = {}) const override;
    QList<SincronizacaoDto> getByIdEntidade(const QString& idEntidade) const override;
    void save(const SincronizacaoDto& row) const override;
    void update(const SincronizacaoDto& row) const override;
    void remove(const SincronizacaoDto& row) const override;
    void deleteAll(DatabaseExecutor* db = nullptr) const override;

    void criarSincronizacaoInicialFotos(DatabaseExecutor& txn) const override;
    void criarSincronizacaoInicialContasReceberAvulsas(DatabaseExecutor& txn) const override;
    void criarSincronizacaoInicialVendas(DatabaseExecutor& txn) const override;
    void criarSincronizacaoInicialVinculoVendasNotasFiscais(DatabaseExecutor& txn) const override;
    void criarSincronizacaoInicialCupons(DatabaseExecutor& txn) const override;
    void criarSincronizacaoInicialVinculoDevolucaoCupons(DatabaseExecutor& txn) const override;
    void criarSincronizacaoInicialVinculoDevolucoesNotasFiscais(DatabaseExecutor& txn) const override;

private:
    static void createTriggerVenda(Batch& batch);
    static QString insertIntoSql(const QString& table, const QString& operacao,
                                 const QString& nomeIdEntidade = QString());
    // One INSERT … SELECT of `coluna` from `tabela` under `filtro` (code, values bound after
    // the entity name, the operation and the time).
    static void encherFila(DatabaseExecutor& txn, const QString& nomeEntidade, const QString& tabela,
                           const QString& coluna, const QString& filtro, const QVariantList& argumentos = {});
};
