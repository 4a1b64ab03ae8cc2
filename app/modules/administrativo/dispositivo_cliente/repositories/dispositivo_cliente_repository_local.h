#pragma once

#include "app/modules/administrativo/dispositivo_cliente/dtos/dispositivo_cliente_dto.h"
#include "app/shared/repositories/single_table_repository_local.h"

// The company's devices as the centralised base lists them.
class DispositivoClienteRepositoryLocal : public SingleTableRepositoryLocal<DispositivoClienteDto> {
public:
    QString getTableName() const override { return QStringLiteral("dispositivo_cliente"); }
    // Adds the table `dispositivo_cliente` to a new database's batch.
    void create(Batch& batch) const override;
    DispositivoClienteDto fromMap(const SqlRow& row) const override;
    ColumnMap toMap(const DispositivoClienteDto& record) const override;

    std::optional<DispositivoClienteDto> getByIdDispositivo(const QString& idDispositivo) const;
    // The live devices issuing NFC-e with this series, in the table's order.
    QList<DispositivoClienteDto> getBySerieNfce(qint64 serie) const;
    // The NFC-e series of the live devices other than `idDispositivo` that have one.
    QList<qint64> getSeriesNfceUtilizadas(const QString& idDispositivo) const;
};
