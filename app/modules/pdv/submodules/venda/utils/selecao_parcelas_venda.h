#pragma once

#include <QString>

#include "app/modules/pdv/submodules/venda/stores/venda_item_store.h"
#include "app/modules/pdv/submodules/venda/submodules/taxa/stores/venda_taxa_servico_store.h"

// The bill split seen from the whole sale: what the operator selected of its lines, composed
// lines and service fees, what that is worth with its part of the percentage fees, and the
// marking of the selected shares as paid by a payment, or their release when it goes. A
// composed line counts once, however many of its flavour lines the sale holds.
class SelecaoParcelasVenda {
public:
    // `itens` are all the sale's lines, cancelled ones included. The lists are kept as copies:
    // they share the caller's storage until one side changes, so a copy costs a reference
    // count, and a selection made from a temporary list stays valid.
    SelecaoParcelasVenda(VendaItemStores itens, VendaTaxaServicoStores taxasServico);

    // Some live line or composed line has a selected, unpaid share, or some fee a selected one.
    bool temParcelaSelecionada() const;
    // Some line (cancelled ones too) or fee has a paid share.
    bool possuiParcelaPaga() const;
    // The selected line and composed-line shares plus their part of the percentage fees, which
    // is the fees' total in the proportion the selection bears to the lines' net total.
    double valorTotalItensSelecionados(double valorTotalLiquidoItens, double valorTotalTaxasServicoPercentual) const;
    // round2 of the fees' selected, unpaid live shares.
    double totalSelecionadoPagamentoTaxaServico() const;
    double valorTotalItensTaxasServicoSelecionados(double valorTotalLiquidoItens,
                                                   double valorTotalTaxasServicoPercentual) const;
    // The amount the payment page proposes: the selection, or the whole open amount when
    // nothing is selected.
    double valorTotalItensMaisTaxasSelecionadas(double valorTotalLiquidoItens, double valorTotalTaxasServicoPercentual,
                                                double valorRestante) const;

    // The selected shares become paid by that payment. Answers whether any share changed.
    bool marcarParcelasSelecionadasComoPagas(const QString& idVendaFormaPagamento) const;
    // The shares that payment paid become free again. Answers whether any share changed.
    bool desmarcarParcelas(const QString& idVendaFormaPagamento) const;

private:
    // Hands `fn` each owner of shares once: the live lines outside composed lines, and the
    // composed line of the first live line of each.
    template <typename Fn>
    void porDono(Fn&& fn) const;

    VendaItemStores itens_;
    VendaTaxaServicoStores taxasServico_;
};
