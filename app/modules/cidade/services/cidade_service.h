#pragma once

#include <memory>

#include "app/modules/cidade/repositories/cidade_repository_local.h"
#include "app/shared/components/address/i_cidade_service.h"

// The cities of the local table: the lookups by IBGE code and by name and state, and all of
// them for the city list.
class CidadeService : public ICidadeService {
public:
    explicit CidadeService(std::shared_ptr<ICidadeRepositoryLocal> repository) : repository_(std::move(repository)) {}

    QList<CidadeDto> getContainsCodigoCidade(int codigo) override { return repository_->getContainsCodigoCidade(codigo); }
    QList<CidadeDto> getByFilters(const QString& cidade, const QString& uf) override {
        return repository_->getByFilters(cidade, uf);
    }
    std::optional<CidadeDto> getById(const QString& id) override {
        if (id.isEmpty()) return std::nullopt;
        return repository_->getById(id);
    }
    // Every live city, in table order.
    QList<CidadeDto> getAll() const { return repository_->getAll(); }

private:
    std::shared_ptr<ICidadeRepositoryLocal> repository_;
};
