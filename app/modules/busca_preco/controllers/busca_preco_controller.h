#pragma once

#include <memory>

#include "app/modules/aplicativo_vinculado/services/dispositivos_vinculados.h"
#include "app/modules/busca_preco/services/busca_preco_config_service.h"
#include "app/modules/busca_preco/services/busca_preco_vinculacao_service.h"
#include "app/modules/busca_preco/stores/busca_preco_config_store.h"
#include "app/shared/components/scaffold_form/i_form_controller.h"

// "Varozove Rodez": the price checker's access password and its linked devices. Link rows are
// written at once by linking and unlinking; the password only by `save`.
class BuscaPrecoController : public IFormController {
    Q_OBJECT
public:
    BuscaPrecoController(std::shared_ptr<BuscaPrecoVinculacaoService> vinculacao,
                         std::shared_ptr<BuscaPrecoConfigService> config);

    // The linked devices and the stored settings, when there are any.
    void load() override;
    // Stores the settings; the password's rule is the form's.
    void save() override;
    // The settings are never deleted.
    void deleteRecord() override {}
    bool canDelete() const override { return false; }
    // Leaves the screen.
    void afterSave() override;

    const BuscaPrecoConfigStore& configStore() const { return configStore_; }
    // Whether the stored settings came with a password that does not decrypt: the page asks
    // for a new one.
    bool senhaIlegivel() const { return senhaIlegivel_; }
    void setSenha(const QString& text) { configStore_.setSenha(text); }
    bool mostrarSenha() const { return mostrarSenha_; }
    // Answers the new state.
    bool setMostrarSenha() { return mostrarSenha_ = !mostrarSenha_; }

    DispositivosVinculados<BuscaPrecoVinculacaoDto, BuscaPrecoVinculacaoService>& dispositivos() { return dispositivos_; }

private:
    std::shared_ptr<BuscaPrecoConfigService> config_;
    DispositivosVinculados<BuscaPrecoVinculacaoDto, BuscaPrecoVinculacaoService> dispositivos_;
    BuscaPrecoConfigStore configStore_ = BuscaPrecoConfigStoreFactory::novo();
    bool senhaIlegivel_ = false;
    bool mostrarSenha_ = false;
};
