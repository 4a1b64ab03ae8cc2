#pragma once

#include <vector>

#include "app/modules/pdv/submodules/venda/stores/venda_item_store.h"
#include "app/modules/pdv/submodules/venda/submodules/taxa/stores/venda_taxa_servico_store.h"

class IPrecoVendaOwner;

// Every amount a sale derives from its children, computed on each read (binary64, rounded
// with DoubleExtension::toRound at these points and nowhere else: the stored totals and the
// per-line shares depend on the exact results). The sale creates it over itself and
// outlives it; the sale's own totals are these. Each read works the lines' net values out
// once, however many of the totals below it builds on.
//
// "Items" are the lines not cancelled. L = valorTotalLiquidoItens, T = valorTotalTaxas,
// D = descontoReaisTotal (the global discount applies to the items and the fees together).
class PrecoVenda {
public:
    explicit PrecoVenda(const IPrecoVendaOwner& venda) : venda_(venda) {}

    VendaItemStores itensNaoCancelados() const;
    // L = round2(Σ items' net values).
    double valorTotalLiquidoItens() const;
    double valorTotalBrutoItens() const;
    double valorTotalDescontoReaisItens() const;
    double valorTotalComplementosItens() const;
    double valorTotalTaxaEntrega() const;
    VendaTaxaServicoStores taxasServicoSelecionadas() const;
    VendaTaxaServicoStores taxaServicoValorSelecionadas() const;
    // round2(Σ items Σ selected percentage fees, each cut to cents on its own line).
    double valorTotalTaxasServicoPercentual() const;
    // round2(round2(Σ selected fixed fees) + valorTotalTaxasServicoPercentual).
    double valorTotalTaxasServico() const;
    // Delivery fee + service fees, not rounded.
    double valorTotalTaxas() const;
    // A percentage fee's amount on this sale: round2 of its cuts over the items.
    double valorTaxaServicoPercentual(const VendaTaxaServicoStore& taxa) const;

    // round2(L).
    double valorTotalBruto() const;
    // round2(T).
    double valorTotalAcrescimos() const;
    double baseCalculoDesconto() const;
    double descontoReaisTotal() const;
    // round2(L) + round2(T) − D, not rounded again.
    double valorTotalLiquido() const;
    double valorTotalLiquidoRecebimentos() const;
    double valorTotalLiquidoDevolucoes() const;
    // round2(((round2(L) + round2(T)) − D) + R − V).
    double valorTotal() const;
    double valorPago() const;
    // round2(valorPago − valorTotal): negative while the sale is not fully paid.
    double valorTroco() const;
    double descontoPercentual() const;

private:
    // The live lines' net values, in order, and L.
    struct LiquidosItens {
        std::vector<double> valores;
        double total = 0;
    };

    LiquidosItens liquidosItens() const;
    double taxasServicoPercentual(const LiquidosItens& liquidos) const;
    double taxasServico(const LiquidosItens& liquidos) const;
    double taxas(const LiquidosItens& liquidos) const;
    double baseCalculoDesconto(const LiquidosItens& liquidos) const;

    const IPrecoVendaOwner& venda_;
};
