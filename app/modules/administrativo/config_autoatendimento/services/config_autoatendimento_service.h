#pragma once

#include <memory>

#include "app/modules/administrativo/config_autoatendimento/repositories/config_autoatendimento_repository_local.h"
#include "app/modules/administrativo/config_autoatendimento/services/i_config_autoatendimento_service.h"
#include "app/modules/administrativo/sincronizacao/submodules/config_autoatendimento/services/i_config_autoatendimento_sinc_service.h"
#include "app/shared/services/base_config_service.h"

class ProdutoService;

// The kiosk settings row. While the centralised base is active a save goes there first, and
// what it answers is stored with this device's POS link and screen-pinning flag put back, as
// the cloud never carries them.
class ConfigAutoatendimentoService : public BaseConfigService<ConfigAutoatendimentoDto, ConfigAutoatendimentoRepositoryLocal>,
                                     public IConfigAutoatendimentoService {
public:
    // The product service is needed only by the product lists, the sync service only while
    // the centralised base is active.
    explicit ConfigAutoatendimentoService(
        std::shared_ptr<ConfigAutoatendimentoRepositoryLocal> repository = std::make_shared<ConfigAutoatendimentoRepositoryLocal>(),
        std::shared_ptr<IConfigAutoatendimentoSincService> sinc = nullptr, std::shared_ptr<ProdutoService> produtos = nullptr);

    std::optional<ConfigAutoatendimentoDto> get() const override { return BaseConfigService::get(); }
    ConfigAutoatendimentoDto saveOrUpdate(const ConfigAutoatendimentoDto& config) override {
        return BaseConfigService::saveOrUpdate(config);
    }
    QList<ProdutoDto> getProdutosAutoatendimento() const override;
    void salvarProdutosAutoatendimento(const QList<ProdutoDto>& produtos) override;

protected:
    std::optional<ConfigAutoatendimentoDto> onPostBaseCentralizada(const ConfigAutoatendimentoDto& config) override;
    std::optional<ConfigAutoatendimentoDto> onPutBaseCentralizada(const ConfigAutoatendimentoDto& config,
                                                                  DatabaseExecutor* txn) override;

private:
    ProdutoService& produtos() const;

    std::shared_ptr<IConfigAutoatendimentoSincService> sinc_;
    std::shared_ptr<ProdutoService> produtos_;
};
