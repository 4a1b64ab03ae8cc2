#pragma once

#include <QList>

#include "app/modules/integracoes/delivery/submodules/taxa_delivery/dtos/taxa_delivery_dto.h"
#include "app/shared/repositories/single_table_repository_local.h"

class TaxaDeliveryRepositoryLocal : public SingleTableRepositoryLocal<TaxaDeliveryDto> {
public:
    QString getTableName() const override { return QStringLiteral("taxa_delivery"); }
    // Adds the table `taxa_delivery` to a new database's batch.
    void create(Batch& batch) const override;
    TaxaDeliveryDto fromMap(const SqlRow& row) const override;
    ColumnMap toMap(const TaxaDeliveryDto& record) const override;
    // A fee needs a name that is not blank, and a value of 0 or more.
    void validate(const TaxaDeliveryDto& record, bool validacaoTolerante = false) const override;

    // The live configured fees, by name.
    static QList<TaxaDeliveryDto> getAtivas(DatabaseExecutor& db);
};
