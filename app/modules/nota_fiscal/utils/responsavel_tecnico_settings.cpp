/*
 * Reads the technical responsible from environment variables and turns it into the document's
 * group. The result of ler() is passed to verificarCsrt(), which can refuse early, and to
 * infRespTec(), which repeats that check before building anything.
 */
#include "app/modules/nota_fiscal/utils/responsavel_tecnico_settings.h"

#include <QtGlobal>

#include "pkg_utils/exceptions/app_exception.h"
#include "pkg_utils/utils/deployment_settings.h"

namespace {
// The match is exact, hence the capitals asked of callers.
bool exigeCsrt(const QString& uf) { return uf == QLatin1String("PR"); }
}  // namespace

// An empty CSRT or an id other than these two gives no environment, which verificarCsrt() treats
// as not configured.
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
    // Values are already trimmed here, so a setting holding only spaces counts as missing. The
    // CSRT is read afterwards and may stay empty, since only some states need it.
    if (r.responsavel.CNPJ.isEmpty() || r.responsavel.xContato.isEmpty() || r.responsavel.email.isEmpty() ||
        r.responsavel.fone.isEmpty())
        return std::nullopt;
    r.idCsrt = texto(DeploymentSettings::kCsrtId);
    r.csrt = texto(DeploymentSettings::kCsrtHash);
    return r;
}

void ResponsavelTecnicoSettings::verificarCsrt(const std::optional<ResponsavelTecnico>& responsavel, const QString& uf,
                                               EnumAmbiente ambiente) {
    // An empty optional differs from any environment, so one comparison covers both a missing CSRT
    // and the wrong one: id "01" is refused for a production document.
    if (exigeCsrt(uf) && (!responsavel || responsavel->ambienteCsrt() != ambiente))
        throw AppException(QStringLiteral("A nota fiscal do Paraná exige o código de segurança do responsável técnico "
                                          "(CSRT), que não está configurado nesta instalação. Entre em contato com o "
                                          "suporte."));
}

std::optional<InfRespTec> ResponsavelTecnicoSettings::infRespTec(const std::optional<ResponsavelTecnico>& responsavel,
                                                                 const QString& uf, EnumAmbiente ambiente,
                                                                 const QString& chaveAcesso) {
    verificarCsrt(responsavel, uf, ambiente);
    if (!responsavel) return std::nullopt;
    if (!exigeCsrt(uf)) return InfRespTec(responsavel->responsavel, QString(), QString());
    // Reached only where the CSRT is required, so the check above has already ensured that it is
    // present and belongs to `ambiente`.
    return InfRespTec(responsavel->responsavel, InfRespTec::calculaHashCSRT(responsavel->csrt, chaveAcesso), responsavel->idCsrt);
}
