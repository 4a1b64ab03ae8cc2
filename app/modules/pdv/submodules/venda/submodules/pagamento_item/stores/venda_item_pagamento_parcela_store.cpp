/*
 * Holds one share's values in `c_` and changes them through the inherited `set`, so each setter
 * returns what `set` gives back. The identity fields live in the public `base`, outside that path.
 * `clone` and `toDto` therefore take the base from the member and the rest from `c_`.
 */
#include "app/modules/pdv/submodules/venda/submodules/pagamento_item/stores/venda_item_pagamento_parcela_store.h"

// `base` is declared before `c_`, so it is copied out of `campos` before the move empties it.
VendaItemPagamentoParcelaStore::VendaItemPagamentoParcelaStore(Campos campos, QObject* parent)
    : ObservableStore(parent), base(campos.base), c_(std::move(campos)) {}

QString VendaItemPagamentoParcelaStore::setIdVendaItem(const QString& id) { return set(c_.idVendaItem, id); }
QString VendaItemPagamentoParcelaStore::setIdVendaItemComposicao(const QString& id) {
    return set(c_.idVendaItemComposicao, id);
}
QString VendaItemPagamentoParcelaStore::setIdTaxaServico(const QString& id) { return set(c_.idTaxaServico, id); }
QString VendaItemPagamentoParcelaStore::setIdVendaFormaPagamento(const QString& id) {
    return set(c_.idVendaFormaPagamento, id);
}
double VendaItemPagamentoParcelaStore::setQuantidade(double quantidade) { return set(c_.quantidade, quantidade); }
double VendaItemPagamentoParcelaStore::setValor(double valor) { return set(c_.valor, valor); }
bool VendaItemPagamentoParcelaStore::setPago(bool pago) { return set(c_.pago, pago); }

void VendaItemPagamentoParcelaStore::setSelecionado(bool selecionado) {
    // Clearing a paid share still goes through; just the tick is refused.
    if (c_.pago && selecionado) return;
    set(c_.selecionado, selecionado);
}

std::shared_ptr<VendaItemPagamentoParcelaStore> VendaItemPagamentoParcelaStore::clone() const {
    Campos campos = c_;
    // `c_.base` still has the values from construction, while callers may have assigned to `base`
    // since, so the copy takes the current one.
    campos.base = base.clone();
    return std::make_shared<VendaItemPagamentoParcelaStore>(std::move(campos));
}

VendaItemPagamentoParcelaDto VendaItemPagamentoParcelaStore::toDto() const {
    VendaItemPagamentoParcelaDto dto;
    dto.base = base.toBaseDtoFields();
    dto.idVendaItem = c_.idVendaItem;
    dto.idVendaItemComposicao = c_.idVendaItemComposicao;
    dto.idVendaTaxaServico = c_.idTaxaServico;
    dto.idVendaFormaPagamento = c_.idVendaFormaPagamento;
    dto.quantidade = c_.quantidade;
    dto.valor = c_.valor;
    dto.pago = c_.pago;
    return dto;
}
