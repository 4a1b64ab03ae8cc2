#pragma once

#include <memory>

#include "app/modules/administrativo/catalogo_online/repositories/configuracao_catalogo_horario_atendimento_repository_local.h"
#include "app/shared/repositories/parent_table_repository_local.h"

// The catalogue configuration with its opening hours; both are written in one transaction.
class ConfiguracaoCatalogoRepositoryLocal : public ParentTableRepositoryLocal<ConfiguracaoCatalogoDto> {
public:
    ConfiguracaoCatalogoRepositoryLocal();

    QString getTableName() const override { return QStringLiteral("config_catalogo"); }
    // Adds config_catalogo and then config_catalogo_horario_atendimento.
    void create(Batch& batch) const override;
    // The configurations with their opening hours, sorted by opening time.
    QList<ConfiguracaoCatalogoDto> getFull(const ReadOptions<ConfiguracaoCatalogoDto>& options = {}) const override;
    std::optional<ConfiguracaoCatalogoDto> get() const;
    ConfiguracaoCatalogoDto fromMap(const SqlRow& row) const override;
    ColumnMap toMap(const ConfiguracaoCatalogoDto& record) const override;
    void validate(const ConfiguracaoCatalogoDto& record, bool validacaoTolerante) const override;
    // Turns the catalogue and the digital menu off in the live row.
    void desativarCatalogoEMenuDigital() const;

private:
    explicit ConfiguracaoCatalogoRepositoryLocal(
        std::shared_ptr<ConfiguracaoCatalogoHorarioAtendimentoRepositoryLocal> horarios);

    std::shared_ptr<ConfiguracaoCatalogoHorarioAtendimentoRepositoryLocal> horarios_;
};
