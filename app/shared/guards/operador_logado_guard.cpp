#include "app/shared/guards/operador_logado_guard.h"

#include "app/shared/utils/logger.h"

namespace operador_logado_guard {

// The login and its password recovery are how somebody comes to be logged in.
bool rotaDoLogin(const QString& path) {
    for (const char* publica : {"/operador/login", "/operador/recuperar_senha"}) {
        const QLatin1String rota(publica);
        if (path == rota || path.startsWith(rota + QLatin1Char('/'))) return true;
    }
    return false;
}

}  // namespace operador_logado_guard

OperadorLogadoGuard::OperadorLogadoGuard(std::shared_ptr<const INavigationState> navigationState)
    : navigationState_(std::move(navigationState)) {}

bool OperadorLogadoGuard::canActivate(const QString& path) const {
    try {
        return operador_logado_guard::rotaDoLogin(path) || navigationState_->verificaOperadorLogado();
    } catch (const std::exception& e) {
        Logger::saveLogFile(e);
        return false;
    }
}

void OperadorLogadoGuard::pre(const QString& path) const {
    // A failure to read the operators reaches the caller with its own message.
    if (operador_logado_guard::rotaDoLogin(path) || navigationState_->verificaOperadorLogado()) return;
    throw OperadorNaoLogadoException();
}
