/*
 * Plugs the marketplace settings into the generic polling sync: the template arguments tie the
 * record to its contract, local repository and interface, and the overrides supply the end point
 * and the wording for the entity. The one further method fetches a copy on demand through the
 * inherited getById.
 */
#pragma once

#include "app/modules/administrativo/sincronizacao/services/config_polling_sinc_service.h"
#include "app/modules/administrativo/sincronizacao/submodules/config_ifood/contracts/configuracao_ifood_contract.h"
#include "app/modules/administrativo/sincronizacao/submodules/config_ifood/services/i_configuracao_ifood_sinc_service.h"
#include "app/modules/integracoes/delivery/submodules/ifood/configuracao/repositories/configuracao_ifood_repository_local.h"

// The marketplace settings' sync; a downloaded record moves the order-event poller to the
// device it names.
class ConfiguracaoIFoodSincService
    : public ConfigPollingSincService<ConfiguracaoIFoodDto, ConfiguracaoIFoodContract, ConfiguracaoIFoodRepositoryLocal,
                                      IConfiguracaoIFoodSincService> {
public:
    using ConfigPollingSincService::ConfigPollingSincService;

    QString endPoint() const override { return QStringLiteral("ConfiguracoesIFood"); }
    QString getDescricaoEntidade() const override { return QStringLiteral("configurações do IFood"); }
    ConfiguracaoIFoodDto configuracaoNaNuvem(const QString& idConfiguracao) override {
        const ConfiguracaoIFoodContract contract = getById(idConfiguracao);
        // The return type cannot say "none", so an answer without a record becomes an exception.
        if (!contract.record())
            throw AppException(QStringLiteral("A base centralizada não devolveu as configurações do iFood."));
        // Returned by value, so the settings outlive the local contract.
        return *contract.record();
    }
};
