/*
 * Holds a name and an amount as observable values: edits go through the setters, and toDto copies
 * both into a plain record. The factory functions build the store from a stored record, which may
 * be absent, or from a configured fee. Either way the values are copied in, so later edits do not
 * reach the source.
 */
#pragma once

#include <memory>

#include "app/modules/integracoes/delivery/submodules/taxa_delivery/dtos/taxa_delivery_dto.h"
#include "app/modules/pdv/submodules/venda/dtos/venda_delivery_taxa_entrega.h"
#include "app/shared/stores/observable_store.h"

// The delivery fee of a sale being edited.
class VendaDeliveryTaxaEntregaStore : public ObservableStore {
    Q_OBJECT

public:
    VendaDeliveryTaxaEntregaStore(QString nome, double valor) : nome_(std::move(nome)), valor_(valor) {}

    const QString& nome() const { return nome_; }
    double valor() const { return valor_; }
    void setNome(const QString& nome) { set(nome_, nome); }
    void setValor(double valor) { set(valor_, valor); }

    VendaDeliveryTaxaEntrega toDto() const { return VendaDeliveryTaxaEntrega{nome_, valor_}; }

private:
    QString nome_;
    double valor_;
};

namespace VendaDeliveryTaxaEntregaStoreFactory {
// An absent record gives a null pointer, not a store with an empty name and 0, so callers must
// test the result before using it.
inline std::shared_ptr<VendaDeliveryTaxaEntregaStore> fromDto(const std::optional<VendaDeliveryTaxaEntrega>& record) {
    if (!record) return nullptr;
    return std::make_shared<VendaDeliveryTaxaEntregaStore>(record->nome, record->valor);
}
// The fee the operator picked among the configured ones.
inline std::shared_ptr<VendaDeliveryTaxaEntregaStore> fromTaxaEntregaDto(const TaxaDeliveryDto& taxa) {
    return std::make_shared<VendaDeliveryTaxaEntregaStore>(taxa.nome, taxa.valor);
}
}  // namespace VendaDeliveryTaxaEntregaStoreFactory
