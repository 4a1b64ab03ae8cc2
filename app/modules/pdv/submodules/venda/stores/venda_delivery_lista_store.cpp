/*
 * Holds one delivery sale as a row of a list, converts it from and to its record, and answers
 * questions about its state from the nested stores. It listens to its payment orders and passes
 * their changes on as its own, so an observer of the row need not watch each order. The
 * constructor and setOrdensPagamento keep those connections in step with the list held. The orders
 * must not be null, because they are dereferenced without a check.
 */
#include "app/modules/pdv/submodules/venda/stores/venda_delivery_lista_store.h"

#include "app/shared/dtos/base_centralizada_state.h"

#include "app/modules/pdv/submodules/venda/factories/venda_ordem_pagamento_store_factory.h"

VendaDeliveryListaStore::VendaDeliveryListaStore(Campos campos) : c_(std::move(campos)) {
    for (const auto& ordem : std::as_const(c_.ordensPagamento)) connect(ordem.get(), &ObservableStore::changed, this, &ObservableStore::changed);
}

void VendaDeliveryListaStore::setOrdensPagamento(QList<std::shared_ptr<VendaOrdemPagamentoStore>> ordens) {
    // Compares the pointers, not the contents: the same stores in the same order cause no notice,
    // while equal copies count as a new list.
    if (ordens == c_.ordensPagamento) return;
    // Must come before the assignment, while the old list is still at hand. A removed order kept
    // alive elsewhere would otherwise go on notifying this row, and one present in both lists
    // would be connected twice and notify twice.
    for (const auto& ordem : std::as_const(c_.ordensPagamento)) disconnect(ordem.get(), nullptr, this, nullptr);
    c_.ordensPagamento = std::move(ordens);
    for (const auto& ordem : std::as_const(c_.ordensPagamento)) connect(ordem.get(), &ObservableStore::changed, this, &ObservableStore::changed);
    notify();
}

// The first pending order in list order wins; null means that none is pending.
std::shared_ptr<VendaOrdemPagamentoStore> VendaDeliveryListaStore::ordemPagamentoPendente() const {
    for (const auto& ordem : c_.ordensPagamento)
        if (ordem->pendente()) return ordem;
    return nullptr;
}

bool VendaDeliveryListaStore::isIFood() const {
    // The marketplace data alone is not enough: it must also carry an id.
    return c_.delivery && c_.delivery->iFood() && !c_.delivery->iFood()->id().isNull();
}

bool VendaDeliveryListaStore::criadoPeloProprioDispositivo() const {
    return c_.idDispositivo == BaseCentralizadaState::idDispositivo();
}

bool VendaDeliveryListaStore::isEntregaRecusada() const {
    if (!c_.delivery) return false;
    // A refusal counts only until the delivery reaches a final status.
    return c_.delivery->statusRovix() == EnumStatusEntregaRovix::recusado && !c_.delivery->statusEmFinalizado();
}

QString VendaDeliveryListaStore::clienteNome() const {
    // A customer without a name gets the same label as no customer at all.
    if (!c_.cliente || c_.cliente->nome().isEmpty()) return QStringLiteral("Sem cliente");
    return c_.cliente->nome();
}

VendaDeliveryListaDto VendaDeliveryListaStore::toDto() const {
    VendaDeliveryListaDto record;
    record.base = c_.base.toBaseDtoFields();
    // Customer, delivery and courier are optional; those not held stay unset in the record.
    if (c_.cliente) record.cliente = c_.cliente->toDto();
    if (c_.delivery) record.delivery = c_.delivery->toDto();
    if (c_.entregador) record.entregador = c_.entregador->toDto();
    record.idNotaFiscal = c_.idNotaFiscal;
    record.idDispositivo = c_.idDispositivo;
    record.canceladoPeloIFood = c_.canceladoPeloIFood;
    record.consumidorSolicitouCancelamento = c_.consumidorSolicitouCancelamento;
    record.valorTotal = c_.valorTotal;
    record.valorPago = c_.valorPago;
    record.pagoDescricaoDisplay = c_.pagoDescricaoDisplay;
    for (const auto& ordem : c_.ordensPagamento) record.ordensPagamento.append(ordem->toDto());
    return record;
}

namespace VendaDeliveryListaStoreFactory {

std::shared_ptr<VendaDeliveryListaStore> fromDto(const VendaDeliveryListaDto& record) {
    BaseStoreFields base;
    base.fromBaseDtoFields(record.base);
    QList<std::shared_ptr<VendaOrdemPagamentoStore>> ordens;
    for (const VendaOrdemPagamentoDto& ordem : record.ordensPagamento) ordens.append(VendaOrdemPagamentoStoreFactory::fromDto(ordem));
    // Missing amounts become 0 and a null payment description becomes empty, so a record passed
    // through here and toDto comes back with 0 where it had no amount.
    return std::make_shared<VendaDeliveryListaStore>(VendaDeliveryListaStore::Campos{
        .base = base,
        .canceladoPeloIFood = record.canceladoPeloIFood,
        .cliente = VendaClienteStoreFactory::fromDto(record.cliente),
        .consumidorSolicitouCancelamento = record.consumidorSolicitouCancelamento,
        .delivery = VendaDeliveryStoreFactory::fromDto(record.delivery),
        .entregador = record.entregador ? EntregadorConfigFactory::fromDto(*record.entregador) : nullptr,
        .idDispositivo = record.idDispositivo,
        .idNotaFiscal = record.idNotaFiscal,
        .pagoDescricaoDisplay = record.pagoDescricaoDisplay.isNull() ? QStringLiteral("") : record.pagoDescricaoDisplay,
        .valorPago = record.valorPago.value_or(0),
        .valorTotal = record.valorTotal.value_or(0),
        .ordensPagamento = std::move(ordens),
    });
}

}  // namespace VendaDeliveryListaStoreFactory
