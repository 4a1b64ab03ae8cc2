#pragma once

#include "app/modules/integracoes/delivery/submodules/ifood/configuracao/dtos/configuracao_ifood_dto.h"
#include "app/shared/repositories/base_config_repository_local.h"

class IConfiguracaoIFoodRepositoryLocal : public BaseConfigRepositoryLocal<ConfiguracaoIFoodDto> {};

// access_token and refresh_token are credentials of the merchant API: they are stored
// encrypted (with the installation's secret key, a deployment setting) and are among the
// columns the audit trail leaves out.
class ConfiguracaoIFoodRepositoryLocal : public IConfiguracaoIFoodRepositoryLocal {
public:
    QString getTableName() const override { return QStringLiteral("config_ifood"); }
    void create(Batch& batch) const override;
    // A token an older database holds in plain text is read as it is, and is stored
    // protected at its next write.
    ConfiguracaoIFoodDto fromMap(const SqlRow& row) const override;
    ColumnMap toMap(const ConfiguracaoIFoodDto& record) const override;
    void validate(const ConfiguracaoIFoodDto& record, bool validacaoTolerante) const override;

    // What a token column holds for a token, and the token a column's value stands for.
    static QString protegerToken(const QString& token);
    static QString lerToken(const QString& stored);
};
