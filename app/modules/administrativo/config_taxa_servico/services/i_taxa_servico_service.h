#pragma once

#include <QList>
#include <optional>

#include "app/modules/administrativo/config_taxa_servico/dtos/taxa_servico_dto.h"

class DatabaseExecutor;

// The configured service fees.
class ITaxaServicoService {
public:
    virtual ~ITaxaServicoService() = default;
    // Every live fee, by name.
    virtual QList<TaxaServicoDto> getAll() const = 0;
    // Inserts a new fee or updates a stored one; answers it as stored.
    virtual TaxaServicoDto saveOrUpdate(const TaxaServicoDto& taxa) = 0;
    virtual TaxaServicoDto saveOrUpdateInTransaction(const TaxaServicoDto& taxa, DatabaseExecutor& txn) = 0;
    // The soft delete.
    virtual void deleteRecord(const TaxaServicoDto& taxa, DatabaseExecutor* txn = nullptr) = 0;
    virtual std::optional<TaxaServicoDto> getByDescription(const QString& description) const = 0;
};
