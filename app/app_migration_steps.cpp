/*
 * Joins four ranges of migration steps into one ladder and gives those steps their SQL helpers. A
 * TableDef becomes CREATE TABLE text through createSql and a column list through columnNames, and
 * the two rebuild helpers rely on both agreeing. The helpers that take a Batch add statements to
 * it in call order and leave committing to the caller. Service addresses come from a CSV asset
 * that is read on first use and then kept in memory for endpoint and insertEndpoints.
 */
#include "app/app_migration_steps.h"

#include <QFile>
#include <QHash>

#include "app/shared/dtos/base_dto_fields.h"
#include "app/shared/dtos/uuid.h"
#include "pkg_utils/exceptions/app_exception.h"
#include "pkg_utils/utils/assets.h"

// The ladder's steps in ascending order of target version; a file at version V runs
// every step above V. Every schema change also goes into its table's CREATE TABLE text.
std::vector<MigrationStep> SqfliteMigrationSteps::all() {
    // Nothing sorts the result: the ascending order comes from appending the ranges by version, so
    // a new range has to go in at its own place.
    std::vector<MigrationStep> steps = MigrationLadder::steps003to050();
    for (auto&& range :
         {MigrationLadder::steps051to100(), MigrationLadder::steps101to150(), MigrationLadder::steps151to200()})
        steps.insert(steps.end(), range.begin(), range.end());
    return steps;
}

namespace MigrationLadder {

namespace {

// An empty keyName turns produto into id_produto. The real table name is used even when createSql
// writes a temporary one, so the copy has the same key column.
QString keyName(const TableDef& table) {
    return table.keyName.isEmpty() ? QStringLiteral("id_") + table.name : table.keyName;
}

// The order here is the order of the columns in the created table. Stamps::None yields an empty
// list, leaving just the key and the table's own columns.
QStringList stampDefinitions(Stamps stamps) {
    switch (stamps) {
    case Stamps::Standard:
        return {QStringLiteral("data_hora_criado TEXT"), QStringLiteral("data_hora_deletado TEXT"),
                QStringLiteral("data_hora_ultima_alteracao TEXT")};
    case Stamps::ChangedFirst:
        return {QStringLiteral("data_hora_criado TEXT"),
                QStringLiteral("data_hora_ultima_alteracao TEXT"),
                QStringLiteral("data_hora_deletado TEXT")};
    case Stamps::Untyped:
        return {QStringLiteral("data_hora_criado"), QStringLiteral("data_hora_deletado"),
                QStringLiteral("data_hora_ultima_alteracao")};
    case Stamps::None:
        break;
    }
    return {};
}

// "valor REAL NOT NULL" gives "valor", so a definition must start with its column name followed by
// a space.
QString firstWord(const QString& definition) {
    return definition.trimmed().section(QLatin1Char(' '), 0, 0);
}

// Fills two lists in step, so that each target column lines up with its source. With
// codigo_produto mapped to id_produto, the target codigo_produto reads the old id_produto. The
// mapping is checked first and wins over `absent`; an absent column is left out of both lists, so
// SQLite fills in its default, NULL, or a new number for an integer key.
void copyRows(Batch& batch, const QString& into, const QString& from, const TableDef& table,
              const QMap<QString, QString>& mapping, const QStringList& absent) {
    QStringList targets;
    QStringList sources;
    for (const QString& column : columnNames(table)) {
        if (mapping.contains(column)) {
            targets << column;
            sources << mapping.value(column);
        } else if (!absent.contains(column)) {
            targets << column;
            sources << column;
        }
    }
    // This form of arg() replaces its markers in one pass, so a percent sign inside a mapped
    // expression is not taken for a marker.
    batch.execute(QStringLiteral("INSERT INTO %1 (%2) SELECT %3 FROM %4;")
                      .arg(into, targets.join(QStringLiteral(", ")),
                           sources.join(QStringLiteral(", ")), from));
}

// The shipped endpoint list, keyed by model, state and environment.
struct EndpointList {
    QStringList header;
    QHash<QString, QStringList> rows;
};

// Model 65, state SP and environment 1 give "65|SP|1".
QString endpointKey(const QString& modelo, const QString& uf, int ambiente) {
    return modelo + QLatin1Char('|') + uf + QLatin1Char('|') + QString::number(ambiente);
}

// The static is filled once, on the first call. If loading throws, it stays unset and the next
// call tries again.
const EndpointList& endpointList() {
    static const EndpointList list = [] {
        EndpointList loaded;
        QFile file(Assets::path(QStringLiteral("load_data/nfe_web_service_seed.csv")));
        if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
            throw AppException(
                QStringLiteral("Não foi possível ler a lista de web services da NF-e."));
        const QStringList lines =
            QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        if (lines.isEmpty()) return loaded;
        loaded.header = lines.first().trimmed().split(QLatin1Char(','));
        const qsizetype modelo = loaded.header.indexOf(QStringLiteral("modelo"));
        const qsizetype uf = loaded.header.indexOf(QStringLiteral("uf"));
        const qsizetype ambiente = loaded.header.indexOf(QStringLiteral("ambiente"));
        for (qsizetype i = 1; i < lines.size(); ++i) {
            // The split ignores quotes, so a value containing a comma yields too many fields and
            // the row is skipped below.
            const QStringList fields = lines[i].trimmed().split(QLatin1Char(','));
            // Keeping rows of exactly the header's length is what lets endpoint() index a row by
            // header position. A header without one of the key columns leaves the list without
            // rows.
            if (fields.size() != loaded.header.size() || modelo < 0 || uf < 0 || ambiente < 0)
                continue;
            // A later line with the same key replaces the earlier one.
            loaded.rows.insert(endpointKey(fields[modelo], fields[uf], fields[ambiente].toInt()),
                               fields);
        }
        return loaded;
    }();
    return list;
}

}  // namespace

// Constraints go last because SQLite accepts no column definition after a table constraint.
QString createSql(const TableDef& table, const QString& asName, bool ifNotExists) {
    QStringList lines;
    lines << keyName(table) + (table.key == Key::Text
                                   ? QStringLiteral(" TEXT PRIMARY KEY NOT NULL")
                                   : QStringLiteral(" INTEGER PRIMARY KEY AUTOINCREMENT"));
    lines << stampDefinitions(table.stamps) << table.columns << table.constraints;
    return QStringLiteral("CREATE TABLE ") +
           (ifNotExists ? QStringLiteral("IF NOT EXISTS ") : QString()) +
           (asName.isEmpty() ? table.name : asName) + QStringLiteral(" (\n  ") +
           lines.join(QStringLiteral(",\n  ")) + QStringLiteral("\n);");
}

// Must follow the order of createSql, without the constraints, which are not columns.
QStringList columnNames(const TableDef& table) {
    QStringList names{keyName(table)};
    for (const QString& stamp : stampDefinitions(table.stamps)) names << firstWord(stamp);
    for (const QString& column : table.columns) names << firstWord(column);
    return names;
}

void create(Batch& batch, const TableDef& table, bool ifNotExists) {
    batch.execute(createSql(table, QString(), ifNotExists));
}

// SQLite accepts a NOT NULL column here only with a non-null default, and refuses UNIQUE or
// PRIMARY KEY.
void addColumn(Batch& batch, const QString& table, const QString& definition) {
    batch.execute(QStringLiteral("ALTER TABLE %1 ADD COLUMN %2;").arg(table, definition));
}

void addColumns(Batch& batch, const QString& table, const QStringList& definitions) {
    for (const QString& definition : definitions) addColumn(batch, table, definition);
}

// The old table steps aside and the new one is created under the real name. Indexes and triggers
// of the old table go with the DROP, so a step that needs them has to create them again.
void rebuildRenamingAside(Batch& batch, const TableDef& table,
                          const QMap<QString, QString>& mapping, const QStringList& absent) {
    const QString aside = QStringLiteral("tmp_") + table.name;
    batch.execute(QStringLiteral("ALTER TABLE %1 RENAME TO %2;").arg(table.name, aside));
    batch.execute(createSql(table));
    copyRows(batch, table.name, aside, table, mapping, absent);
    batch.execute(QStringLiteral("DROP TABLE %1;").arg(aside));
}

// The new table is filled under a temporary name and takes the real one once the old table is
// gone. The temporary name must be free, since the CREATE has no IF NOT EXISTS.
void rebuildCopyingAside(Batch& batch, const TableDef& table,
                         const QMap<QString, QString>& mapping, const QStringList& absent,
                         const QString& tmpName) {
    const QString aside = tmpName.isEmpty() ? QStringLiteral("tmp_") + table.name : tmpName;
    batch.execute(createSql(table, aside));
    copyRows(batch, aside, table.name, table, mapping, absent);
    batch.execute(QStringLiteral("DROP TABLE %1;").arg(table.name));
    batch.execute(QStringLiteral("ALTER TABLE %1 RENAME TO %2;").arg(aside, table.name));
}

QString isoNow() { return BaseDtoTime::toIso(BaseDtoTime::now()); }

QString freshId() { return Uuid::v1(); }

QVariant fiscalProxy() { return QVariant(); }

// Yields NULL when there is no company or its city is not found; a comparison with it is then not
// true, and an UPDATE filtered by it changes nothing.
QString companyState() {
    return QStringLiteral(
        "(SELECT cidade.sigla_estado FROM cidade WHERE cidade.id_cidade = "
        "(SELECT dados_empresa.id_cidade FROM dados_empresa LIMIT 1))");
}

// Throws when the column or the row is missing, so a step fails instead of storing a blank
// address.
QString endpoint(const QString& modelo, const QString& uf, int ambiente, const QString& column) {
    const EndpointList& list = endpointList();
    const qsizetype at = list.header.indexOf(column);
    const auto row = list.rows.constFind(endpointKey(modelo, uf, ambiente));
    if (at < 0 || row == list.rows.cend())
        throw AppException(QStringLiteral("Endereço da SEFAZ não encontrado: %1 %2 %3 %4")
                               .arg(modelo, uf, QString::number(ambiente), column));
    return row->at(at);
}

// States {CE} with environments {2, 1} give two rows, CE/2 and then CE/1. Both lists must be
// non-empty, or the statement ends in a bare VALUES, which SQLite rejects.
void insertEndpoints(Batch& batch, const QString& modelo, const QStringList& ufs,
                     const QList<int>& ambientes, const QStringList& columns,
                     const QMap<QString, QVariant>& fixed, bool withKey,
                     const QStringList& keys) {
    QStringList names = columns;
    if (withKey) names.prepend(QStringLiteral("id_nfe_web_service"));
    const QString marks =
        QLatin1Char('(') + QStringList(names.size(), QStringLiteral("?")).join(QStringLiteral(", ")) +
        QLatin1Char(')');
    QStringList tuples;
    QVariantList values;
    for (const QString& uf : ufs) {
        for (int ambiente : ambientes) {
            // tuples.size() is the number of the row being built, because its marks are appended
            // after the values. Rows beyond the given keys get a fresh id.
            if (withKey) values << (tuples.size() < keys.size() ? keys[tuples.size()] : freshId());
            for (const QString& column : columns) {
                // Fixed values come first, so a column named there is not looked up in the
                // endpoint list, even if the list has it.
                if (fixed.contains(column))
                    values << fixed.value(column);
                else if (column == QLatin1String("uf"))
                    values << uf;
                else if (column == QLatin1String("ambiente"))
                    values << ambiente;
                else if (column == QLatin1String("modelo"))
                    values << modelo;
                else
                    values << endpoint(modelo, uf, ambiente, column);
            }
            tuples << marks;
        }
    }
    batch.execute(QStringLiteral("INSERT INTO nfe_web_service (%1) VALUES %2;")
                      .arg(names.join(QStringLiteral(", ")), tuples.join(QStringLiteral(", "))),
                  values);
}

QStringList allStates() {
    return {"AC", "AL", "AM", "AP", "BA", "CE", "DF", "ES", "GO", "MA", "MG", "MS", "MT", "PA",
            "PB", "PE", "PI", "PR", "RJ", "RN", "RO", "RR", "RS", "SC", "SE", "SP", "TO"};
}

}  // namespace MigrationLadder
