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
// Refuses, with its own message, a document of a company in a state that asks for the CSRT (PR)
// when the installation has none for the document's environment.
void verificarCsrt(const std::optional<ResponsavelTecnico>& responsavel, const QString& uf, EnumAmbiente ambiente);
// The technical-responsible group of a document of a company in `uf` (capitals), after the check
// above: the contact, and the CSRT's id and hash over the access key only where the state asks
// for them. None without settings.
std::optional<InfRespTec> infRespTec(const std::optional<ResponsavelTecnico>& responsavel, const QString& uf,
                                     EnumAmbiente ambiente, const QString& chaveAcesso);
}  // namespace ResponsavelTecnicoSettings
