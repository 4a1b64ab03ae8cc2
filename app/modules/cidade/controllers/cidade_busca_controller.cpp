/*
 * Keeps the chosen city for a search box: `select` opens the picker route and `set` stores the
 * result, adopting a store that has no parent.
 */
#include "app/modules/cidade/controllers/cidade_busca_controller.h"

#include "app/shared/router/modular.h"

CidadeBuscaController::CidadeBuscaController(AbrirRota abrirRota, QObject* parent)
    : QObject(parent), abrirRota_(std::move(abrirRota)) {
    if (!abrirRota_) abrirRota_ = [](const QString& path) { return Modular::instance().pushNamed(path); };
}

void CidadeBuscaController::set(CidadeStore* cidade) {
    if (cidade_ == cidade) return;
    // Only a store owned here is released, and only later, since listeners may still be using it.
    if (cidade_ && cidade_->parent() == this) cidade_->deleteLater();
    if (cidade && !cidade->parent()) cidade->setParent(this);
    cidade_ = cidade;
    emit cidadeChanged();
}

void CidadeBuscaController::select() {
    const std::optional<QVariant> escolhida = abrirRota_(kRotaBusca);
    if (!escolhida || !escolhida->canConvert<CidadeDto>()) return;
    auto* store = new CidadeStore(this);
    store->fromDto(escolhida->value<CidadeDto>());
    set(store);
}
