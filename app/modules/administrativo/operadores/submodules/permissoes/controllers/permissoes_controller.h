#pragma once

#include <memory>

#include "app/modules/administrativo/operadores/submodules/permissoes/services/i_permissoes_service.h"
#include "app/shared/components/scaffold_form/i_form_controller.h"

class AppController;

// The page "Restrições de acesso": the company's permission settings being edited (every
// restriction off and a limit of 0 until a record is loaded), saved whole; the application
// then checks with the saved record at once.
class PermissoesController : public IFormController {
    Q_OBJECT
public:
    PermissoesController(std::shared_ptr<IPermissoesService> service, AppController& app);

    const PermissoesDto& permissoes() const { return permissoes_; }

    // Each writes its setting and counts as a change of the form.
    void set(bool PermissoesDto::*flag, bool value);
    void setValorMaximoDesconto(double valor);

    void load() override;
    void save() override;
    void deleteRecord() override {}
    bool canDelete() const override { return false; }
    // Hands the saved record to the application controller and closes the page.
    void afterSave() override;

signals:
    void permissoesChanged();

private:
    std::shared_ptr<IPermissoesService> service_;
    AppController& app_;
    // No base fields until a record is loaded or saved: the first save makes one.
    PermissoesDto permissoes_;
};
