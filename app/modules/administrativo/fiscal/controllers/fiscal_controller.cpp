/*
 * Opens each fiscal settings page by its route, and each task finishes only when the pushed
 * route's own task does.
 */
#include "app/modules/administrativo/fiscal/controllers/fiscal_controller.h"

#include "app/shared/router/modular.h"

QCoro::Task<> FiscalController::configuracoesFiscaisSaida() {
    co_await Modular::instance().pushNamed(QStringLiteral("/configuracoes/fiscal/fiscal_saida"));
}

QCoro::Task<> FiscalController::configuracoesFiscaisCfop() {
    co_await Modular::instance().pushNamed(QStringLiteral("/configuracoes/fiscal/fiscal_cfop"));
}
