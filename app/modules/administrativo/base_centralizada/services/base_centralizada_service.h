#pragma once

#include <memory>

#include "app/modules/administrativo/base_centralizada/repositories/base_centralizada_repository_local.h"
#include "app/modules/administrativo/base_centralizada/services/i_base_centralizada_service.h"
#include "app/shared/services/base_config_service.h"

// Reads and stores this installation's centralised-base row. Activation, the initial load
// and the change of server environment build on it.
class BaseCentralizadaService : public BaseConfigService<BaseCentralizadaDto, IBaseCentralizadaRepository>,
                                public IBaseCentralizadaService {
public:
    using BaseConfigService::BaseConfigService;

    std::optional<BaseCentralizadaDto> get() const override { return BaseConfigService::get(); }
    BaseCentralizadaDto saveOrUpdate(const BaseCentralizadaDto& record) override {
        return BaseConfigService::saveOrUpdate(record);
    }

    EnumAmbienteServidorCloud consultaApiAmbienteServidorCloudNoPortal(
        const std::optional<DadosEmpresaDto>& dadosEmpresa) override;
    // The central server's client is not part of this build: the three calls below fail with
    // a message that says so, and the onboarding then goes on as for a company that is not
    // registered there.
    bool empresaCadastrada(const QString& cpfCnpj) override;
    BaseCentralizadaDto buscarCadastroNoCloud(const nlohmann::ordered_json& deviceInfo) override;
    void realizarSincronizacaoInicial(LoadingDialogController& dialog, const BaseCentralizadaDto& record) override;
    BaseCentralizadaDto atualizaAmbienteServidorCloud(EnumAmbienteServidorCloud ambiente,
                                                      const QString& ipServidorLocal) override;
};
