#include "app/modules/nota_fiscal/utils/responsavel_tecnico_settings.h"

#include <QtGlobal>

#include "pkg_utils/utils/deployment_settings.h"

std::optional<EnumAmbiente> ResponsavelTecnico::ambienteCsrt() const {
    if (csrt.isEmpty()) return std::nullopt;
    if (idCsrt == QLatin1String("01")) return EnumAmbiente::homologacao;
    if (idCsrt == QLatin1String("02")) return EnumAmbiente::producao;
    return std::nullopt;
}

std::optional<ResponsavelTecnico> ResponsavelTecnicoSettings::ler() {
    const auto texto = [](const char* nome) { return qEnvironmentVariable(nome).trimmed(); };
    ResponsavelTecnico r;
    r.responsavel = {texto(DeploymentSettings::kRespTecCnpj), texto(DeploymentSettings::kRespTecContato),
                     texto(DeploymentSettings::kRespTecEmail), texto(DeploymentSettings::kRespTecFone)};
    if (r.responsavel.CNPJ.isEmpty() || r.responsavel.xContato.isEmpty() || r.responsavel.email.isEmpty() ||
        r.responsavel.fone.isEmpty())
        return std::nullopt;
    r.idCsrt = texto(DeploymentSettings::kCsrtId);
    r.csrt = texto(DeploymentSettings::kCsrtHash);
    return r;
}
