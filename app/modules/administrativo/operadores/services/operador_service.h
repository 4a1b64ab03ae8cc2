#pragma once

#include <memory>

#include "app/modules/administrativo/operadores/repositories/operador_repository_local.h"

class IOperadorService {
public:
    virtual ~IOperadorService() = default;
    // The operators not deleted, in name order.
    virtual QList<OperadorDto> getAll() const = 0;
};

class OperadorService : public IOperadorService {
public:
    explicit OperadorService(std::shared_ptr<IOperadorRepositoryLocal> repository)
        : repository_(std::move(repository)) {}

    QList<OperadorDto> getAll() const override { return repository_->getAll(); }

private:
    std::shared_ptr<IOperadorRepositoryLocal> repository_;
};
