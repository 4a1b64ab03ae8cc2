#pragma once

#include "app/modules/configuracoes/submodules/ponto_impressao_config/dtos/ponto_impressao_config_dto.h"
#include "app/shared/repositories/single_table_repository_local.h"

class IPontoImpressaoConfigRepository : public SingleTableRepositoryLocal<PontoImpressaoConfigDto> {
public:
    // The live points whose printing is on, in the table's order.
    virtual QList<PontoImpressaoConfigDto> getAllPontosImpressaoComImpressaoHabilitada() const = 0;
    virtual bool temPontoImpressaoConfigurado() const = 0;
    // Clears the point's kitchen display link id and marks the row changed now.
    virtual void desvincularMonitorKds(const QString& idPonto) const = 0;
    // Binds each product (by id) to its point (none: no point) and marks it changed now, in
    // `txn`: only that column moves, one UPDATE per destination point instead of a whole
    // product write each.
    virtual void vincularProdutos(const QList<std::pair<QString, QString>>& produtoPonto, DatabaseExecutor& txn) const = 0;
};

// The print points: network printers of production areas that receive order items.
class PontoImpressaoConfigRepositoryLocal : public IPontoImpressaoConfigRepository {
public:
    QString getTableName() const override { return QStringLiteral("config_ponto_impressao"); }
    void create(Batch& batch) const override;
    void createTrigger(Batch& batch) const override;
    PontoImpressaoConfigDto fromMap(const SqlRow& row) const override;
    ColumnMap toMap(const PontoImpressaoConfigDto& record) const override;

    QList<PontoImpressaoConfigDto> getAllPontosImpressaoComImpressaoHabilitada() const override;
    bool temPontoImpressaoConfigurado() const override;
    void desvincularMonitorKds(const QString& idPonto) const override;
    void vincularProdutos(const QList<std::pair<QString, QString>>& produtoPonto, DatabaseExecutor& txn) const override;
};
