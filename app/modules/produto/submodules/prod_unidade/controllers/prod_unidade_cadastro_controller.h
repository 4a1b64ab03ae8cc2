#pragma once

#include <memory>
#include <optional>

#include "app/modules/produto/submodules/prod_unidade/controllers/prod_unidade_controller.h"
#include "app/modules/produto/submodules/prod_unidade/stores/prod_unidade_store.h"
#include "app/shared/components/scaffold_form/i_form_controller.h"

// The unit form's controller: the unit being edited (a new one until the page gives a
// record), saved or deleted through the service; the list behind the page hears of it and
// the page closes.
class ProdUnidadeCadastroController : public IFormController {
    Q_OBJECT
public:
    ProdUnidadeCadastroController(std::shared_ptr<ProdUnidadeService> service, std::shared_ptr<ProdUnidadeController> lista);

    const std::shared_ptr<ProdUnidadeStore>& unidade() const { return unidade_; }
    void setUnidade(std::shared_ptr<ProdUnidadeStore> unidade) { unidade_ = std::move(unidade); }

    void load() override {}
    void save() override;
    void deleteRecord() override;
    // Only a stored unit.
    bool canDelete() const override { return !unidade_->base.dataHoraCriado.isNull(); }
    void afterSave() override;
    void afterDelete() override;

private:
    std::shared_ptr<ProdUnidadeService> service_;
    std::shared_ptr<ProdUnidadeController> lista_;
    std::shared_ptr<ProdUnidadeStore> unidade_ = ProdUnidadeStoreFactory::novo();
    // What the last save stored, or the last delete deleted, for the user-interface thread.
    std::optional<ProdUnidadeDto> gravado_;
};
