#include "app/modules/administrativo/operadores/controllers/recuperar_senha_controller.h"

#include "app/app_controller.h"
#include "app/modules/administrativo/operadores/utils/operador_senha.h"
#include "app/shared/components/navigation/navigator.h"

RecuperarSenhaController::RecuperarSenhaController(std::shared_ptr<IOperadorService> operadorService,
                                                   std::shared_ptr<ILoginService> loginService,
                                                   std::shared_ptr<IAppConfigService> appConfigService,
                                                   AppController& app)
    : operadorService_(std::move(operadorService)),
      loginService_(std::move(loginService)),
      appConfigService_(std::move(appConfigService)),
      app_(app) {}

void RecuperarSenhaController::setNovaSenha(const QString& senhaDigitada) {
    operador_.senha = OperadorSenha::armazenada(senhaDigitada.isNull() ? QStringLiteral("") : senhaDigitada);
}

// Each step stands once done: a later failure leaves the operator row changed while his
// remembered login may still hold the old password, and nobody is logged in.
void RecuperarSenhaController::save() {
    operadorService_->redefinirSenha(operador_);
    const QString id = operador_.base ? operador_.base->id : QString();
    if (id.isEmpty()) return;
    if (std::optional<LoginDto> lembrado = loginService_->getByIdOperador(id)) {
        lembrado->operador.senha = operador_.senha;
        loginService_->saveOrUpdate(*lembrado);
        std::optional<AppConfigDto> config = appConfigService_->get();
        if (config && config->idOperador == id) {
            config->senhaOperadorLogado = operador_.senha;
            appConfigService_->saveOrUpdate(*config);
        }
    }
}

void RecuperarSenhaController::afterSave() {
    trocouSenha_ = true;
    Navigator::instance().popRoute(true);
}

void RecuperarSenhaController::sair() {
    if (!trocouSenha_) app_.setOperador(std::nullopt);
}
