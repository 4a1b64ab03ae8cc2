/*
 * Creates the settings table and converts between its rows and the settings record, encrypting the
 * token on the way in and decrypting it on the way out. A missing token is null in the row and has
 * no value in the record.
 */
#include "app/modules/dorvak/submodules/config_dorvak/repositories/config_dorvak_repository_local.h"

#include "app/shared/repositories/column_values.h"
#include "app/shared/sqflite/batch.h"
#include "app/shared/utils/encrypt.h"

// The column defaults for habilitado and id_dispositivo_polling equal the initial values in
// ConfigDorvakDto, so a change to one side needs the same change on the other.
void ConfigDorvakRepositoryLocal::create(Batch& batch) const {
    batch.execute(QStringLiteral(R"sql(CREATE TABLE config_dorvak (
        id_config_dorvak TEXT PRIMARY KEY NOT NULL,
        data_hora_criado TEXT,
        data_hora_deletado TEXT,
        data_hora_ultima_alteracao TEXT,
        habilitado INTEGER NOT NULL DEFAULT 0,
        token TEXT,
        id_dispositivo_polling TEXT NOT NULL DEFAULT '00000000-0000-0000-0000-000000000000'
    );)sql"));
}

ColumnMap ConfigDorvakRepositoryLocal::toMap(const ConfigDorvakDto& record) const {
    ColumnMap map = baseToMap(record.base);
    map.insert(QStringLiteral("habilitado"), ColumnValues::fromFlag(record.habilitado));
    // A cleared token stays null rather than becoming an encrypted empty text, and so does one
    // of blanks: the triggers only see the encrypted text, which is never blank.
    const bool semToken = !record.token || record.token->trimmed().isEmpty();
    // Trimming only decides whether there is a token; the text is encrypted as given, so blanks
    // around a real token are kept.
    map.insert(QStringLiteral("token"), semToken ? QVariant() : QVariant(Encrypt::encrypt(*record.token)));
    map.insert(QStringLiteral("id_dispositivo_polling"), record.idDispositivoPolling);
    return map;
}

ConfigDorvakDto ConfigDorvakRepositoryLocal::fromMap(const SqlRow& row) const {
    ConfigDorvakDto record;
    record.base = baseFromMap(row);
    record.habilitado = ColumnValues::flag(row, QStringLiteral("habilitado"));
    const QVariant token = row.value(QStringLiteral("token"));
    // Null skips decryption and leaves the token without a value.
    if (!token.isNull()) record.token = Encrypt::decrypt(token.toString());
    record.idDispositivoPolling = row.value(QStringLiteral("id_dispositivo_polling")).toString();
    return record;
}
