/*
 * Maps the rows of dispositivo_cliente to device records and back, and answers the lookups by
 * device id and by NFC-e series. Reads through the shared base class end in fromMap, which tidies
 * old names; writes go out through toMap. The list of series in use takes its own path with raw
 * SQL, because it needs rows that the usual reads leave out.
 */
#include "app/modules/administrativo/dispositivo_cliente/repositories/dispositivo_cliente_repository_local.h"

#include "app/shared/repositories/column_values.h"
#include "app/shared/sqflite/batch.h"

// Only id_dispositivo_cliente is unique: the table itself lets two rows hold the same
// id_dispositivo or the same series. The default code of 1 agrees with the fallback in fromMap, so
// change both together.
void DispositivoClienteRepositoryLocal::create(Batch& batch) const {
    batch.execute(QStringLiteral(
        "CREATE TABLE dispositivo_cliente (\n"
        "  id_dispositivo_cliente TEXT PRIMARY KEY NOT NULL,\n"
        "  data_hora_criado TEXT,\n"
        "  data_hora_deletado TEXT,\n"
        "  data_hora_ultima_alteracao TEXT,\n"
        "  codigo_dispositivo INTEGER NOT NULL DEFAULT 1,\n"
        "  nome TEXT NOT NULL,\n"
        "  id_dispositivo TEXT NOT NULL,\n"
        "  numero_serie_nfce INTEGER\n"
        ")"));
}

namespace dispositivo_cliente_repository {

// Device names were once written with a one-digit code; they read as the two-digit ones.
QString normalizarNome(const QString& nome) {
    // A null name becomes an empty text, so a record read from the table always has a name set, if
    // only an empty one.
    if (nome.isNull()) return QStringLiteral("");
    // The match is case-sensitive and needs the trailing space, but may be anywhere in the name.
    // "Caixa 3" does not have it and stays as it is.
    if (!nome.contains(QStringLiteral("Dispositivo "))) return nome;
    QStringList partes = nome.split(QLatin1Char(' '));
    // Every word that is a single digit is padded, not just the one after "Dispositivo":
    // "Dispositivo 3 sala 2" reads as "Dispositivo 03 sala 02", while "12" has two characters and
    // is left alone.
    for (QString& parte : partes)
        if (parte.size() == 1 && parte.at(0).isDigit()) parte.prepend(QLatin1Char('0'));
    // The split keeps empty parts, so repeated spaces in the name come back unchanged.
    return partes.join(QLatin1Char(' '));
}

}  // namespace dispositivo_cliente_repository

QList<DispositivoClienteDto> DispositivoClienteRepositoryLocal::getFull(
    const ReadOptions<DispositivoClienteDto>& options) const {
    // Works on a copy, as the caller's options are const; its filters and limits still apply and
    // only the order is replaced.
    ReadOptions<DispositivoClienteDto> porNome = options;
    porNome.orderBy = QStringLiteral("dispositivo_cliente.nome");
    return queryRecords(porNome);
}

DispositivoClienteDto DispositivoClienteRepositoryLocal::fromMap(const SqlRow& row) const {
    using namespace ColumnValues;
    using dispositivo_cliente_repository::normalizarNome;
    DispositivoClienteDto dto;
    dto.base = baseFromMap(row);
    dto.idDispositivo = text(row, QStringLiteral("id_dispositivo"));
    dto.nome = normalizarNome(text(row, QStringLiteral("nome")));
    dto.numeroSerieNfce = integer(row, QStringLiteral("numero_serie_nfce"));
    // A code that cannot be read as a number falls back to 1, whereas a missing series above stays
    // unset, since a device may have none.
    dto.codigoDispositivo = integer(row, QStringLiteral("codigo_dispositivo")).value_or(1);
    return dto;
}

// Writes the name as the record holds it. A row stored as "Dispositivo 7" was read as "Dispositivo
// 07", so saving that record stores the two-digit form.
ColumnMap DispositivoClienteRepositoryLocal::toMap(const DispositivoClienteDto& record) const {
    using namespace ColumnValues;
    ColumnMap map = baseToMap(record.base);
    map.insert(QStringLiteral("id_dispositivo"), fromText(record.idDispositivo));
    // The table asks for a name; a device registered without one keeps an empty text.
    map.insert(QStringLiteral("nome"), record.nome.value_or(QStringLiteral("")));
    map.insert(QStringLiteral("numero_serie_nfce"), fromNumber(record.numeroSerieNfce));
    map.insert(QStringLiteral("codigo_dispositivo"), record.codigoDispositivo);
    return map;
}

std::optional<DispositivoClienteDto> DispositivoClienteRepositoryLocal::getByIdDispositivo(
    const QString& idDispositivo) const {
    ReadOptions<DispositivoClienteDto> options;
    options.where = QStringLiteral("id_dispositivo = ?");
    options.whereArgs = {idDispositivo};
    // The table does not force the device id to be unique, so the limit settles for one row when
    // several match.
    options.limit = 1;
    const QList<DispositivoClienteDto> found = getAll(options);
    if (found.isEmpty()) return std::nullopt;
    return found.first();
}

QList<DispositivoClienteDto> DispositivoClienteRepositoryLocal::getBySerieNfce(qint64 serie) const {
    ReadOptions<DispositivoClienteDto> options;
    options.where = QStringLiteral("numero_serie_nfce = ?");
    options.whereArgs = {serie};
    return getAll(options);
}

QList<qint64> DispositivoClienteRepositoryLocal::getSeriesNfceUtilizadas(const QString& idDispositivo) const {
    QList<qint64> series;
    // The null check in the SQL matters: toLongLong would turn a null into 0 and report a series
    // nobody has. Two devices with series 2 give 2 twice, and the order is not fixed.
    for (const SqlRow& row : database()->rawQuery(
             QStringLiteral("SELECT numero_serie_nfce FROM dispositivo_cliente WHERE numero_serie_nfce IS NOT NULL "
                            "AND id_dispositivo != ?"),
             {idDispositivo}))
        series << row.value(QStringLiteral("numero_serie_nfce")).toLongLong();
    return series;
}
