#pragma once

#include <memory>

#include "app/modules/cidade/repositories/cidade_repository_local.h"
#include "app/modules/cidade/services/i_cidade_service.h"

// The cities of the local table: the lookups by IBGE code and by name and state, and the
// search of the city list.
class CidadeService : public ICidadeService {
public:
    explicit CidadeService(std::shared_ptr<ICidadeRepositoryLocal> repository) : repository_(std::move(repository)) {}

    QList<CidadeDto> getContainsCodigoCidade(int codigo) override { return repository_->getContainsCodigoCidade(codigo); }
    QList<CidadeDto> getByFilters(const QString& cidade, const QString& uf) override {
        return repository_->getByFilters(cidade, uf);
    }
    // At most `limit` cities whose name (case and accents aside) or state abbreviation holds
    // the text; see ICidadeRepositoryLocal::getBySearchText.
    QList<CidadeDto> getBySearchText(const QString& text, int limit) const {
        return repository_->getBySearchText(text, limit);
    }

private:
    std::shared_ptr<ICidadeRepositoryLocal> repository_;
};
