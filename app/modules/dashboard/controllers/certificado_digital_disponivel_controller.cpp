/*
 * Compares the identifier of the cloud's latest certificate with the one in the configuration, and
 * fetches the full copy and saves only when they differ. Each step may end the update before the
 * next one runs. All of them go through the functions in Fontes, which deServicos binds to the
 * services and a caller may replace one by one.
 */
#include "app/modules/dashboard/controllers/certificado_digital_disponivel_controller.h"

#include "app/modules/administrativo/nfe_config/services/certificado_digital_api_service.h"
#include "app/modules/administrativo/nfe_config/services/nfe_config_service.h"

CertificadoDigitalDisponivelController::Fontes CertificadoDigitalDisponivelController::deServicos(
    std::function<std::optional<DadosEmpresaDto>()> dadosEmpresa, std::shared_ptr<NfeConfigService> nfeConfig) {
    Fontes f;
    f.dadosEmpresa = std::move(dadosEmpresa);
    // Without a service there is no configuration, which ends the update before the network is
    // used.
    f.nfeConfig = [nfeConfig]() -> std::optional<NfeConfigDto> { return nfeConfig ? nfeConfig->get() : std::nullopt; };
    f.latest = [](const DadosEmpresaDto& empresa) { return CertificadoDigitalApiService::of(empresa).latest(); };
    f.copia = [](const DadosEmpresaDto& empresa, int id) { return CertificadoDigitalApiService::of(empresa).get(id); };
    f.salvar = [nfeConfig](const NfeConfigDto& record) {
        if (nfeConfig) nfeConfig->saveOrUpdate(record);
    };
    return f;
}

void CertificadoDigitalDisponivelController::atualizarCertificadoDigitalFromApi() {
    const std::optional<DadosEmpresaDto> empresa = fontes_.dadosEmpresa();
    std::optional<NfeConfigDto> config = fontes_.nfeConfig();
    if (!empresa || !config || !config->nfcHabilitada.value_or(false)) return;
    const std::optional<CertificadoDigitalApiLatestContract> latest = fontes_.latest(*empresa);
    if (!latest || latest->uuid == config->uuidCertificadoDigital) return;
    const std::optional<CertificadoDigitalApiContract> copia = fontes_.copia(*empresa, latest->id);
    if (!copia) return;
    if (copia->idCsc) config->idCsc = copia->idCsc;
    // Trimming only decides whether the CSC is blank; the value is stored as received.
    if (copia->csc && !copia->csc->trimmed().isEmpty()) config->csc = *copia->csc;
    // Taken from the copy fetched rather than from latest, so the identifier the next run compares
    // belongs to the certificate stored beside it.
    config->uuidCertificadoDigital = copia->uuid;
    config->certificadoDigital = CertificadoDigitalDto{copia->senha, copia->vencimento, copia->nome, copia->certificadoDigital};
    fontes_.salvar(*config);
}
