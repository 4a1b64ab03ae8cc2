/*
 * Keeps the four payment choices as observable state, so that a change made through a setter can
 * reach whoever listens, including the delivery block that holds this store. fromDto fills a new
 * store from a saved record and toDto copies the current values back.
 */
#pragma once

#include <memory>

#include "app/modules/pdv/submodules/venda/dtos/venda_delivery_pagamento.h"
#include "app/shared/stores/observable_store.h"

// What the driver collects on delivery, as the delivery payment page edits it.
class VendaDeliveryPagamentoStore : public ObservableStore {
    Q_OBJECT

public:
    std::optional<EnumDeliveryMomentoCobranca> momentoCobranca() const { return momentoCobranca_; }
    std::optional<EnumDeliveryFormaPagamentoEntrega> formaPagamentoEntrega() const { return formaPagamentoEntrega_; }
    double troco() const { return troco_; }
    const QString& bandeiraCartao() const { return bandeiraCartao_; }

    // Like the other setters, hands back what the base's set returns, so a caller can use the
    // value in the same expression.
    std::optional<EnumDeliveryMomentoCobranca> setMomentoCobranca(std::optional<EnumDeliveryMomentoCobranca> m) {
        return set(momentoCobranca_, m);
    }
    std::optional<EnumDeliveryFormaPagamentoEntrega> setFormaPagamentoEntrega(
        std::optional<EnumDeliveryFormaPagamentoEntrega> forma) {
        return set(formaPagamentoEntrega_, forma);
    }
    double setTroco(double troco) { return set(troco_, troco); }
    QString setBandeiraCartao(const QString& bandeira) { return set(bandeiraCartao_, bandeira); }

    VendaDeliveryPagamento toDto() const {
        // Filled by position, so the order here must match the field order of
        // VendaDeliveryPagamento.
        return VendaDeliveryPagamento{momentoCobranca_, formaPagamentoEntrega_, troco_, bandeiraCartao_};
    }

private:
    std::optional<EnumDeliveryMomentoCobranca> momentoCobranca_;
    std::optional<EnumDeliveryFormaPagamentoEntrega> formaPagamentoEntrega_;
    double troco_ = 0;
    QString bandeiraCartao_;
};

namespace VendaDeliveryPagamentoStoreFactory {
// An absent record gives a null store, not an empty one, so "no payment data" survives the trip
// back to a record.
inline std::shared_ptr<VendaDeliveryPagamentoStore> fromDto(const std::optional<VendaDeliveryPagamento>& record) {
    if (!record) return nullptr;
    auto store = std::make_shared<VendaDeliveryPagamentoStore>();
    // Nobody can be connected to the new store yet, so filling it through the setters disturbs no
    // listener.
    store->setMomentoCobranca(record->momentoCobranca);
    store->setFormaPagamentoEntrega(record->formaPagamentoEntrega);
    store->setTroco(record->troco);
    store->setBandeiraCartao(record->bandeiraCartao);
    return store;
}
}  // namespace VendaDeliveryPagamentoStoreFactory
