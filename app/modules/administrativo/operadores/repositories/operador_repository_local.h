#pragma once

#include <QList>
#include <memory>

#include "app/modules/administrativo/operadores/dtos/operador_dto.h"
#include "app/shared/sqflite/batch.h"

class IOperadorRepositoryLocal {
public:
    virtual ~IOperadorRepositoryLocal() = default;
    // The operators not deleted, in name order.
    virtual QList<OperadorDto> getAll() const = 0;
};

class OperadorRepositoryLocal : public IOperadorRepositoryLocal {
public:
    OperadorRepositoryLocal();
    ~OperadorRepositoryLocal() override;

    // Adds the table `operador` to a new database's batch.
    static void create(Batch& batch);
    static void createTrigger(Batch& batch);

    QList<OperadorDto> getAll() const override;

private:
    class Tabela;
    std::unique_ptr<Tabela> tabela_;
};
