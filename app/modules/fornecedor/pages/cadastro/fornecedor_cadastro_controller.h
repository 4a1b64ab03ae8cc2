#pragma once

#include <memory>
#include <optional>

#include "app/modules/fornecedor/stores/fornecedor_store.h"
#include "app/shared/classes/on_data_changed_controller.h"
#include "app/shared/components/scaffold_form/i_form_controller.h"

class FornecedorService;
class ICidadeService;

// The supplier form's controller: the supplier being edited (a new one until the page gives
// a record), saved only when the form was changed, or deleted, through the supplier service;
// the list behind the page hears of it and the page closes.
class FornecedorCadastroController : public IFormController {
    Q_OBJECT
public:
    FornecedorCadastroController(std::shared_ptr<FornecedorService> service, std::shared_ptr<ICidadeService> cidades,
                                 std::shared_ptr<OnDataChangedController<FornecedorDto>> lista);

    FornecedorStore& fornecedor() const { return *fornecedor_; }
    void setFornecedor(const FornecedorDto& fornecedor);

    void load() override {}
    // A city without id or name is left out, so the supplier is stored without one; the city
    // saved comes back as the city table holds it.
    void save() override;
    void deleteRecord() override;
    // Only a stored supplier.
    bool canDelete() const override { return !fornecedor_->base.dataHoraCriado.isNull(); }
    void afterSave() override;
    void afterDelete() override;

private:
    std::shared_ptr<FornecedorService> service_;
    std::shared_ptr<ICidadeService> cidades_;
    std::shared_ptr<OnDataChangedController<FornecedorDto>> lista_;
    std::shared_ptr<FornecedorStore> fornecedor_;
    // What the last save stored (none when nothing was changed), or the last delete deleted,
    // for the user-interface thread.
    std::optional<FornecedorDto> gravado_;
};
