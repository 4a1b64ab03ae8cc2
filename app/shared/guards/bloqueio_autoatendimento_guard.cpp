#include "app/shared/guards/bloqueio_autoatendimento_guard.h"

#include "app/app_controller.h"

BloqueioAutoatendimentoGuard::BloqueioAutoatendimentoGuard(
    std::shared_ptr<AppController> appController)
    : appController_(std::move(appController)) {}

bool BloqueioAutoatendimentoGuard::canActivate(const QString&) const {
    return !appController_->autoatendimentoAtivo();
}

void BloqueioAutoatendimentoGuard::pre(const QString& path) const {
    if (!canActivate(path)) throw BloqueioAutoatendimentoException();
}
