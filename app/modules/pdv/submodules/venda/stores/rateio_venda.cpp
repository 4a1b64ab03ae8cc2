/*
 * Splits a sale's discount and fees over its lines, then repairs the cent differences that
 * rounding leaves. An instance holds the sale's amounts and answers one share per call without
 * touching a line. The static corrections read the shares already stored in the lines, so those
 * must be filled in before a correction runs.
 */
#include "app/modules/pdv/submodules/venda/stores/rateio_venda.h"

#include <algorithm>

#include "app/modules/pdv/submodules/venda/stores/preco_venda.h"
#include "pkg_utils/extensions/double_extension.h"

namespace {
double centavos(double value) { return DoubleExtension::toRound(value, 2); }

// The live lines, largest valorTotalOperacao first; equal ones keep the sale's order.
QList<VendaItemDto*> porValorOperacao(QList<VendaItemDto>& itens) {
    // The pointers aim into the caller's list, so writes through them change the sale's own lines;
    // they hold only while that list is not resized.
    QList<VendaItemDto*> vivos;
    for (VendaItemDto& item : itens)
        if (!item.cancelado) vivos.append(&item);
    std::stable_sort(vivos.begin(), vivos.end(),
                     [](const VendaItemDto* a, const VendaItemDto* b) { return a->valorTotalOperacao > b->valorTotalOperacao; });
    return vivos;
}
}  // namespace
RateioVenda::RateioVenda(const PrecoVenda& venda)
    : RateioVenda(venda.valorTotalLiquidoItens(), venda.descontoReaisTotal(), venda.valorTotalTaxaEntrega(),
                  venda.valorTotalTaxasServico()) {}

RateioVenda::RateioVenda(double valorTotalLiquidoItens, double descontoReais, double taxaEntrega, double taxasServico)
    : valorTotalLiquidoItens_(valorTotalLiquidoItens),
      descontoReais_(descontoReais),
      taxaEntrega_(taxaEntrega),
      taxasServico_(taxasServico) {}

double RateioVenda::proporcao(double valor, double valorTotalLiquido) const {
    const double fator = valorTotalLiquidoItens_ != 0 ? valor / valorTotalLiquidoItens_ : 0;
    return centavos(fator * valorTotalLiquido);
}

double RateioVenda::descontoReaisOperacao(double valorTotalLiquido) const {
    return proporcao(descontoReais_, valorTotalLiquido);
}
double RateioVenda::taxaEntregaReaisOperacao(double valorTotalLiquido) const {
    return proporcao(taxaEntrega_, valorTotalLiquido);
}
double RateioVenda::taxaServicoReaisOperacao(double valorTotalLiquido) const {
    return proporcao(taxasServico_, valorTotalLiquido);
}

void RateioVenda::tratarDiferencaRateioDesconto(QList<VendaItemDto>& itens, double descontoReais) {
    double soma = 0;
    for (const VendaItemDto& item : itens)
        if (!item.cancelado) soma += item.descontoReaisOperacao.value_or(0);
    if (descontoReais == centavos(soma)) return;
    // Positive when too little was shared out: 10.00 over three lines of 10.00 gives 3 × 3.33 =
    // 9.99, so 0.01 is left and the first line ends at 3.34.
    double resto = centavos(descontoReais - centavos(soma));
    for (VendaItemDto* item : porValorOperacao(itens)) {
        if (resto == 0) return;
        const double parte = item->descontoReaisOperacao.value_or(0);
        // With a share of 0.01 and a remainder of -0.02, the line drops to 0 and -0.01 moves on to
        // the next line.
        const double ajuste = centavos(parte + resto) < 0 ? -parte : resto;
        item->descontoReaisOperacao = parte + ajuste;
        resto = centavos(resto - ajuste);
    }
}

void RateioVenda::tratarDiferencaRateioTaxa(QList<VendaItemDto>& itens, double taxaEntrega) {
    double soma = 0;
    for (const VendaItemDto& item : itens)
        if (!item.cancelado) soma += item.taxaEntregaReaisOperacao.value_or(0);
    const double rateado = centavos(soma);
    if (taxaEntrega == rateado) return;
    const QList<VendaItemDto*> vivos = porValorOperacao(itens);
    // When all lines are cancelled nothing can carry the fee, and first() needs a non-empty list.
    if (vivos.isEmpty()) return;
    VendaItemDto* maior = vivos.first();
    // A fee of 5.00 over three equal lines gives 3 × 1.67 = 5.01; the surplus of 0.01 comes off
    // this line, which ends at 1.66.
    maior->taxaEntregaReaisOperacao = centavos(maior->taxaEntregaReaisOperacao.value_or(0) - centavos(rateado - taxaEntrega));
}
