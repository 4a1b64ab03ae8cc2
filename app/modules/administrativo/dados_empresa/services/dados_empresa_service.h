#pragma once

#include <memory>

#include "app/modules/administrativo/dados_empresa/repositories/dados_empresa_repository_local.h"
#include "app/modules/administrativo/sincronizacao/submodules/dados_empresa/services/i_dados_empresa_sinc_service.h"
#include "app/shared/services/base_config_service.h"

// What reading the company data needs: `get` answers the record or none.
using IDadosEmpresaService = BaseConfigService<DadosEmpresaDto, IDadosEmpresaRepositoryLocal>;

// Reads and saves the company data, the one record that describes the shop; written through
// to the centralised base first while it is active, and nothing is written when that fails.
class DadosEmpresaService : public IDadosEmpresaService {
public:
    explicit DadosEmpresaService(std::shared_ptr<IDadosEmpresaRepositoryLocal> repository,
                                 std::shared_ptr<IDadosEmpresaSincService> sinc = nullptr,
                                 std::shared_ptr<ICidadeRepositoryLocal> cidades = std::make_shared<CidadeRepositoryLocal>());

protected:
    std::optional<DadosEmpresaDto> onPostBaseCentralizada(const DadosEmpresaDto& dadosEmpresa) override;
    // The answer's city is read whole from the local cities table ("Cidade não encontrada"
    // when it has no such city), inside the save's transaction when there is one.
    std::optional<DadosEmpresaDto> onPutBaseCentralizada(const DadosEmpresaDto& dadosEmpresa,
                                                         DatabaseExecutor* txn) override;

private:
    std::shared_ptr<IDadosEmpresaSincService> sinc_;
    std::shared_ptr<ICidadeRepositoryLocal> cidades_;
};
