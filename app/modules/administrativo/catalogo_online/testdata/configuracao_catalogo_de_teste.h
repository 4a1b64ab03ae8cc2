#pragma once

#include <memory>

#include "app/modules/administrativo/catalogo_online/services/configuracao_catalogo_service.h"
#include "app/modules/administrativo/sincronizacao/submodules/catalogo_online/services/catalogo_online_sinc_service.h"
#include "app/shared/api/catalogo_online_api.h"

// Catalogue settings a save accepts (sub-domain and colours set), the catalogue and the digital
// menu as given and polled by `dispositivo`; the stored record's id when there is one.
inline ConfiguracaoCatalogoDto configuracaoCatalogoDeTeste(const ConfiguracaoCatalogoService& servico, bool catalogo,
                                                           bool menu, const QString& dispositivo) {
    ConfiguracaoCatalogoDto config;
    config.base = BaseDtoFields{QStringLiteral("cfg-1"), {}, {}, {}};
    if (const std::optional<ConfiguracaoCatalogoDto> atual = servico.get()) config.base = atual->base;
    config.habilitado = catalogo;
    config.menuDigitalHabilitado = menu;
    config.subdominio = QStringLiteral("mercadoexemplo");
    config.corPrimariaLightMode = QStringLiteral("ff112233");
    config.corPrimariaDarkMode = QStringLiteral("ff000000");
    config.idDispositivoPolling = dispositivo;
    return config;
}

// The service as a device whose centralised base is active builds it over `repositorio`: the
// record sent through its sync service (no poller behind it), the sub-domain checked and
// published through the catalogue platform's client, which sends the stored sub-domain, and
// `colaboradores` for the rest.
inline std::shared_ptr<ConfiguracaoCatalogoService> configuracaoCatalogoServiceDeTeste(
    const std::shared_ptr<ConfiguracaoCatalogoRepositoryLocal>& repositorio, ConfiguracaoCatalogoService::Colaboradores colaboradores) {
    colaboradores.api = std::make_shared<CatalogoOnlineApi>([repositorio] {
        const std::optional<ConfiguracaoCatalogoDto> c = repositorio->get();
        return c ? c->subdominio : QString();
    });
    return std::make_shared<ConfiguracaoCatalogoService>(
        repositorio,
        std::make_shared<CatalogoOnlineSincService>(std::make_shared<ConfiguracaoCatalogoRepositoryLocal>(),
                                                    [] { return static_cast<Polling*>(nullptr); }),
        std::move(colaboradores));
}
