/*
 * Marks the cached hash stale at each change signal and recomputes it in the next atual(), so ten
 * signals in a row cost one generateHash call.
 */
#include "app/modules/pdv/pages/pdv_pagamento/impressao_digital_venda.h"

#include "app/modules/pdv/submodules/venda/stores/venda_store.h"

ImpressaoDigitalVenda::ImpressaoDigitalVenda(std::shared_ptr<VendaStore> venda, QObject* parent)
    : QObject(parent), venda_(std::move(venda)) {
    connect(venda_.get(), &ObservableStore::changed, this, [this] { valido_ = false; });
}

// The returned reference is to hash_ itself, so its text changes when a later call recomputes.
const QString& ImpressaoDigitalVenda::atual() {
    if (!valido_) {
        hash_ = venda_->generateHash();
        valido_ = true;
        ++calculos_;
    }
    return hash_;
}
