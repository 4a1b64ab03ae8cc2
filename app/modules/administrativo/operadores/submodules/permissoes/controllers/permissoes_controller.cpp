#include "app/modules/administrativo/operadores/submodules/permissoes/controllers/permissoes_controller.h"

#include "app/app_controller.h"
#include "app/shared/components/navigation/navigator.h"

PermissoesController::PermissoesController(std::shared_ptr<IPermissoesService> service, AppController& app)
    : service_(std::move(service)), app_(app) {}

void PermissoesController::set(bool PermissoesDto::*flag, bool value) {
    permissoes_.*flag = value;
    setFormChanged(true);
    emit permissoesChanged();
}

void PermissoesController::setValorMaximoDesconto(double valor) {
    permissoes_.valorMaximoDesconto = valor;
    setFormChanged(true);
    emit permissoesChanged();
}

void PermissoesController::load() {
    if (const std::optional<PermissoesDto> lida = service_->get()) permissoes_ = *lida;
}

void PermissoesController::save() {
    PermissoesDto registro = permissoes_;
    if (!registro.base) registro.base = PermissoesDto::novo().base;
    permissoes_ = service_->saveOrUpdate(registro);
}

void PermissoesController::afterSave() {
    app_.setPermissoes(permissoes_);
    Navigator::instance().popRoute();
}
