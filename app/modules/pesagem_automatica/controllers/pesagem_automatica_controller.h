#pragma once

#include <memory>
#include <optional>

#include "app/modules/aplicativo_vinculado/services/dispositivos_vinculados.h"
#include "app/modules/pesagem_automatica/services/pesagem_automatica_config_service.h"
#include "app/modules/pesagem_automatica/services/pesagem_automatica_vinculacao_service.h"
#include "app/modules/pesagem_automatica/stores/pesagem_automatica_config_store.h"
#include "app/shared/components/scaffold_form/i_form_controller.h"

class ProdutoDto;

// "Vavaved Avavadived": the automatic-weighing app's access password, the products it sells
// (one main product sold by weight, optionally one free-buffet product sold by the unit) and
// its linked devices. Product choices reach the tables only through `save`; link rows are
// written at once by linking and unlinking.
class PesagemAutomaticaController : public IFormController {
    Q_OBJECT
public:
    PesagemAutomaticaController(std::shared_ptr<PesagemAutomaticaVinculacaoService> vinculacao,
                                std::shared_ptr<PesagemAutomaticaConfigService> config);

    // The linked devices and the stored settings with every product row.
    void load() override;
    // With a device linked the app must keep something to sell: a main product, or the free
    // buffet switched on with its product. Then the settings and all product rows in one
    // transaction.
    void save() override;
    // The settings are never deleted.
    void deleteRecord() override;
    bool canDelete() const override { return false; }
    // Leaves the screen.
    void afterSave() override;

    const PesagemAutomaticaConfigStore& configStore() const { return configStore_; }
    // Whether the stored settings came with a password that does not decrypt: the page asks
    // for a new one.
    bool senhaIlegivel() const { return senhaIlegivel_; }
    void setSenha(const QString& text);
    bool mostrarSenha() const { return mostrarSenha_; }
    // Answers the new state.
    bool setMostrarSenha() { return mostrarSenha_ = !mostrarSenha_; }
    void setProdutoBuffetLivreHabilitado(bool flag);

    // The live product of each kind, or none.
    const PesagemAutomaticaProdutoStore* produtoPrincipal() const { return produto(true); }
    const PesagemAutomaticaProdutoStore* produtoBuffetLivre() const { return produto(false); }

    // The catalogue product the operator chose for a kind (`principal`: the main product).
    // A main product must be weighed (a unit with decimal places), a free-buffet one sold by
    // the unit. Each kind keeps at most one live row: a former saved one is marked deleted, an
    // unsaved one dropped, and a product chosen again revives its old row.
    void selecionarProduto(bool principal, const ProdutoDto& produto);
    // The clear button: marks the kind's live row deleted.
    void limparProduto(bool principal);

    DispositivosVinculados<PesagemAutomaticaVinculacaoDto, PesagemAutomaticaVinculacaoService>& dispositivos() {
        return dispositivos_;
    }

signals:
    void configChanged();

private:
    const PesagemAutomaticaProdutoStore* produto(bool principal) const;

    std::shared_ptr<PesagemAutomaticaConfigService> config_;
    DispositivosVinculados<PesagemAutomaticaVinculacaoDto, PesagemAutomaticaVinculacaoService> dispositivos_;
    PesagemAutomaticaConfigStore configStore_ = PesagemAutomaticaConfigStoreFactory::novo();
    bool senhaIlegivel_ = false;
    bool mostrarSenha_ = false;
};
