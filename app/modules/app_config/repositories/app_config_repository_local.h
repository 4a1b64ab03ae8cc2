#pragma once

#include "app/modules/app_config/repositories/i_app_config_repository.h"

class AppConfigRepositoryLocal : public IAppConfigRepository {
public:
    QString getTableName() const override { return QStringLiteral("app_config"); }
    // The table and its first row (new serial, flags off, counter defaults).
    void create(Batch& batch) const override;
    AppConfigDto fromMap(const SqlRow& row) const override;
    ColumnMap toMap(const AppConfigDto& record) const override;
    void validate(const AppConfigDto& record, bool validacaoTolerante) const override;
    void saveExibirProdutosPDVEmGrid(bool exibir) const override;
    void saveTokenApi(const QString& token) const override;

    // The JSON array text of stored payment-method values, in list order.
    static QString formasPagamentoJson(const QList<EnumFormaPagamento>& formas);
};
