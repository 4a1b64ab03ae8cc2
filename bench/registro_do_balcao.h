#pragma once

#include "app/modules/administrativo/catalogo_online/dtos/configuracao_catalogo_dto.h"

// The record the counter commits in the benchmarks that time its commits beside other work: a
// settings row saved through its service, as small as a commit gets.
inline ConfiguracaoCatalogoDto registroDoBalcao() {
    ConfiguracaoCatalogoDto config;
    config.base = BaseDtoFields();
    config.subdominio = QStringLiteral("padaria");
    config.corPrimariaLightMode = QStringLiteral("ff112233");
    config.corPrimariaDarkMode = QStringLiteral("ff000000");
    return config;
}
