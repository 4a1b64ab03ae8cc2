#pragma once

#include "pkg_nota_fiscal_eletronica/src/nfe_builder/env_nfe/nfe/inf_nfe/inf_resp_tec/inf_resp_tec.h"

// A made-up technical responsible, as a test installation is deployed with.
inline InfRespTec::Responsavel responsavelTecnicoDeTeste() {
    return {QStringLiteral("11222333000181"), QStringLiteral("Suporte Tecnico"), QStringLiteral("suporte@sistema-pdv.com.br"),
            QStringLiteral("4130000000")};
}

// Its group without CSRT.
inline InfRespTec infRespTecDeTeste() { return InfRespTec(responsavelTecnicoDeTeste(), QString(), QString()); }
