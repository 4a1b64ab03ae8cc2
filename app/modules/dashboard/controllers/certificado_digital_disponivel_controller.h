#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "app/modules/administrativo/dados_empresa/dtos/dados_empresa_dto.h"
#include "app/modules/administrativo/nfe_config/dtos/certificado_digital_api_contract.h"
#include "app/modules/administrativo/nfe_config/dtos/certificado_digital_api_latest_contract.h"
#include "app/modules/administrativo/nfe_config/dtos/nfe_config_dto.h"

class NfeConfigService;

// Brings the newest copy of the company's certificate kept in the maker's cloud into the
// fiscal configuration. Blocking (database and network): run off the interface thread.
class CertificadoDigitalDisponivelController {
public:
    // What the update reads and where it writes; `deServicos` binds the application's own.
    struct Fontes {
        std::function<std::optional<DadosEmpresaDto>()> dadosEmpresa;
        std::function<std::optional<NfeConfigDto>()> nfeConfig;
        std::function<std::optional<CertificadoDigitalApiLatestContract>(const DadosEmpresaDto&)> latest;
        std::function<std::optional<CertificadoDigitalApiContract>(const DadosEmpresaDto&, int id)> copia;
        std::function<void(const NfeConfigDto&)> salvar;
    };

    explicit CertificadoDigitalDisponivelController(Fontes fontes) : fontes_(std::move(fontes)) {}
    static Fontes deServicos(std::function<std::optional<DadosEmpresaDto>()> dadosEmpresa,
                             std::shared_ptr<NfeConfigService> nfeConfig);

    // Nothing changes without a company, a configuration emitting NFC-e, a copy in the cloud or
    // a copy other than the one in use. A blank CSC of the copy keeps the configuration's CSC,
    // and a copy without a CSC id keeps its id. Failures pass on, before anything is saved.
    void atualizarCertificadoDigitalFromApi();

private:
    Fontes fontes_;
};
