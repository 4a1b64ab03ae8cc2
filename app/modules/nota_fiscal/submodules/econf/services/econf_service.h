#pragma once

#include <memory>

#include "app/modules/administrativo/dados_empresa/services/dados_empresa_service.h"
#include "app/modules/administrativo/nfe_config/repositories/nfe_config_repository_local.h"
#include "app/modules/nfe_web_service_configuration/services/i_nfe_web_service_configuration_service.h"
#include "app/modules/nota_fiscal/submodules/econf/repositories/i_econf_repository_local.h"
#include "app/modules/nota_fiscal/submodules/econf/services/i_econf_service.h"
#include "app/shared/services/base_service.h"

// Issues (110750) and cancels (110751) the financial-reconciliation events of an authorised
// document at SEFAZ and stores each event only once SEFAZ accepted it. Synchronous, like every
// service: the screens run it on a worker thread. A refusal raises and stores nothing.
class EconfService : public BaseService<EconfDto, IEconfRepositoryLocal>, public IEconfService {
public:
    EconfService(std::shared_ptr<IEconfRepositoryLocal> repository, std::shared_ptr<INfeConfigRepositoryLocal> nfeConfigRepository,
                 std::shared_ptr<INFeWebServiceConfigurationService> webServiceService,
                 std::shared_ptr<IDadosEmpresaService> dadosEmpresaService);

    QList<EconfDto> getAllByChaveAcesso(const QString& chaveAcesso) const override;
    EconfDto transmitir(const EconfDto& econf) override;
    EconfDto cancelar(const EconfDto& econf) override;

    // "92" for the virtual authoriser's addresses, else the IBGE code of the company's state.
    static QString cOrgaoPara(const QString& enderecoEconf, const QString& siglaUf);
    // 15 digits with leading zeros, from 1 to 99999999.
    static QString novoIdLote();

private:
    enum class Operacao { transmissao, cancelamento };
    EconfDto enviar(const EconfDto& econf, Operacao operacao);

    std::shared_ptr<INfeConfigRepositoryLocal> nfeConfigRepository_;
    std::shared_ptr<INFeWebServiceConfigurationService> webServiceService_;
    std::shared_ptr<IDadosEmpresaService> dadosEmpresaService_;
};
