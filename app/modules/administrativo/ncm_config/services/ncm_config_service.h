#pragma once

#include <memory>

#include "app/modules/administrativo/dados_empresa/repositories/dados_empresa_repository_local.h"
#include "app/modules/administrativo/ncm_config/repositories/i_ncm_config_repository_local.h"
#include "app/modules/administrativo/ncm_config/services/i_ncm_config_service.h"
#include "app/modules/produto/dtos/produto_dto.h"

class IAppConfigService;
class ProdutoService;

class NcmConfigService : public INcmConfigService {
public:
    NcmConfigService(std::shared_ptr<INcmConfigRepositoryLocal> repository,
                     std::shared_ptr<IAppConfigService> appConfigService,
                     std::shared_ptr<IDadosEmpresaRepositoryLocal> dadosEmpresaRepository,
                     std::shared_ptr<ProdutoService> produtos = nullptr);

    void initializeData() override;
    void fillNcmConfig(const QString& uf) override;

    // Stores the NCM each product carries (all or none); the product service's refusals reach
    // the caller. Only on a service built with the product service.
    void alterarNcm(const QList<ProdutoDto>& produtos);
    // The live products whose NCM has no live row in the table, those without NCM too.
    QList<ProdutoDto> buscarProdutosNcmInvalido() const;

private:
    // The state abbreviation of the company's city; null when there is no company or no city.
    QString siglaEstadoDaEmpresa() const;

    std::shared_ptr<INcmConfigRepositoryLocal> repository_;
    std::shared_ptr<IAppConfigService> appConfigService_;
    std::shared_ptr<IDadosEmpresaRepositoryLocal> dadosEmpresaRepository_;
    std::shared_ptr<ProdutoService> produtos_;
};
