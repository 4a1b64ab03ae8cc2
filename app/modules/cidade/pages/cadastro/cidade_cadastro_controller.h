#pragma once

#include <memory>
#include <optional>

#include "app/shared/classes/on_data_changed_controller.h"
#include "app/shared/components/scaffold_form/i_form_controller.h"
#include "app/shared/dtos/cidade_dto.h"
#include "app/shared/stores/cidade_store.h"

class CidadeService;

// The city form's controller: the city being edited (a new one until the page gives a
// record), saved or deleted through the city service; the list behind the page hears of it
// and the page closes.
class CidadeCadastroController : public IFormController {
    Q_OBJECT
public:
    CidadeCadastroController(std::shared_ptr<CidadeService> service, std::shared_ptr<OnDataChangedController<CidadeDto>> lista);

    CidadeStore& cidade() const { return *cidade_; }
    // The page's city replaces the new one.
    void setCidade(const CidadeDto& cidade);

    void load() override {}
    void save() override;
    void deleteRecord() override;
    // Only a stored city.
    bool canDelete() const override { return cidade_->base && !cidade_->base->dataHoraCriado.isNull(); }
    void afterSave() override;
    void afterDelete() override;

private:
    std::shared_ptr<CidadeService> service_;
    std::shared_ptr<OnDataChangedController<CidadeDto>> lista_;
    std::shared_ptr<CidadeStore> cidade_;
    // What the last save stored, or the last delete deleted, for the user-interface thread.
    std::optional<CidadeDto> gravado_;
};
