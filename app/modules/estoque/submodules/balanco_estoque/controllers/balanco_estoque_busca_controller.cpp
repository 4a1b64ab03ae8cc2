/*
 * Loads the counts for the list and applies to it what the counting screen answers. Reading runs
 * on a worker, while the rows are built and the signals emitted after the await, once the
 * controller is known to exist still. balancosChanged tells that rows were replaced, added or
 * removed, and changed tells that the loading state turned.
 */
#include "app/modules/estoque/submodules/balanco_estoque/controllers/balanco_estoque_busca_controller.h"

#include <QPointer>

#include "app/modules/estoque/submodules/balanco_estoque/controllers/balanco_estoque_cadastro_controller.h"
#include "app/modules/estoque/submodules/balanco_estoque/controllers/balanco_estoque_rotas.h"
#include "app/modules/estoque/submodules/balanco_estoque/factories/balanco_estoque_store_factory.h"
#include "app/shared/components/dialogs/off_ui_thread.h"
#include "app/shared/router/modular.h"

namespace balanco_estoque_busca_controller {

// The stored count travels as a route argument and decides the route; a new one sends no argument.
// A screen closed without an answer, or with one of another type, gives nullopt.
QCoro::Task<std::optional<BalancoEstoqueDto>> abrirPelaRota(std::shared_ptr<BalancoEstoqueStore> balanco) {
    QVariantMap argumentos;
    if (balanco) argumentos.insert(QStringLiteral("balanco"), QVariant::fromValue(balanco));
    const QString rota = BalancoEstoqueRotas::de(balanco ? QStringLiteral("atualizar") : QStringLiteral("adicionar"));
    const RouteResult aberta = Modular::instance().pushNamed(rota, argumentos);
    const RouteAnswer resposta = co_await aberta;
    if (!resposta || !resposta->canConvert<BalancoEstoqueDto>()) co_return std::nullopt;
    co_return resposta->value<BalancoEstoqueDto>();
}

}  // namespace balanco_estoque_busca_controller

BalancoEstoqueBuscaController::BalancoEstoqueBuscaController(std::shared_ptr<BalancoEstoqueService> service, AbrirCadastro abrir,
                                                             QObject* parent)
    : QObject(parent), service_(std::move(service)), abrir_(std::move(abrir)) {
    // The caller may supply its own way to open the screen; without one the router is used.
    if (!abrir_) abrir_ = balanco_estoque_busca_controller::abrirPelaRota;
}

void BalancoEstoqueBuscaController::setLoading(bool loading) {
    if (loading_ == loading) return;
    loading_ = loading;
    emit changed();
}

QCoro::Task<> BalancoEstoqueBuscaController::load(QDateTime inicio, QDateTime fim, QList<EnumStatusBalancoEstoque> status) {
    QPointer<BalancoEstoqueBuscaController> self(this);
    setLoading(true);
    // The worker fills a shared list and holds its own reference to the service, so it touches no
    // member and can finish even if the controller is destroyed meanwhile.
    auto lidos = std::make_shared<QList<BalancoEstoqueDto>>();
    std::function<void()> ler = [service = service_, inicio, fim, status, lidos] { *lidos = service->filtrar(inicio, fim, status); };
    const std::exception_ptr falha = co_await OffUiThread::outcomeOf(std::move(ler));
    if (!self) co_return;
    if (!falha) {
        Linhas linhas;
        linhas.reserve(lidos->size());
        for (const BalancoEstoqueDto& b : *lidos) linhas << std::shared_ptr<BalancoEstoqueStore>(BalancoEstoqueStoreFactory::fromDto(b));
        balancos_ = std::move(linhas);
        emit balancosChanged();
    }
    // Loading ends before the failure is passed on; thrown earlier, it would leave the state stuck
    // at loading.
    setLoading(false);
    if (falha) std::rethrow_exception(falha);
}

QCoro::Task<> BalancoEstoqueBuscaController::adicionarOuAtualizar(std::shared_ptr<BalancoEstoqueStore> balanco) {
    QPointer<BalancoEstoqueBuscaController> self(this);
    // A copy of the function is kept in the coroutine, because the member would vanish with the
    // controller while the call is still suspended.
    const AbrirCadastro abrir = abrir_;
    const std::optional<BalancoEstoqueDto> resposta = co_await abrir(balanco);
    // No answer leaves the list as it was.
    if (!self || !resposta) co_return;
    if (!balanco) {
        // A new count goes to the top, in keeping with the list's order.
        balancos_.prepend(std::shared_ptr<BalancoEstoqueStore>(BalancoEstoqueStoreFactory::fromDto(*resposta)));
        emit balancosChanged();
        co_return;
    }
    if (resposta->base && resposta->base->isDeleted()) {
        // The row is found by identity, being the very store that was opened.
        balancos_.removeIf([&](const std::shared_ptr<BalancoEstoqueStore>& linha) { return linha == balanco; });
        emit balancosChanged();
        co_return;
    }
    // The store is updated in place, so the row keeps its position and balancosChanged is not
    // emitted.
    balanco->atualizarInstanciaByDto(*resposta);
}
