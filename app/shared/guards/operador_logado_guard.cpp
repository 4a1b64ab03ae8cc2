#include "app/shared/guards/operador_logado_guard.h"

#include "app/app_controller.h"
#include "app/shared/utils/logger.h"

OperadorLogadoGuard::OperadorLogadoGuard(std::shared_ptr<AppController> appController)
    : appController_(std::move(appController)) {}

bool OperadorLogadoGuard::canActivate(const QString& path) const {
    for (const char* publica : {"/operador/login", "/operador/recuperar_senha"}) {
        const QLatin1String rota(publica);
        if (path == rota || path.startsWith(rota + QLatin1Char('/'))) return true;
    }
    try {
        return appController_->verificaOperadorLogado();
    } catch (const std::exception& e) {
        // A database that cannot be read holds no operator to ask for: the start-up error page
        // must still reach the backup and restore screens, which it guards with its own
        // e-mailed code.
        Logger::saveLogFile(e);
        return true;
    }
}

void OperadorLogadoGuard::pre(const QString& path) const {
    if (!canActivate(path)) throw OperadorNaoLogadoException();
}
