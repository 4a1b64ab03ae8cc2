/*
 * Gives the generic single-table repository what it needs for a linked-device table: the name, the
 * creation statement and the mapping between rows and records. The id and the timestamps go
 * through the base class's helpers, so only the link id and the device name are mapped here.
 */
#pragma once

#include "app/shared/repositories/column_values.h"
#include "app/shared/repositories/single_table_repository_local.h"

// The table of the devices linked to one companion app: one row per device, the link id the
// app-linking service gave and the device's name. T names its link id field by `IdVinculacao`.
template <typename T, QString T::*IdVinculacao>
class VinculacaoAplicativoRepository : public SingleTableRepositoryLocal<T> {
public:
    VinculacaoAplicativoRepository(QString tabela, QString colunaIdVinculacao)
        : tabela_(std::move(tabela)), colunaIdVinculacao_(std::move(colunaIdVinculacao)) {}

    QString getTableName() const override { return tabela_; }

    void create(Batch& batch) const override {
        // Table and column names cannot be bound as SQL parameters, so they are inserted as text
        // and must be valid identifiers. There is no IF NOT EXISTS, so creating a table that is
        // already there fails.
        batch.execute(QStringLiteral("CREATE TABLE %1 (\n"
                                     "        %2 TEXT PRIMARY KEY NOT NULL,\n"
                                     "        data_hora_criado TEXT,\n"
                                     "        data_hora_deletado TEXT,\n"
                                     "        data_hora_ultima_alteracao TEXT,\n"
                                     "        %3 TEXT NOT NULL,\n"
                                     "        nome_dispositivo TEXT NOT NULL\n"
                                     "    );")
                          .arg(tabela_, this->getIdColumnName(), colunaIdVinculacao_));
    }

    T fromMap(const SqlRow& row) const override {
        T record;
        record.base = this->baseFromMap(row);
        // The member pointer picks the record's field at compile time, while the column name is
        // chosen at run time; both must mean the same link id.
        record.*IdVinculacao = ColumnValues::text(row, colunaIdVinculacao_);
        record.nomeDispositivo = ColumnValues::text(row, QStringLiteral("nome_dispositivo"));
        return record;
    }

    ColumnMap toMap(const T& record) const override {
        ColumnMap map = this->baseToMap(record.base);
        // Must write the same two columns that fromMap reads and create declares.
        map.insert(colunaIdVinculacao_, record.*IdVinculacao);
        map.insert(QStringLiteral("nome_dispositivo"), record.nomeDispositivo);
        return map;
    }

private:
    QString tabela_;
    QString colunaIdVinculacao_;
};
