/*
 * Turns each stock entry into the opening of its activity's page. An entry's action calls its
 * handler, which passes a page segment to the opener and waits until that page closes; the opener
 * is the router unless the constructor was given another.
 */
#include "app/modules/estoque/controllers/estoque_controller.h"

#include "app/shared/components/icons/app_icons.h"
#include "app/shared/router/modular.h"
#include "app/shared/router/routing.h"

namespace estoque_controller {

// Takes the page by value because a coroutine may outlive its caller's argument. "balanco_estoque"
// becomes "/estoque/balanco_estoque".
QCoro::Task<> pushNaRota(QString pagina) {
    const QString rota = route().module(QStringLiteral("estoque")).page(pagina).to();
    const RouteResult aberta = Modular::instance().pushNamed(rota);
    co_await aberta;
}

}  // namespace estoque_controller

EstoqueController::EstoqueController(Abrir abrir) : abrir_(std::move(abrir)) {
    if (!abrir_) abrir_ = estoque_controller::pushNaRota;
}

// The actions capture this controller by bare pointer, so whoever keeps an entry must keep the
// controller alive too.
QList<EstoqueController::Entrada> EstoqueController::entradas() {
    return {
        Entrada{AppIcons::inventory, QStringLiteral("Balanço de estoque"), QStringLiteral("BtnBalancoEstoque"),
                [this] { return onBalancoEstoque(); }},
        Entrada{AppIcons::document, QStringLiteral("Notas fiscais"), QStringLiteral("BtnNotasFiscais"),
                [this] { return onNotasFiscaisCompra(); }},
        Entrada{AppIcons::forklift, QStringLiteral("Entrada manual"), QStringLiteral("BtnEntradaManual"),
                [this] { return onEntradaManual(); }},
        Entrada{AppIcons::document, QStringLiteral("Devolução fornecedor"), QStringLiteral("BtnDevolucaoFornecedor"),
                [this] { return onDevolucaoFornecedor(); }},
    };
}

QCoro::Task<> EstoqueController::onNotasFiscaisCompra() {
    // The copy lives in the coroutine's frame, so the opener survives the wait even if the
    // controller goes away; a coroutine lambda's captures live in that function object. The other
    // handlers do the same.
    const Abrir abrir = abrir_;
    co_await abrir(QStringLiteral("nota_fiscal_compra"));
}

QCoro::Task<> EstoqueController::onBalancoEstoque() {
    const Abrir abrir = abrir_;
    co_await abrir(QStringLiteral("balanco_estoque"));
}

QCoro::Task<> EstoqueController::onEntradaManual() {
    const Abrir abrir = abrir_;
    co_await abrir(QStringLiteral("entrada/entrada_manual"));
}

QCoro::Task<> EstoqueController::onDevolucaoFornecedor() {
    const Abrir abrir = abrir_;
    co_await abrir(QStringLiteral("devolucao_fornecedor"));
}
