#pragma once

#include <QList>

#include "app/modules/pdv/submodules/venda/dtos/venda_item_dto.h"

class PrecoVenda;

// The sale-level discount and fees apportioned over the lines when a sale becomes its
// record: each line takes them in proportion to its net value (cancelled lines too), then
// the sale moves the rounding remainders of the discount and of the delivery fee onto its
// live lines. The service-fee shares and the lines' totals are not corrected.
class RateioVenda {
public:
    // The sale's amounts taken once, so converting n lines reads the sale once, not n times.
    explicit RateioVenda(const PrecoVenda& venda);
    RateioVenda(double valorTotalLiquidoItens, double descontoReais, double taxaEntrega, double taxasServico);

    // round2(amount / L × the line's net value); 0 when L is 0.
    double descontoReaisOperacao(double valorTotalLiquido) const;
    double taxaEntregaReaisOperacao(double valorTotalLiquido) const;
    double taxaServicoReaisOperacao(double valorTotalLiquido) const;

    // Makes the live lines' discount shares add up to `descontoReais`. The lines, largest
    // valorTotalOperacao first (ties keep their order), each take the remainder, or, when
    // that would take their share below 0, give up their whole share and the rest goes on;
    // so it never fails and never leaves a share below 0.
    static void tratarDiferencaRateioDesconto(QList<VendaItemDto>& itens, double descontoReais);
    // The delivery fee's remainder goes to the live line of largest valorTotalOperacao.
    static void tratarDiferencaRateioTaxa(QList<VendaItemDto>& itens, double taxaEntrega);

private:
    double proporcao(double valor, double valorTotalLiquido) const;

    double valorTotalLiquidoItens_;
    double descontoReais_;
    double taxaEntrega_;
    double taxasServico_;
};
