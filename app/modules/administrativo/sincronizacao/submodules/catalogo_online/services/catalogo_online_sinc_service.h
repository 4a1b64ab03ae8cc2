#pragma once

#include "app/modules/administrativo/catalogo_online/repositories/configuracao_catalogo_repository_local.h"
#include "app/modules/administrativo/sincronizacao/services/config_polling_sinc_service.h"
#include "app/modules/administrativo/sincronizacao/submodules/catalogo_online/contracts/config_catalogo_contract.h"
#include "app/modules/administrativo/sincronizacao/submodules/catalogo_online/services/i_catalogo_online_sinc_service.h"

// The online catalogue settings' sync, opening hours included; a downloaded record moves the
// catalogue's order poller to the device it names.
class CatalogoOnlineSincService
    : public ConfigPollingSincService<ConfiguracaoCatalogoDto, ConfigCatalogoContract, ConfiguracaoCatalogoRepositoryLocal,
                                      ICatalogoOnlineSincService> {
public:
    using ConfigPollingSincService::ConfigPollingSincService;

    QString endPoint() const override { return QStringLiteral("ConfiguracoesCatalogo"); }
    QString getDescricaoEntidade() const override {
        return QStringLiteral("configurações do Catálogo Online e Menu Digital");
    }
};
