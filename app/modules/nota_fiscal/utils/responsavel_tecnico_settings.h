#pragma once

#include <QString>
#include <optional>

#include "app/modules/nota_fiscal/enums/enum_ambiente.h"
#include "pkg_nota_fiscal_eletronica/src/nfe_builder/env_nfe/nfe/inf_nfe/inf_resp_tec/inf_resp_tec.h"

// The technical responsible an installation is deployed with and the CSRT the state issued to
// it. Never logged or shown.
struct ResponsavelTecnico {
    InfRespTec::Responsavel responsavel;
    // Empty when the installation has no CSRT.
    QString idCsrt;
    QString csrt;

    // The CSRT's environment: "01" homologation, "02" production.
    std::optional<EnumAmbiente> ambienteCsrt() const;
};

namespace ResponsavelTecnicoSettings {
// None unless all four contact settings are given.
std::optional<ResponsavelTecnico> ler();
}  // namespace ResponsavelTecnicoSettings
