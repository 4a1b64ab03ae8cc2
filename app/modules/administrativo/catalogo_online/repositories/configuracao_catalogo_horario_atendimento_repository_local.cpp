/*
 * Keeps the opening periods of a catalogue configuration, one row per period, each tied to its
 * configuration by id. One template reads a row whether it comes from a cursor or from a map, so
 * the two ways of reading cannot drift apart, and toMap writes the same columns back. The weekday
 * is required, while the opening and closing times may each be missing.
 */
#include "app/modules/administrativo/catalogo_online/repositories/configuracao_catalogo_horario_atendimento_repository_local.h"

#include "app/shared/repositories/column_values.h"
#include "app/shared/sqflite/sql_row_cursor.h"
#include "app/shared/sqflite/sql_row_map_reader.h"

// The reference follows a change of the configuration's id but names no action for a delete: where
// foreign keys are enforced, a configuration row cannot be removed while periods still point to
// it.
void ConfiguracaoCatalogoHorarioAtendimentoRepositoryLocal::create(Batch& batch) const {
    batch.execute(QStringLiteral(
        "CREATE TABLE config_catalogo_horario_atendimento (\n"
        "  id_config_catalogo_horario_atendimento TEXT PRIMARY KEY NOT NULL,\n"
        "  data_hora_criado TEXT,\n"
        "  data_hora_deletado TEXT,\n"
        "  data_hora_ultima_alteracao TEXT,\n"
        "  id_config_catalogo TEXT NOT NULL REFERENCES config_catalogo(id_config_catalogo) ON UPDATE CASCADE,\n"
        "  dia_da_semana INT NOT NULL,\n"
        "  inicio TEXT,\n"
        "  fim TEXT\n"
        ");"));
}

// Gives a reference into the parent, so what is added to the list lands in the parent itself. An
// unset list becomes an empty one first, and after this call the two can no longer be told apart.
QList<CatalogoHorarioAtendimentoDto>& ConfiguracaoCatalogoHorarioAtendimentoRepositoryLocal::getItens(
    ConfiguracaoCatalogoDto& parent) const {
    if (!parent.horarios) parent.horarios = QList<CatalogoHorarioAtendimentoDto>();
    return *parent.horarios;
}

namespace configuracao_catalogo_horario_atendimento_repository {
namespace {

// One period, over a statement's cursor or a rawQuery row.
template <typename Row>
CatalogoHorarioAtendimentoDto ler(const Row& row) {
    const auto c = [&row](const QString& nome) { return row.column(nome); };
    // A null column is a period without that time, kept as unset instead of being parsed as a
    // time.
    const auto hora = [&row, &c](const QString& nome) {
        const QString texto = row.text(c(nome));
        return texto.isNull() ? std::nullopt : std::optional(TimeOfDayWithTimeZone::fromTimeString(texto));
    };
    CatalogoHorarioAtendimentoDto dto;
    dto.base = BaseDtoFields{row.text(c(QStringLiteral("id_config_catalogo_horario_atendimento"))),
                             row.dateTime(c(QStringLiteral("data_hora_criado"))),
                             row.dateTime(c(QStringLiteral("data_hora_deletado"))),
                             row.dateTime(c(QStringLiteral("data_hora_ultima_alteracao")))};
    dto.idConfiguracaoCatalogo = row.text(c(QStringLiteral("id_config_catalogo")));
    if (const std::optional<qint64> dia = row.integer(c(QStringLiteral("dia_da_semana"))))
        dto.diaDaSemana = EnumDiaAtendimentoHelper::getByValue(int(*dia));
    dto.inicio = hora(QStringLiteral("inicio"));
    dto.fim = hora(QStringLiteral("fim"));
    return dto;
}

}  // namespace
}  // namespace configuracao_catalogo_horario_atendimento_repository

CatalogoHorarioAtendimentoDto ConfiguracaoCatalogoHorarioAtendimentoRepositoryLocal::fromMap(const SqlRow& row) const {
    return configuracao_catalogo_horario_atendimento_repository::ler(SqlRowMapReader(row));
}

CatalogoHorarioAtendimentoDto ConfiguracaoCatalogoHorarioAtendimentoRepositoryLocal::fromCursor(const SqlRowCursor& row) const {
    return configuracao_catalogo_horario_atendimento_repository::ler(row);
}

ColumnMap ConfiguracaoCatalogoHorarioAtendimentoRepositoryLocal::toMap(const CatalogoHorarioAtendimentoDto& record) const {
    using namespace ColumnValues;
    ColumnMap map = baseToMap(record.base);
    map.insert(QStringLiteral("id_config_catalogo"), fromText(record.idConfiguracaoCatalogo));
    // An unset weekday would go out as a null, which the NOT NULL column refuses; validate gives a
    // readable message for the same case.
    map.insert(QStringLiteral("dia_da_semana"),
               record.diaDaSemana ? QVariant(EnumDiaAtendimentoHelper::value(*record.diaDaSemana)) : QVariant());
    map.insert(QStringLiteral("inicio"), record.inicio ? QVariant(record.inicio->toString()) : QVariant());
    map.insert(QStringLiteral("fim"), record.fim ? QVariant(record.fim->toString()) : QVariant());
    return map;
}

// The unnamed flag is ignored, so a tolerant call refuses a missing weekday too.
void ConfiguracaoCatalogoHorarioAtendimentoRepositoryLocal::validate(const CatalogoHorarioAtendimentoDto& record,
                                                                     bool) const {
    if (!record.diaDaSemana)
        throw AppException(QStringLiteral("Informe o dia da semana para o horário de atendimento."));
}
