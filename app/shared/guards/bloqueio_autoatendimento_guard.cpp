#include "app/shared/guards/bloqueio_autoatendimento_guard.h"

BloqueioAutoatendimentoGuard::BloqueioAutoatendimentoGuard(
    std::shared_ptr<const INavigationState> navigationState)
    : navigationState_(std::move(navigationState)) {}

bool BloqueioAutoatendimentoGuard::canActivate(const QString&) const {
    return !navigationState_->autoatendimentoAtivo();
}

void BloqueioAutoatendimentoGuard::pre(const QString& path) const {
    if (!canActivate(path)) throw BloqueioAutoatendimentoException();
}
