/*
 * Binds the authorisation log to the basic sync service, not to RecordSincService as groups and
 * institutions are, and so offers no record interface for other services to save through.
 */
#pragma once

#include "app/modules/administrativo/operadores/submodules/log_autenticacao/repositories/log_autenticacao_repository_local.h"
#include "app/modules/administrativo/sincronizacao/services/base_sinc_service.h"
#include "app/modules/administrativo/sincronizacao/submodules/log_autenticacao/contracts/log_autenticacao_contract.h"

// The authorisation log reaches the cloud through its queue only, never written through.
class LogAutenticacaoSincService
    : public BaseSincService<LogAutenticacaoDto, LogAutenticacaoContract, LogAutenticacaoRepositoryLocal> {
public:
    using BaseSincService::BaseSincService;

    // Begins with a capital, unlike "grupos" or "mesaConfig"; keep the spelling.
    QString endPoint() const override { return QStringLiteral("LogAutenticacao"); }
    QString getDescricaoEntidade() const override { return QStringLiteral("logs de autenticações"); }
};
