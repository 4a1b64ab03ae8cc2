#pragma once

#include "app/modules/entregador/dtos/entregador_config_dto.h"
#include "app/shared/repositories/single_table_repository_local.h"

class Batch;
class DatabaseExecutor;

// The delivery drivers (table `entregador`).
class EntregadorRepositoryLocal : public SingleTableRepositoryLocal<EntregadorConfigDto> {
public:
    // Adds the table `entregador` to a new database's batch (no instance needed).
    static void criarTabela(Batch& batch);
    // Some driver is registered and not deleted.
    static bool possuiEntregadorCadastrado(DatabaseExecutor& db);
    // The first live driver in table order; none without one.
    std::optional<EntregadorConfigDto> primeiroCadastrado() const;

    // Clears this link id on every driver row that holds it (the driver-app flag stays as it is).
    void desvincular(const QString& idVinculacao) const;

    QString getTableName() const override { return QStringLiteral("entregador"); }
    // "Informe o nome do entregador." for a blank name.
    void validate(const EntregadorConfigDto& record, bool validacaoTolerante) const override;
    void create(Batch& batch) const override { criarTabela(batch); }
    EntregadorConfigDto fromMap(const SqlRow& row) const override;
    ColumnMap toMap(const EntregadorConfigDto& record) const override;
};
