#pragma once

#include <memory>

#include "app/modules/administrativo/dados_empresa/repositories/dados_empresa_repository_local.h"
#include "app/modules/primeiros_passos/submodules/primeiro_cadastro/services/i_primeiro_cadastro_service.h"
#include "app/shared/services/base_config_service.h"

class IAppConfigService;
class ICidadeService;
class INcmConfigService;
class IPermissoesService;

// The onboarding's company-data service. Its operations call the public API and the local
// database only, so they run off the user-interface thread. A shop set up here without
// permission settings of its own gets a new shop's restrictions.
class PrimeiroCadastroService : public BaseConfigService<DadosEmpresaDto, IDadosEmpresaRepositoryLocal>,
                                public IPrimeiroCadastroService {
public:
    PrimeiroCadastroService(std::shared_ptr<IDadosEmpresaRepositoryLocal> repository,
                            std::shared_ptr<IAppConfigService> appConfigService,
                            std::shared_ptr<ICidadeService> cidadeService,
                            std::shared_ptr<INcmConfigService> ncmConfigService,
                            std::shared_ptr<IPermissoesService> permissoesService);

    std::optional<DadosEmpresaDto> get() const override { return BaseConfigService::get(); }
    void cadastrarClienteServidor(const QString& cpfCnpj, const QString& nome, const QString& telefone,
                                  const QString& email, const CidadeDto& cidade) override;
    void usarContaExistente(const QString& cpfCnpj) override;

private:
    // Saved only while the shop has no permission settings: an administrator's choice, or
    // the settings a device brought along, are never overwritten.
    void restricoesDeLojaNova();
    // Stores the company and loads its state's tax table at once, so the first receipt of a new
    // shop already carries its tax estimate instead of waiting for the next start.
    void salvarEmpresa(const DadosEmpresaDto& dadosEmpresa);

    std::shared_ptr<IAppConfigService> appConfigService_;
    std::shared_ptr<ICidadeService> cidadeService_;
    std::shared_ptr<INcmConfigService> ncmConfigService_;
    std::shared_ptr<IPermissoesService> permissoesService_;
};
