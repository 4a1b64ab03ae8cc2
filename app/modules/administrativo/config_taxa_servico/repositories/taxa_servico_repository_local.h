#pragma once

#include <QList>

#include "app/modules/administrativo/config_taxa_servico/dtos/taxa_servico_dto.h"

class Batch;

// What a new table service reads of the configured service fees.
class ITaxaServicoRepositoryLocal {
public:
    virtual ~ITaxaServicoRepositoryLocal() = default;
    // Every live fee, in the table's order.
    virtual QList<TaxaServicoDto> getAll() const = 0;
};

// The configured service fees (service charge, cover, tip, fixed extra).
class TaxaServicoRepositoryLocal : public ITaxaServicoRepositoryLocal {
public:
    static void create(Batch& batch);
    QList<TaxaServicoDto> getAll() const override;
};
