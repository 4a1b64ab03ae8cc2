#pragma once

#include <memory>

#include "app/modules/configuracoes/repositories/configuracoes_repository_local.h"

class IConfiguracoesService {
public:
    virtual ~IConfiguracoesService() = default;
    virtual ConfiguracoesResumoDto getResumo() = 0;
};

// What the settings menu reads of the features' own settings.
class ConfiguracoesService : public IConfiguracoesService {
public:
    explicit ConfiguracoesService(std::shared_ptr<IConfiguracoesRepositoryLocal> repository)
        : repository_(std::move(repository)) {}

    ConfiguracoesResumoDto getResumo() override { return repository_->getResumo(); }

private:
    std::shared_ptr<IConfiguracoesRepositoryLocal> repository_;
};
