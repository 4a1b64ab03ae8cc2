#include "app/modules/administrativo/catalogo_online/repositories/configuracao_catalogo_horario_atendimento_repository_local.h"

#include "app/shared/repositories/column_values.h"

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

QList<CatalogoHorarioAtendimentoDto>& ConfiguracaoCatalogoHorarioAtendimentoRepositoryLocal::getItens(
    ConfiguracaoCatalogoDto& parent) const {
    if (!parent.horarios) parent.horarios = QList<CatalogoHorarioAtendimentoDto>();
    return *parent.horarios;
}

CatalogoHorarioAtendimentoDto ConfiguracaoCatalogoHorarioAtendimentoRepositoryLocal::fromMap(const SqlRow& row) const {
    using namespace ColumnValues;
    CatalogoHorarioAtendimentoDto dto;
    dto.base = baseFromMap(row);
    dto.idConfiguracaoCatalogo = text(row, QStringLiteral("id_config_catalogo"));
    if (const auto dia = integer(row, QStringLiteral("dia_da_semana")))
        dto.diaDaSemana = EnumDiaAtendimentoHelper::getByValue(int(*dia));
    const QString inicio = text(row, QStringLiteral("inicio"));
    if (!inicio.isNull()) dto.inicio = TimeOfDayWithTimeZone::fromTimeString(inicio);
    const QString fim = text(row, QStringLiteral("fim"));
    if (!fim.isNull()) dto.fim = TimeOfDayWithTimeZone::fromTimeString(fim);
    return dto;
}

ColumnMap ConfiguracaoCatalogoHorarioAtendimentoRepositoryLocal::toMap(const CatalogoHorarioAtendimentoDto& record) const {
    using namespace ColumnValues;
    ColumnMap map = baseToMap(record.base);
    map.insert(QStringLiteral("id_config_catalogo"), fromText(record.idConfiguracaoCatalogo));
    map.insert(QStringLiteral("dia_da_semana"),
               record.diaDaSemana ? QVariant(EnumDiaAtendimentoHelper::value(*record.diaDaSemana)) : QVariant());
    map.insert(QStringLiteral("inicio"), record.inicio ? QVariant(record.inicio->toString()) : QVariant());
    map.insert(QStringLiteral("fim"), record.fim ? QVariant(record.fim->toString()) : QVariant());
    return map;
}

void ConfiguracaoCatalogoHorarioAtendimentoRepositoryLocal::validate(const CatalogoHorarioAtendimentoDto& record,
                                                                     bool) const {
    if (!record.diaDaSemana)
        throw AppException(QStringLiteral("Informe o dia da semana para o horário de atendimento."));
}
