/*
 * Passes writes of authentication log entries to BaseService and filtered queries to the injected
 * repository, behind an interface that callers can hold instead of the class.
 */
#pragma once

#include <memory>

#include "app/modules/administrativo/operadores/submodules/log_autenticacao/repositories/log_autenticacao_repository_local.h"
#include "app/shared/services/base_service.h"

class ILogAutenticacaoService {
public:
    virtual ~ILogAutenticacaoService() = default;
    virtual LogAutenticacaoDto saveOrUpdate(const LogAutenticacaoDto& log) = 0;
    virtual QList<RegistroAutenticacaoDto> getRegistros(const FiltroRegistrosAutenticacao& filtro) const = 0;
};

// The authorisation log. Its rows reach the cloud through the sync triggers, so nothing is
// written through.
class LogAutenticacaoService : public ILogAutenticacaoService,
                               public BaseService<LogAutenticacaoDto, ILogAutenticacaoRepositoryLocal> {
public:
    explicit LogAutenticacaoService(std::shared_ptr<ILogAutenticacaoRepositoryLocal> repository)
        : BaseService(std::move(repository)) {}

    // The call names BaseService because this override hides the inherited method; without the
    // qualifier it would call itself endlessly.
    LogAutenticacaoDto saveOrUpdate(const LogAutenticacaoDto& log) override { return BaseService::saveOrUpdate(log); }
    // The filter goes on unchanged, so choosing the rows is left entirely to the repository.
    QList<RegistroAutenticacaoDto> getRegistros(const FiltroRegistrosAutenticacao& filtro) const override {
        return repository().getRegistos(filtro);
    }
};
