/*
 * Translates the static PIX settings between rows of config_pix and PixConfigDto, and refuses
 * records that a switched-on channel could not use. create(), fromMap() and toMap() repeat the
 * same column names, so a column added to one has to be added to all three. The id and date
 * columns go through the base class's own mapping.
 */
#include "app/modules/administrativo/pix_config/repositories/pix_config_repository_local.h"

#include "app/shared/repositories/column_values.h"
#include "app/shared/sqflite/batch.h"
#include "pkg_utils/exceptions/app_exception.h"

void PixConfigRepositoryLocal::create(Batch& batch) const {
    // tipo_chave is NOT NULL without a default, so every insert has to name it. The text columns
    // accept NULL because a record with both switches off may leave them blank.
    batch.execute(QStringLiteral(
        "CREATE TABLE config_pix (\n"
        "  id_config_pix TEXT PRIMARY KEY NOT NULL,\n"
        "  data_hora_criado TEXT,\n"
        "  data_hora_deletado TEXT,\n"
        "  data_hora_ultima_alteracao TEXT,\n"
        "  chave_pix TEXT,\n"
        "  cidade TEXT,\n"
        "  titular_conta TEXT,\n"
        "  descricao TEXT,\n"
        "  caixa_habilitado INTEGER NOT NULL DEFAULT 0,\n"
        "  catalogo_habilitado INTEGER NOT NULL DEFAULT 0,\n"
        "  tipo_chave INTEGER NOT NULL\n"
        ")"));
}

PixConfigDto PixConfigRepositoryLocal::fromMap(const SqlRow& row) const {
    using namespace ColumnValues;
    // A NULL type is looked up as -1. With 9 stored, the lookup finds no type and the message ends
    // in "desconhecido: 9.".
    const qint64 tipo = integer(row, QStringLiteral("tipo_chave")).value_or(-1);
    const std::optional<EnumTipoChave> tipoChave = EnumTipoChaveExtension::getByValue(static_cast<int>(tipo));
    if (!tipoChave) throw AppException(QStringLiteral("Tipo de chave pix desconhecido: %1.").arg(tipo));
    PixConfigDto dto;
    dto.base = baseFromMap(row);
    dto.tipoChave = *tipoChave;
    dto.caixaHabilitado = flag(row, QStringLiteral("caixa_habilitado"));
    dto.catalogoHabilitado = flag(row, QStringLiteral("catalogo_habilitado"));
    dto.chavePix = text(row, QStringLiteral("chave_pix"));
    dto.cidade = text(row, QStringLiteral("cidade"));
    dto.titularConta = text(row, QStringLiteral("titular_conta"));
    dto.descricao = text(row, QStringLiteral("descricao"));
    return dto;
}

ColumnMap PixConfigRepositoryLocal::toMap(const PixConfigDto& record) const {
    using namespace ColumnValues;
    ColumnMap map = baseToMap(record.base);
    map.insert(QStringLiteral("chave_pix"), fromText(record.chavePix));
    map.insert(QStringLiteral("cidade"), fromText(record.cidade));
    map.insert(QStringLiteral("titular_conta"), fromText(record.titularConta));
    map.insert(QStringLiteral("descricao"), fromText(record.descricao));
    map.insert(QStringLiteral("caixa_habilitado"), fromFlag(record.caixaHabilitado));
    map.insert(QStringLiteral("catalogo_habilitado"), fromFlag(record.catalogoHabilitado));
    // The enum's number is what is stored (0 for CPF/CNPJ), so renumbering the enum would change
    // the meaning of existing rows.
    map.insert(QStringLiteral("tipo_chave"), static_cast<int>(record.tipoChave));
    return map;
}

void PixConfigRepositoryLocal::validate(const PixConfigDto& record, bool) const {
    // The checks below stop at the first failure, so a record lacking everything reports only the
    // key. The key's format is not checked against its type here.
    if (!record.caixaHabilitado && !record.catalogoHabilitado) return;
    if (record.chavePix.isEmpty()) throw AppException(QStringLiteral("Informe a chave pix."));
    if (record.titularConta.isEmpty()) throw AppException(QStringLiteral("Informe o titular da conta."));
    // Exactly 25 characters pass and 26 are refused. The limits are also written out in the two
    // messages, so a changed constant needs its text changed too.
    if (record.titularConta.size() > kMaxTitular)
        throw AppException(QStringLiteral("O nome do titular da conta deve ter no máximo 25 caracteres."));
    if (record.cidade.isEmpty()) throw AppException(QStringLiteral("Informe a cidade do titular da conta."));
    if (record.cidade.size() > kMaxCidade)
        throw AppException(QStringLiteral("O nome da cidade do titular da conta deve ter no máximo 15 caracteres."));
}
