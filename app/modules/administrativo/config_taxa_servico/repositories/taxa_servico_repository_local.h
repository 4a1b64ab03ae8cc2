#pragma once

#include <QList>

#include "app/modules/administrativo/config_taxa_servico/dtos/taxa_servico_dto.h"
#include "app/shared/repositories/single_table_repository_local.h"

// What a new table service reads of the configured service fees.
class ITaxaServicoRepositoryLocal {
public:
    virtual ~ITaxaServicoRepositoryLocal() = default;
    // The fees the options select, by name.
    virtual QList<TaxaServicoDto> getAll(ReadOptions<TaxaServicoDto> options = {}) const = 0;
};

// The configured service fees (service charge, cover, tip, fixed extra). Every read comes in
// ascending name order. A deleted fee keeps its row, so the sales' fee lines keep their link.
class TaxaServicoRepositoryLocal : public SingleTableRepositoryLocal<TaxaServicoDto>, public ITaxaServicoRepositoryLocal {
public:
    QString getTableName() const override { return QStringLiteral("taxa_servico"); }
    void create(Batch& batch) const override;

    // Fails with "Tipo de taxa de serviço inválida" on a type no fee has.
    TaxaServicoDto fromMap(const SqlRow& row) const override;
    ColumnMap toMap(const TaxaServicoDto& record) const override;
    // A name that is not blank, then a value above zero.
    void validate(const TaxaServicoDto& record, bool validacaoTolerante = false) const override;

    // By name, whatever order the caller asks for.
    QList<TaxaServicoDto> getFull(const ReadOptions<TaxaServicoDto>& options = {}) const override;
    QList<TaxaServicoDto> getAll(ReadOptions<TaxaServicoDto> options = {}) const override {
        return SingleTableRepositoryLocal::getAll(std::move(options));
    }
    // The fee of that name, deleted ones included (the first by name order), or none.
    std::optional<TaxaServicoDto> getByDescription(const QString& description) const;
};
