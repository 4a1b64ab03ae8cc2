/*
 * Builds a sale's totals in layers: the net values of the live lines, the fees on them, the global
 * discount over both, then receipts added and returns taken off. Nothing is cached, so a change in
 * the sale shows in the next read. The fee totals and the discount base pass one liquidosItens
 * result through the private overloads, so L and the per-line fee cuts come from the same values.
 */
#include "app/modules/pdv/submodules/venda/stores/preco_venda.h"

#include "app/modules/pdv/submodules/venda/stores/i_preco_venda_owner.h"
#include "app/modules/pdv/submodules/venda/stores/preco_utils.h"
#include "pkg_utils/extensions/double_extension.h"

namespace {
double precoVendaRound2(double value) { return DoubleExtension::toRound(value, 2); }

// Adds in binary and rounds once at the end, so the small errors of summing cents do not reach the
// total. With no live line the result is 0.
template <typename Valor>
double somaNaoCancelados(const VendaItemStores& itens, Valor valor) {
    double soma = 0;
    for (const auto& item : itens)
        if (!item->cancelado()) soma += valor(*item);
    return precoVendaRound2(soma);
}
}  // namespace
VendaItemStores PrecoVenda::itensNaoCancelados() const {
    VendaItemStores result;
    for (const auto& item : venda_.itens())
        if (!item->cancelado()) result.append(item);
    return result;
}

// Keeps each live line's net value beside the total because percentage fees are cut line by line
// and cannot be worked out from the total alone.
PrecoVenda::LiquidosItens PrecoVenda::liquidosItens() const {
    LiquidosItens liquidos;
    const VendaItemStores& itens = venda_.itens();
    liquidos.valores.reserve(size_t(itens.size()));
    double soma = 0;
    for (const auto& item : itens) {
        if (item->cancelado()) continue;
        const double liquido = item->valorTotalLiquido();
        liquidos.valores.push_back(liquido);
        soma += liquido;
    }
    liquidos.total = precoVendaRound2(soma);
    return liquidos;
}

double PrecoVenda::valorTotalLiquidoItens() const { return liquidosItens().total; }
double PrecoVenda::valorTotalBrutoItens() const {
    return somaNaoCancelados(venda_.itens(), [](const VendaItemStore& i) { return i.valorTotalBruto(); });
}
double PrecoVenda::valorTotalDescontoReaisItens() const {
    return somaNaoCancelados(venda_.itens(), [](const VendaItemStore& i) { return i.descontoReais(); });
}
double PrecoVenda::valorTotalComplementosItens() const {
    return somaNaoCancelados(venda_.itens(), [](const VendaItemStore& i) { return i.valorComplementosTotal(); });
}

double PrecoVenda::valorTotalTaxaEntrega() const { return venda_.valorTaxaEntrega().value_or(0); }

VendaTaxaServicoStores PrecoVenda::taxasServicoSelecionadas() const {
    VendaTaxaServicoStores result;
    for (const auto& taxa : venda_.taxasServico())
        if (taxa->selecionada()) result.append(taxa);
    return result;
}

VendaTaxaServicoStores PrecoVenda::taxaServicoValorSelecionadas() const {
    VendaTaxaServicoStores result;
    for (const auto& taxa : taxasServicoSelecionadas())
        if (taxa->isValor()) result.append(taxa);
    return result;
}

// Cuts each selected percentage fee on each live line before summing: 33.33 and 16.67 at 10 % give
// 3.33 + 1.66 = 4.99, where a single cut on 50.00 would give 5.00.
double PrecoVenda::taxasServicoPercentual(const LiquidosItens& liquidos) const {
    VendaTaxaServicoStores percentuais;
    for (const auto& taxa : taxasServicoSelecionadas())
        if (taxa->isPercentual()) percentuais.append(taxa);
    if (percentuais.isEmpty()) return 0;
    double soma = 0;
    for (double liquido : liquidos.valores)
        for (const auto& taxa : percentuais) soma += PrecoUtils::calcularCorteTaxaPercentual(liquido, taxa->valor);
    return precoVendaRound2(soma);
}

// Fixed fees do not need a live line: with every line cancelled, a selected fee of 5.00 is still
// charged while the percentage part is 0.
double PrecoVenda::taxasServico(const LiquidosItens& liquidos) const {
    double somaFixas = 0;
    for (const auto& taxa : taxaServicoValorSelecionadas()) somaFixas += taxa->calcularValor(liquidos.total);
    return precoVendaRound2(precoVendaRound2(somaFixas) + taxasServicoPercentual(liquidos));
}

double PrecoVenda::taxas(const LiquidosItens& liquidos) const { return valorTotalTaxaEntrega() + taxasServico(liquidos); }

// Rounds the items and the fees separately before adding them. taxas() is an unrounded sum, so
// this is where it is brought to cents before the discount percentage applies.
double PrecoVenda::baseCalculoDesconto(const LiquidosItens& liquidos) const {
    return precoVendaRound2(liquidos.total) + precoVendaRound2(taxas(liquidos));
}

double PrecoVenda::valorTotalTaxasServicoPercentual() const { return taxasServicoPercentual(liquidosItens()); }
double PrecoVenda::valorTotalTaxasServico() const { return taxasServico(liquidosItens()); }
double PrecoVenda::valorTotalTaxas() const { return taxas(liquidosItens()); }

// Reads taxa.valor as a percentage without looking at the fee's type or selection, so the caller
// must pass a percentage fee.
double PrecoVenda::valorTaxaServicoPercentual(const VendaTaxaServicoStore& taxa) const {
    double soma = 0;
    for (const auto& item : venda_.itens())
        if (!item->cancelado()) soma += PrecoUtils::calcularCorteTaxaPercentual(item->valorTotalLiquido(), taxa.valor);
    return precoVendaRound2(soma);
}

// The sale's gross is already net of each line's own discount; valorTotalBrutoItens gives the
// amount before those discounts and without add-ons.
double PrecoVenda::valorTotalBruto() const { return precoVendaRound2(valorTotalLiquidoItens()); }
double PrecoVenda::valorTotalAcrescimos() const { return precoVendaRound2(valorTotalTaxas()); }
double PrecoVenda::baseCalculoDesconto() const { return baseCalculoDesconto(liquidosItens()); }

double PrecoVenda::descontoReaisTotal() const {
    return PrecoUtils::calcularDescontoReais(baseCalculoDesconto(), venda_.descontoPercentual());
}

double PrecoVenda::valorTotalLiquido() const {
    const double base = baseCalculoDesconto();
    return base - PrecoUtils::calcularDescontoReais(base, venda_.descontoPercentual());
}

double PrecoVenda::valorTotalLiquidoRecebimentos() const {
    double soma = 0;
    for (double valor : venda_.valoresLiquidosRecebimentos()) soma += valor;
    return precoVendaRound2(soma);
}

double PrecoVenda::valorTotalLiquidoDevolucoes() const {
    double soma = 0;
    for (const auto& devolvido : venda_.itensDevolvidos()) soma += devolvido->valorTotal();
    return precoVendaRound2(soma);
}

double PrecoVenda::valorTotal() const {
    const double base = baseCalculoDesconto();
    const double desconto = PrecoUtils::calcularDescontoReais(base, venda_.descontoPercentual());
    return precoVendaRound2((base - desconto) + valorTotalLiquidoRecebimentos() - valorTotalLiquidoDevolucoes());
}

double PrecoVenda::valorPago() const { return venda_.valorPago(); }
double PrecoVenda::valorTroco() const { return precoVendaRound2(valorPago() - valorTotal()); }
double PrecoVenda::descontoPercentual() const { return venda_.descontoPercentual(); }
