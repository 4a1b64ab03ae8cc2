#pragma once

#include <memory>

#include "app/modules/administrativo/operadores/services/operador_service.h"
#include "app/modules/administrativo/operadores/submodules/login/services/login_service.h"
#include "app/modules/app_config/services/i_app_config_service.h"
#include "app/shared/components/scaffold_form/i_form_controller.h"

class AppController;

// The page "Redefinir senha": the new password of an operator who forgot his, saved in every
// place that holds it (the operator, his remembered login, the application's remembered login
// when it is his). Saving closes the page with true and the login that opened it logs him in,
// asking first, as every way in does, before he takes over a register another operator left
// open; leaving without saving logs nobody in.
class RecuperarSenhaController : public IFormController {
    Q_OBJECT
public:
    RecuperarSenhaController(std::shared_ptr<IOperadorService> operadorService, std::shared_ptr<ILoginService> loginService,
                             std::shared_ptr<IAppConfigService> appConfigService, AppController& app);

    void setOperador(const OperadorDto& operador) { operador_ = operador; }
    const OperadorDto& operador() const { return operador_; }
    bool trocouSenha() const { return trocouSenha_; }

    // The password as typed; kept only in its stored form.
    void setNovaSenha(const QString& senhaDigitada);

    void load() override {}
    void save() override;
    void deleteRecord() override {}
    bool canDelete() const override { return false; }
    // Closes the page with true.
    void afterSave() override;
    // The page is left: unless the password was changed, nobody stays logged in.
    void sair();

private:
    std::shared_ptr<IOperadorService> operadorService_;
    std::shared_ptr<ILoginService> loginService_;
    std::shared_ptr<IAppConfigService> appConfigService_;
    AppController& app_;
    OperadorDto operador_;
    bool trocouSenha_ = false;
};
