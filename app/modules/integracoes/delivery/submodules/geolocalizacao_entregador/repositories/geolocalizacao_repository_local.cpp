/*
 * Keeps geocoded addresses in one SQLite table and finds them again by their five address parts.
 * Matching rests on partesNormalizadas: the service stores a row with the parts it returns, and
 * buscarEndereco passes the address it is asked for through the same function. Rows are written
 * through toMap and read back by column name in fromMap, or by position in the lookup, so a new
 * column has to be added to each of these and to the table.
 */
#include "app/modules/integracoes/delivery/submodules/geolocalizacao_entregador/repositories/geolocalizacao_repository_local.h"

#include "app/shared/repositories/column_values.h"
#include "app/shared/sqflite/batch.h"
#include "app/shared/sqflite/sql_row_cursor.h"
#include "app/shared/sqflite/sqlite_database.h"

// A plain CREATE TABLE fails if the table already exists, so this belongs in a new database's
// batch. Only the id is unique; the address parts carry no constraint.
void GeolocalizacaoRepositoryLocal::criarTabela(Batch& batch) {
    batch.execute(QStringLiteral(R"sql(CREATE TABLE geolocalizacao_endereco (
        id_geolocalizacao_endereco TEXT PRIMARY KEY NOT NULL,
        data_hora_criado TEXT,
        data_hora_deletado TEXT,
        data_hora_ultima_alteracao TEXT,
        logradouro TEXT,
        numero TEXT,
        bairro TEXT,
        cidade TEXT,
        estado TEXT,
        lat DOUBLE,
        lon DOUBLE,
        location_type TEXT
    );)sql"));
}

GeolocalizacaoDto GeolocalizacaoRepositoryLocal::partesNormalizadas(const EnderecoDto& endereco) {
    // "  Rua Do Cliente " becomes "rua do cliente". Blanks inside a part are kept, so "rua  a" and
    // "rua a" remain different addresses.
    const auto normal = [](const QString& parte) { return parte.toLower().trimmed(); };
    GeolocalizacaoDto partes;
    partes.logradouro = normal(endereco.logradouro);
    partes.numero = normal(endereco.numero);
    partes.bairro = normal(endereco.bairro);
    // Without a city, both parts are empty texts, which can equal a stored empty text; in SQL a
    // comparison with NULL matches nothing.
    partes.cidade = endereco.cidade ? normal(endereco.cidade->descricao) : QStringLiteral("");
    partes.estado = endereco.cidade ? normal(endereco.cidade->siglaEstado) : QStringLiteral("");
    return partes;
}

std::optional<GeolocalizacaoDto> GeolocalizacaoRepositoryLocal::buscarEndereco(const EnderecoDto& endereco) const {
    // Every delivery sent and every map opened looks its address up here: only the columns the
    // answer needs, read by position (the five parts are the ones asked for, as they were
    // stored normalised).
    std::optional<GeolocalizacaoDto> achado;
    const GeolocalizacaoDto p = partesNormalizadas(endereco);
    // SQLite's built-in LOWER changes only ASCII letters. Accented ones match because Qt lowered
    // them before storing: "SÃO" is kept as "são". The five values must follow the order of the
    // placeholders.
    database()->forEachRow(
        QStringLiteral("SELECT id_geolocalizacao_endereco, data_hora_criado, data_hora_deletado, data_hora_ultima_alteracao, "
                       "lat, lon, location_type FROM geolocalizacao_endereco WHERE LOWER(logradouro) = ? AND "
                       "LOWER(numero) = ? AND LOWER(bairro) = ? AND LOWER(cidade) = ? AND LOWER(estado) = ? LIMIT 1"),
        {p.logradouro, p.numero, p.bairro, p.cidade, p.estado}, [&](const SqlRowCursor& linha) {
            GeolocalizacaoDto dto = p;
            // The positions follow the SELECT list, 0 to 6, so changing that list means
            // renumbering these reads.
            dto.base = BaseDtoFields{linha.text(0), linha.dateTime(1), linha.dateTime(2), linha.dateTime(3)};
            dto.latitude = linha.real(4).value_or(0);
            dto.longitude = linha.real(5).value_or(0);
            dto.locationType = linha.text(6);
            achado = std::move(dto);
        });
    return achado;
}

GeolocalizacaoDto GeolocalizacaoRepositoryLocal::fromMap(const SqlRow& row) const {
    using namespace ColumnValues;
    GeolocalizacaoDto dto;
    dto.base = baseFromMap(row);
    // A missing coordinate reads as 0, the same as in buscarEndereco.
    dto.latitude = real(row, QStringLiteral("lat")).value_or(0);
    dto.longitude = real(row, QStringLiteral("lon")).value_or(0);
    dto.logradouro = text(row, QStringLiteral("logradouro"));
    dto.numero = text(row, QStringLiteral("numero"));
    dto.bairro = text(row, QStringLiteral("bairro"));
    dto.cidade = text(row, QStringLiteral("cidade"));
    dto.estado = text(row, QStringLiteral("estado"));
    dto.locationType = text(row, QStringLiteral("location_type"));
    return dto;
}

// The keys must be the table's column names, the same ones that fromMap reads.
ColumnMap GeolocalizacaoRepositoryLocal::toMap(const GeolocalizacaoDto& record) const {
    using namespace ColumnValues;
    ColumnMap map = baseToMap(record.base);
    map.insert(QStringLiteral("logradouro"), record.logradouro);
    map.insert(QStringLiteral("numero"), record.numero);
    map.insert(QStringLiteral("bairro"), record.bairro);
    map.insert(QStringLiteral("cidade"), record.cidade);
    map.insert(QStringLiteral("estado"), record.estado);
    map.insert(QStringLiteral("lat"), record.latitude);
    map.insert(QStringLiteral("lon"), record.longitude);
    map.insert(QStringLiteral("location_type"), record.locationType);
    return map;
}
