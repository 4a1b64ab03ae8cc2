#include "app/modules/busca_preco/controllers/busca_preco_controller.h"

#include "app/shared/components/navigation/navigator.h"
#include "app/shared/stores/loading_scope.h"

BuscaPrecoController::BuscaPrecoController(std::shared_ptr<BuscaPrecoVinculacaoService> vinculacao,
                                           std::shared_ptr<BuscaPrecoConfigService> config)
    : config_(std::move(config)), dispositivos_(std::move(vinculacao), &BuscaPrecoVinculacaoService::vincularBuscaPreco) {}

void BuscaPrecoController::load() {
    const LoadingScope carregando(*this);
    dispositivos_.carregar();
    if (const std::optional<BuscaPrecoConfigDto> config = config_->get()) {
        configStore_ = BuscaPrecoConfigStoreFactory::fromDto(*config);
        senhaIlegivel_ = config->senha.isEmpty();
    }
}

void BuscaPrecoController::save() { configStore_ = BuscaPrecoConfigStoreFactory::fromDto(config_->saveOrUpdate(configStore_.toDto())); }

void BuscaPrecoController::afterSave() { Navigator::instance().popRoute(); }
