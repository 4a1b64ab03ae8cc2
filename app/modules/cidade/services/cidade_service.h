#pragma once

#include <memory>

#include "app/modules/cidade/repositories/cidade_repository_local.h"
#include "app/modules/cidade/services/i_cidade_service.h"

// The cities of the local table: the lookups by IBGE code and by name and state.
class CidadeService : public ICidadeService {
public:
    explicit CidadeService(std::shared_ptr<ICidadeRepositoryLocal> repository) : repository_(std::move(repository)) {}

    QList<CidadeDto> getContainsCodigoCidade(int codigo) override { return repository_->getContainsCodigoCidade(codigo); }
    QList<CidadeDto> getByFilters(const QString& cidade, const QString& uf) override {
        return repository_->getByFilters(cidade, uf);
    }

private:
    std::shared_ptr<ICidadeRepositoryLocal> repository_;
};
