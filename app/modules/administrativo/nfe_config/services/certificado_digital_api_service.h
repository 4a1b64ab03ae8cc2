#pragma once

#include <optional>

#include "app/modules/administrativo/dados_empresa/dtos/dados_empresa_dto.h"
#include "app/modules/administrativo/nfe_config/dtos/certificado_digital_api_contract.h"
#include "app/modules/administrativo/nfe_config/dtos/certificado_digital_api_latest_contract.h"

// The copies of the company's certificate kept by the maker's API. Blocking network calls:
// run off the user-interface thread. Failures of the API propagate.
class CertificadoDigitalApiService {
public:
    static CertificadoDigitalApiService of(DadosEmpresaDto dadosEmpresa) { return CertificadoDigitalApiService(std::move(dadosEmpresa)); }

    // None when the API keeps no copy.
    std::optional<CertificadoDigitalApiLatestContract> latest() const;
    std::optional<CertificadoDigitalApiContract> get(int id) const;

private:
    explicit CertificadoDigitalApiService(DadosEmpresaDto dadosEmpresa) : dadosEmpresa_(std::move(dadosEmpresa)) {}
    nlohmann::ordered_json body() const;

    DadosEmpresaDto dadosEmpresa_;
};
