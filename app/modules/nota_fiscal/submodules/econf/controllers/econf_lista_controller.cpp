/*
 * Holds the listed events as shared stores and runs the coroutines that read, add and replace
 * them. A read goes through service_ by way of OffUiThread and its DTOs become stores; adding and
 * opening hand a store to abrirEditor_, wait for the route and unpack its answer with
 * storeDaResposta. Changes to the list are followed by changed(), after which a view rereads the
 * getters. load has to run before adicionar, because a new event takes its key from chaveAcesso_
 * and its number from the listed events.
 */
#include "app/modules/nota_fiscal/submodules/econf/controllers/econf_lista_controller.h"

#include <QPointer>

#include "app/modules/nota_fiscal/submodules/econf/stores/econf_store_factory.h"
#include "app/shared/components/dialogs/off_ui_thread.h"
#include "app/shared/time/clock.h"

EconfListaController::EconfListaController(std::shared_ptr<IEconfService> service, AbrirEditor abrirEditor, QObject* parent)
    : QObject(parent), service_(std::move(service)), abrirEditor_(std::move(abrirEditor)) {}

QCoro::Task<> EconfListaController::load(QString chaveAcesso) {
    // The controller can be destroyed during the wait. This pointer lives in the coroutine frame
    // and turns null then, so it is tested before any member is touched again.
    QPointer<EconfListaController> self(this);
    loading_ = true;
    chaveAcesso_ = chaveAcesso;
    econfs_.clear();
    emit changed();
    // Shared by the reading closure and this coroutine. The closure captures the service, the key
    // and this list but not the controller, so a read still running after the controller is gone
    // has what it needs.
    auto lidos = std::make_shared<QList<EconfDto>>();
    std::exception_ptr falha;
    // An empty key skips the service: the list stays empty and loading_ drops back to false with
    // no wait.
    if (!chaveAcesso.isEmpty()) {
        std::function<void()> ler = [service = service_, chaveAcesso, lidos] { *lidos = service->getAllByChaveAcesso(chaveAcesso); };
        auto aguardaOutcomeOf = OffUiThread::outcomeOf(std::move(ler));
        falha = co_await std::move(aguardaOutcomeOf);
    }
    if (!self) co_return;
    // The failure arrives as a value, not a throw, so loading_ is reset and changed() emitted
    // before the error is rethrown at the end.
    if (!falha)
        for (const EconfDto& dto : *lidos) econfs_ << EconfStoreFactory::fromDto(dto);
    loading_ = false;
    emit changed();
    if (falha) std::rethrow_exception(falha);
}

qint64 EconfListaController::proximoNumeroSequencial() const {
    qint64 maior = 0;
    // Gaps are not filled and order does not matter: 5, 1, 2 gives 6.
    for (const auto& econf : econfs_) maior = std::max(maior, econf->numeroSequencialEvento());
    return maior + 1;
}

std::shared_ptr<EconfStore> EconfListaController::storeDaResposta(const RouteAnswer& resposta) {
    // No answer and an answer of another type both count as nothing saved.
    if (!resposta || !resposta->canConvert<std::shared_ptr<EconfStore>>()) return nullptr;
    return resposta->value<std::shared_ptr<EconfStore>>();
}

QCoro::Task<> EconfListaController::adicionar() {
    QPointer<EconfListaController> self(this);
    std::shared_ptr<EconfStore> novo = EconfStoreFactory::novo();
    novo->setChaveAcesso(chaveAcesso_);
    novo->setDataHoraEmissao(Clock::current().now());
    novo->setNumeroSequencialEvento(proximoNumeroSequencial());
    RouteResult aberto = abrirEditor_(QStringLiteral("adicionar"), novo);
    const RouteAnswer resposta = co_await std::move(aberto);
    if (!self) co_return;
    if (std::shared_ptr<EconfStore> armazenado = storeDaResposta(resposta)) {
        econfs_.prepend(std::move(armazenado));
        emit changed();
    }
}

QCoro::Task<> EconfListaController::abrir(std::shared_ptr<EconfStore> econf) {
    QPointer<EconfListaController> self(this);
    if (!econf) co_return;
    const QString rota = econf->podeEditar() ? QStringLiteral("atualizar") : QStringLiteral("visualizar");
    RouteResult aberto = abrirEditor_(rota, econf);
    const RouteAnswer resposta = co_await std::move(aberto);
    if (!self) co_return;
    std::shared_ptr<EconfStore> armazenado = storeDaResposta(resposta);
    if (!armazenado) co_return;
    // Looked up after the wait and by pointer, since the list may have changed meanwhile: an event
    // opened at 0 sits at 1 once another is prepended. If a reload replaced the stores, the result
    // is -1 and the answer is dropped.
    const qsizetype posicao = econfs_.indexOf(econf);
    if (posicao < 0) co_return;
    econfs_[posicao] = std::move(armazenado);
    emit changed();
}
