#pragma once

#include "app/modules/administrativo/dispositivo_cliente/dtos/dispositivo_cliente_dto.h"
#include "app/shared/repositories/single_table_repository_local.h"

// The company's devices as the centralised base lists them.
class DispositivoClienteRepositoryLocal : public SingleTableRepositoryLocal<DispositivoClienteDto> {
public:
    QString getTableName() const override { return QStringLiteral("dispositivo_cliente"); }
    // Adds the table `dispositivo_cliente` to a new database's batch.
    void create(Batch& batch) const override;
    // Names written before codes had two digits ("Dispositivo 7") read as "Dispositivo 07".
    DispositivoClienteDto fromMap(const SqlRow& row) const override;
    ColumnMap toMap(const DispositivoClienteDto& record) const override;
    // Always by name, whatever order the caller asks for.
    QList<DispositivoClienteDto> getFull(const ReadOptions<DispositivoClienteDto>& options = {}) const override;

    std::optional<DispositivoClienteDto> getByIdDispositivo(const QString& idDispositivo) const;
    // The live devices issuing NFC-e with this series, in the table's order.
    QList<DispositivoClienteDto> getBySerieNfce(qint64 serie) const;
    // The NFC-e series of the devices other than `idDispositivo` that have one, deleted
    // devices included: a series once issued by another device is never taken again.
    QList<qint64> getSeriesNfceUtilizadas(const QString& idDispositivo) const;
};
