/*
 * Awaits the route of an entity's search page and hands a given answer to `receber`, which the
 * subclass implements.
 */
#include "app/shared/components/busca/entidade_busca/entidade_busca_controller.h"

#include <QPointer>

#include "app/shared/router/modular.h"

EntidadeBuscaController::EntidadeBuscaController(QString rota, AbrirRota abrirRota, QObject* parent)
    : QObject(parent), rota_(std::move(rota)), abrirRota_(std::move(abrirRota)) {
    if (!abrirRota_) abrirRota_ = [](const QString& path) { return Modular::instance().pushNamed(path); };
}

QCoro::Task<> EntidadeBuscaController::selecionar() {
    QPointer<EntidadeBuscaController> self(this);
    const RouteAnswer resposta = co_await abrirRota_(rota_);
    // The controller may be destroyed while the page is open, so no member is touched until `self`
    // is checked.
    if (!self || !resposta) co_return;
    receber(*resposta);
}
