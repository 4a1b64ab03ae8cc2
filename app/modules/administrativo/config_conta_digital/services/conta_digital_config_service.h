#pragma once

#include <memory>

#include "app/modules/administrativo/config_conta_digital/repositories/conta_digital_config_repository_local.h"
#include "app/modules/administrativo/config_conta_digital/services/i_conta_digital_config_service.h"
#include "app/modules/administrativo/dados_empresa/repositories/dados_empresa_repository_local.h"
#include "app/modules/administrativo/sincronizacao/services/i_record_sinc_service.h"
#include "app/shared/services/base_config_service.h"

class ConfiguracaoCatalogoFormasPagamentoService;

// The digital-account settings row and the account's calls, through the account's API client.
// While the centralised base is active a save goes there first and what it answers is stored.
class ContaDigitalConfigService : public BaseConfigService<ContaDigitalConfigDto, ContaDigitalConfigRepositoryLocal>,
                                  public IContaDigitalConfigService {
public:
    // The company data is needed only by the registration, the sync service only while the
    // centralised base is active.
    explicit ContaDigitalConfigService(
        std::shared_ptr<ContaDigitalConfigRepositoryLocal> repository = std::make_shared<ContaDigitalConfigRepositoryLocal>(),
        std::shared_ptr<IRecordSincService<ContaDigitalConfigDto>> sinc = nullptr,
        std::shared_ptr<IDadosEmpresaRepositoryLocal> dadosEmpresa = nullptr,
        std::shared_ptr<ConfiguracaoCatalogoFormasPagamentoService> formasCatalogo = nullptr);

    std::optional<ContaDigitalConfigDto> get() const override { return BaseConfigService::get(); }
    ContaDigitalConfigDto saveOrUpdate(const ContaDigitalConfigDto& config) override;

    QString registrarAplicativo(const QString& codigo) override;
    std::optional<QString> cadastrar(const ContaDigitalInscricaoDto& inscricao, const QString& token) override;
    ContaDigitalInfoDto getInfo(const QString& token) override;
    ContaDigitalHandoffDto getUrlContaDigital(bool concluirCadastro, const QString& token) override;
    bool isCadastroCompleto(const QString& token) override;
    ContaDigitalSaldoDto getSaldo(const QString& token) override;

protected:
    std::optional<ContaDigitalConfigDto> onPostBaseCentralizada(const ContaDigitalConfigDto& config) override;
    std::optional<ContaDigitalConfigDto> onPutBaseCentralizada(const ContaDigitalConfigDto& config,
                                                               DatabaseExecutor* txn) override;

private:
    std::shared_ptr<IRecordSincService<ContaDigitalConfigDto>> sinc_;
    std::shared_ptr<IDadosEmpresaRepositoryLocal> dadosEmpresa_;
    std::shared_ptr<ConfiguracaoCatalogoFormasPagamentoService> formasCatalogo_;
};
