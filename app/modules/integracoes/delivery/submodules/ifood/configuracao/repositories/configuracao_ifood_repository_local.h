#pragma once

#include "app/modules/integracoes/delivery/submodules/ifood/configuracao/dtos/configuracao_ifood_dto.h"
#include "app/shared/repositories/base_config_repository_local.h"

class IConfiguracaoIFoodRepositoryLocal : public BaseConfigRepositoryLocal<ConfiguracaoIFoodDto> {
public:
    // Writes only the given columns of the record's row, as `toMap` gives them, and its new
    // last-change time. The names are this table's own, never outside text.
    virtual void updateColumns(ConfiguracaoIFoodDto& record, const QStringList& columns) const = 0;
};

// access_token and refresh_token are credentials of the merchant API: they are stored sealed
// with this installation's own key, so a copy of the database is worth nothing elsewhere, and
// are among the columns the audit trail leaves out.
class ConfiguracaoIFoodRepositoryLocal : public IConfiguracaoIFoodRepositoryLocal {
public:
    QString getTableName() const override { return QStringLiteral("config_ifood"); }
    void create(Batch& batch) const override;
    // A token an older database holds in plain text or under the shared secret key is read,
    // and is stored sealed at its next write; one sealed by another installation reads as none.
    ConfiguracaoIFoodDto fromMap(const SqlRow& row) const override;
    ColumnMap toMap(const ConfiguracaoIFoodDto& record) const override;
    void validate(const ConfiguracaoIFoodDto& record, bool validacaoTolerante) const override;

    void updateColumns(ConfiguracaoIFoodDto& record, const QStringList& columns) const override;

    // What a token column holds for a token, and the token a column's value stands for.
    static QString protegerToken(const QString& token);
    static QString lerToken(const QString& stored);
};
