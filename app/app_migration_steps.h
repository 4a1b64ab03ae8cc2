#pragma once

#include <QDateTime>
#include <QMap>
#include <QString>
#include <QStringList>
#include <vector>

#include "app/shared/sqflite/sqflite_schema.h"

// The ladder's steps in ascending order of target version: the schema's own, handed to the
// database helper by the shell. They reach into the features (their records and repositories)
// as the table creators do, so they live beside them.
namespace SqfliteMigrationSteps {
std::vector<MigrationStep> all();
}

// What the ladder's steps share: table texts one column per line (the column removal
// rebuilds a table from its CREATE text line by line), the two kinds of rebuild, times,
// identifiers and the published SEFAZ addresses.
namespace MigrationLadder {

inline const QString kZeroId = QStringLiteral("00000000-0000-0000-0000-000000000000");

enum class Key { Text, Integer };
enum class Stamps {
    Standard,      // data_hora_criado, data_hora_deletado, data_hora_ultima_alteracao
    ChangedFirst,  // data_hora_criado, data_hora_ultima_alteracao, data_hora_deletado
    Untyped,       // the standard three, declared without a type
    None,
};

struct TableDef {
    TableDef(QString tableName, Key tableKey, QStringList tableColumns,
             Stamps tableStamps = Stamps::Standard, QStringList tableConstraints = {},
             QString tableKeyName = {})
        : name(std::move(tableName)),
          key(tableKey),
          columns(std::move(tableColumns)),
          stamps(tableStamps),
          constraints(std::move(tableConstraints)),
          keyName(std::move(tableKeyName)) {}

    QString name;
    Key key = Key::Text;
    QStringList columns;  // full column definitions, in order
    Stamps stamps = Stamps::Standard;
    QStringList constraints;  // table constraints after the columns
    QString keyName;          // empty: id_<name>
};

// CREATE TABLE text of the definition, under another name when given.
QString createSql(const TableDef& table, const QString& asName = QString(),
                  bool ifNotExists = false);
// Every column name of the definition, key and time stamps included, in order.
QStringList columnNames(const TableDef& table);

void create(Batch& batch, const TableDef& table, bool ifNotExists = false);
void addColumn(Batch& batch, const QString& table, const QString& definition);
void addColumns(Batch& batch, const QString& table, const QStringList& definitions);

// Rebuilds copying the new definition's columns: a column named in `mapping` takes that
// expression of the old row, a column listed in `absent` takes its default, every other
// column is copied from the same-named old one.
void rebuildRenamingAside(Batch& batch, const TableDef& table,
                          const QMap<QString, QString>& mapping = {},
                          const QStringList& absent = {});
void rebuildCopyingAside(Batch& batch, const TableDef& table,
                         const QMap<QString, QString>& mapping = {},
                         const QStringList& absent = {}, const QString& tmpName = QString());

QString isoNow();
// The fiscal-document proxy address for the rows the steps point at it. None is configured
// for this build, so those rows carry no proxy; later steps clear the column anyway.
QVariant fiscalProxy();
// The offset of the given local time from UTC as "+hh:mm" or "-hh:mm".
QString timeZoneSuffix(const QDateTime& now);
QString freshId();
// SQL expression: the state of the company's city.
QString companyState();

// One published address from the shipped endpoint list (load_data/nfe_web_service_seed.csv).
QString endpoint(const QString& modelo, const QString& uf, int ambiente, const QString& column);
// One multi-row INSERT into nfe_web_service: for each state, one row per environment in
// the order given. Columns come from the endpoint list, except the fixed values given.
void insertEndpoints(Batch& batch, const QString& modelo, const QStringList& ufs,
                     const QList<int>& ambientes, const QStringList& columns,
                     const QMap<QString, QVariant>& fixed, bool withKey = true,
                     const QStringList& keys = {});
QStringList allStates();
// The fiscal documents' table: with the series-and-number constraint of its first text-key
// form, or without it and with the batch receipt number.
TableDef notaFiscal(bool withConstraint);

std::vector<MigrationStep> steps003to050();
std::vector<MigrationStep> steps051to100();
std::vector<MigrationStep> steps101to150();
std::vector<MigrationStep> steps151to200();

}  // namespace MigrationLadder
