#pragma once

#include "app/modules/busca_preco/dtos/busca_preco_config_dto.h"
#include "app/shared/repositories/base_config_repository_local.h"

// The price-check settings: at most one live row. The password is kept encrypted with the
// companion apps' cipher.
class BuscaPrecoConfigRepository : public BaseConfigRepositoryLocal<BuscaPrecoConfigDto> {
public:
    QString getTableName() const override { return QStringLiteral("busca_preco_config"); }
    void create(Batch& batch) const override;
    // A stored password that does not decrypt fails the read.
    BuscaPrecoConfigDto fromMap(const SqlRow& row) const override;
    ColumnMap toMap(const BuscaPrecoConfigDto& record) const override;
};
