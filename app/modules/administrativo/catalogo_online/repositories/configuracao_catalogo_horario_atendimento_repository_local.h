/*
 * Declares the repository of the opening periods, handled as children of a catalogue
 * configuration, whose list the base class reaches through getItens.
 */
#pragma once

#include "app/modules/administrativo/catalogo_online/dtos/configuracao_catalogo_dto.h"
#include "app/shared/repositories/child_table_repository_local.h"

class ConfiguracaoCatalogoHorarioAtendimentoRepositoryLocal
    : public ChildTableRepositoryLocal<CatalogoHorarioAtendimentoDto, ConfiguracaoCatalogoDto> {
public:
    using ChildTableRepositoryLocal::getItens;

    QString getTableName() const override { return QStringLiteral("config_catalogo_horario_atendimento"); }
    void create(Batch& batch) const override;
    // The list belongs to the parent, so the reference must not outlive it.
    QList<CatalogoHorarioAtendimentoDto>& getItens(ConfiguracaoCatalogoDto& parent) const override;
    CatalogoHorarioAtendimentoDto fromMap(const SqlRow& row) const override;
    // The configuration's read takes its periods through the statement's cursor, by position.
    CatalogoHorarioAtendimentoDto fromCursor(const SqlRowCursor& row) const override;
    // Writes a missing time as null, which fromMap and fromCursor read back as unset.
    ColumnMap toMap(const CatalogoHorarioAtendimentoDto& record) const override;
    void validate(const CatalogoHorarioAtendimentoDto& record, bool validacaoTolerante) const override;
};
