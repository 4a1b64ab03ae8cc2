/*
 * Hands the report's filter to the shared repository and returns the rows untouched, so their
 * order and any failure reach the caller as the repository gives them.
 */
#pragma once

#include <memory>

#include "app/modules/relatorios/submodules/contas_receber/repositories/contas_receber_repository_local.h"

// The receivables report's query, passed through to the repository.
class ContasReceberService {
public:
    // The repository must not be null.
    explicit ContasReceberService(std::shared_ptr<ContasReceberRepositoryLocal> repository)
        : repository_(std::move(repository)) {}

    QList<ContasReceberDto> getContasReceber(const ContasReceberFiltroDto& filtro) const {
        return repository_->getContasReceber(filtro);
    }

private:
    std::shared_ptr<ContasReceberRepositoryLocal> repository_;
};
