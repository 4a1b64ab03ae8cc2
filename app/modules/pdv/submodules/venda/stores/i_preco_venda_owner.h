#pragma once

#include <QList>
#include <optional>

#include "app/modules/pdv/submodules/venda/stores/venda_item_devolvido_store.h"
#include "app/modules/pdv/submodules/venda/stores/venda_item_store.h"
#include "app/modules/pdv/submodules/venda/submodules/taxa/stores/venda_taxa_servico_store.h"

// What a sale offers to its PrecoVenda: the children its totals are made of.
class IPrecoVendaOwner {
public:
    virtual ~IPrecoVendaOwner() = default;
    // Every line, cancelled ones included, in the order they were added.
    virtual const VendaItemStores& itens() const = 0;
    virtual const VendaTaxaServicoStores& taxasServico() const = 0;
    // The delivery fee's value; none without delivery data or without a fee.
    virtual std::optional<double> valorTaxaEntrega() const = 0;
    // The net values of the customer-account instalments received with the sale, in order.
    virtual QList<double> valoresLiquidosRecebimentos() const = 0;
    virtual const VendaItemDevolvidoStores& itensDevolvidos() const = 0;
    virtual double descontoPercentual() const = 0;
    // The payment set's total paid; 0 without a payment set.
    virtual double valorPago() const = 0;
};
