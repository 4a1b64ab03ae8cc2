#include "app/modules/dashboard/controllers/dashboard_manager.h"

#include <QPointer>

#include "app/app_controller.h"
#include "app/modules/dashboard/controllers/dashboard_alertas_controller.h"
#include "app/modules/dashboard/controllers/dashboard_controller.h"
#include "app/shared/router/modular.h"

namespace dashboard_manager {

// Awaits `task` and keeps its failure, when it is the first one, for the end.
QCoro::Task<> guardando(QCoro::Task<> task, std::exception_ptr& primeira) {
    try {
        co_await std::move(task);
    } catch (...) {
        if (!primeira) primeira = std::current_exception();
    }
}

}  // namespace dashboard_manager

DashboardManager::DashboardManager(AppController& app, Controllers controllers, QObject* parent)
    : QObject(parent), app_(app), controllers_(std::move(controllers)) {}

QCoro::Task<> DashboardManager::load() {
    // Not held here: the controllers go with the module, and a load of theirs still running
    // then ends at its next step.
    const Controllers& c = controllers_;
    std::exception_ptr primeira;
    // The cards that do not depend on the page's settings start first, so they show before the
    // page's longer load has read what it reads.
    std::optional<QCoro::Task<>> alertas;
    if (c.dashboardAlertasController) alertas.emplace(c.dashboardAlertasController->load());
    QCoro::Task<> pagina = c.controller->load();
    QCoro::Task<> aguardaPagina = dashboard_manager::guardando(std::move(pagina), primeira);
    co_await std::move(aguardaPagina);
    if (alertas) {
        QCoro::Task<> aguardaAlertas = dashboard_manager::guardando(std::move(*alertas), primeira);
        co_await std::move(aguardaAlertas);
    }
    if (primeira) std::rethrow_exception(primeira);
}

QCoro::Task<> DashboardManager::toRoute(QString path, QVariantMap args) {
    QPointer<DashboardManager> self(this);
    RouteResult aberta = Modular::instance().pushNamed(path, args);
    co_await aberta;
    if (!self) co_return;
    QCoro::Task<> recarga = load();
    co_await std::move(recarga);
}

bool DashboardManager::verificarAcessoOperador(const QList<EnumFuncaoOperador>& funcoes) const {
    const std::optional<OperadorDto>& operador = app_.operador();
    return !operador || funcoes.contains(operador->funcao);
}

bool DashboardManager::verificarAcessoDorvakCard() const {
    return verificarAcessoOperador({EnumFuncaoOperador::admin, EnumFuncaoOperador::gerente});
}
