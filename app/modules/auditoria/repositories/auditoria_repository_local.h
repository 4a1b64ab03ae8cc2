#pragma once

#include <QList>
#include <QString>

#include "app/modules/auditoria/dtos/registro_auditoria_dto.h"
#include "app/modules/auditoria/enums/trigger_row.h"
#include "app/shared/sqflite/batch.h"

class DatabaseExecutor;

// The audit trail: SQLite triggers copy every change of the audited tables into
// `auditoria` as JSON built in SQL, so every write path is covered without application code.
class AuditoriaRepositoryLocal {
public:
    AuditoriaRepositoryLocal() = default;

    static QString tableName() { return QStringLiteral("auditoria"); }

    // The table `auditoria`, for the schema-creation batch.
    static void create(Batch& batch);
    // The cap trigger, part of the normal trigger set.
    static void createTrigger(Batch& batch);

    // Drops the audit triggers, then creates insert, update and delete triggers for every
    // audited table, in catalogue order.
    void habilitar(DatabaseExecutor& txn) const;
    // Drops the audit triggers and empties the trail, restarting its numbering.
    void desabilitar(DatabaseExecutor& txn) const;
    bool verificarHabilitada() const;
    QList<RegistroAuditoriaDto> getRegistros() const;

    // The tables never audited besides SQLite's own.
    static QStringList tabelasNaoAuditadas();

private:
    struct Coluna {
        QString name;
        QString type;
        int pk = 0;
    };

    static void dropAuditTriggers(DatabaseExecutor& txn);
    static QString montarValorJson(const Coluna& coluna, TriggerRow row, bool diff);
    static QString montarJson(const QString& table, const QList<Coluna>& colunas, TriggerRow row);
    static QString montarJsonDiff(const QString& table, const QList<Coluna>& colunas);
    static QString montarCondicaoAlteracao(const QList<Coluna>& colunas);
};
