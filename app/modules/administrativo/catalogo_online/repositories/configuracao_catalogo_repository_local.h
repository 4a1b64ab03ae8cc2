#pragma once

#include <memory>

#include "app/modules/administrativo/catalogo_online/dtos/configuracao_catalogo_formas_pagamento_dto.h"
#include "app/modules/administrativo/catalogo_online/repositories/configuracao_catalogo_horario_atendimento_repository_local.h"
#include "app/shared/repositories/parent_table_repository_local.h"

// The catalogue configuration with its opening hours; both are written in one transaction.
class ConfiguracaoCatalogoRepositoryLocal : public ParentTableRepositoryLocal<ConfiguracaoCatalogoDto> {
public:
    ConfiguracaoCatalogoRepositoryLocal();

    QString getTableName() const override { return QStringLiteral("config_catalogo"); }
    // Adds config_catalogo and then config_catalogo_horario_atendimento.
    void create(Batch& batch) const override;
    // The configurations, then each one's opening hours (sorted by opening time); each row's
    // images are read straight into their arrays while the statement stands on the row.
    QList<ConfiguracaoCatalogoDto> getFull(const ReadOptions<ConfiguracaoCatalogoDto>& options = {}) const override;
    std::optional<ConfiguracaoCatalogoDto> get() const;
    // One row, read by its columns' names; the images when the row carries them.
    ConfiguracaoCatalogoDto fromMap(const SqlRow& row) const override;
    ConfiguracaoCatalogoDto fromCursor(const SqlRowCursor& row) const override;
    ColumnMap toMap(const ConfiguracaoCatalogoDto& record) const override;
    // Both channels off, anything goes (a switched-off configuration may be incomplete);
    // otherwise a sub-domain, both colours and one delivery option at least.
    void validate(const ConfiguracaoCatalogoDto& record, bool validacaoTolerante) const override;
    // How the online channels can be paid as the live settings stand: the catalogue's own list
    // only while the catalogue is on, PIX while the static key is offered to it, the digital
    // account's list while the account is on. One statement; `txn` when given.
    ConfiguracaoCatalogoFormasPagamentoDto getConfigCatalogoFormasPagamento(DatabaseExecutor* txn = nullptr) const;

private:
    explicit ConfiguracaoCatalogoRepositoryLocal(
        std::shared_ptr<ConfiguracaoCatalogoHorarioAtendimentoRepositoryLocal> horarios);

    std::shared_ptr<ConfiguracaoCatalogoHorarioAtendimentoRepositoryLocal> horarios_;
};
