/*
 * Holds one chosen city and replaces it with what the search route answers. escolher() opens the
 * route and reads the answer, select() wraps the city in a store, and set() alone changes cidade_
 * and emits the signal.
 */
#include "app/shared/components/busca/cidade_busca_controller/cidade_busca_controller.h"

#include "app/shared/router/modular.h"

CidadeBuscaController::CidadeBuscaController(AbrirRota abrirRota, QObject* parent)
    : QObject(parent), abrirRota_(std::move(abrirRota)) {
    if (!abrirRota_) abrirRota_ = [](const QString& path) { return Modular::instance().pushNamed(path); };
}

void CidadeBuscaController::set(CidadeStore* cidade) {
    if (cidade_ == cidade) return;
    // Only a store this controller owns is deleted, and late, so listeners to cidadeChanged can
    // still reach the old one.
    if (cidade_ && cidade_->parent() == this) cidade_->deleteLater();
    // A store without a parent is adopted; one with a parent stays with it.
    if (cidade && !cidade->parent()) cidade->setParent(this);
    cidade_ = cidade;
    emit cidadeChanged();
}

QCoro::Task<> CidadeBuscaController::select() {
    // The controller may be deleted while the search is open, so this is checked after the wait
    // before members are touched.
    QPointer<CidadeBuscaController> self(this);
    const std::optional<CidadeDto> escolhida = co_await escolher();
    if (!self || !escolhida) co_return;
    auto* store = new CidadeStore(this);
    store->fromDto(*escolhida);
    set(store);
}

QCoro::Task<std::optional<CidadeDto>> CidadeBuscaController::escolher() {
    const RouteAnswer escolhida = co_await abrirRota_(kRotaBusca);
    // An empty answer and a value of another type both count as no choice.
    if (!escolhida || !escolhida->canConvert<CidadeDto>()) co_return std::nullopt;
    co_return escolhida->value<CidadeDto>();
}
