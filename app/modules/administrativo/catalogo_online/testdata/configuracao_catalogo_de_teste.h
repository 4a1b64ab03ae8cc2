#pragma once

#include "app/modules/administrativo/catalogo_online/services/configuracao_catalogo_service.h"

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
