#pragma once

#include <optional>

#include "app/modules/ordem_pagamento/dtos/ordem_pagamento_config_pos_dto.h"
#include "app/shared/repositories/single_table_repository_local.h"

// The POS terminals linked for payment orders; soft-deleted on unlink. Reads skip unlinked
// rows and keep the order the links were stored in.
class OrdemPagamentoConfigPosRepositoryLocal : public SingleTableRepositoryLocal<OrdemPagamentoConfigPosDto> {
public:
    QString getTableName() const override { return QStringLiteral("config_ordem_pagamento_pos"); }
    void create(Batch& batch) const override;

    OrdemPagamentoConfigPosDto fromMap(const SqlRow& row) const override;
    ColumnMap toMap(const OrdemPagamentoConfigPosDto& record) const override;
    // A blank name or serial is refused ("Informe o nome do POS.", "Informe o serial do POS.").
    void validate(const OrdemPagamentoConfigPosDto& record, bool validacaoTolerante) const override;
    QList<OrdemPagamentoConfigPosDto> getFull(const ReadOptions<OrdemPagamentoConfigPosDto>& options = {}) const override;

    // The live link of the POS with this serial; none when it is not linked.
    std::optional<OrdemPagamentoConfigPosDto> getBySerial(const QString& serial) const;
    // Whether the POS with this number is linked now.
    bool existsByIdPos(int idPos) const;
};
