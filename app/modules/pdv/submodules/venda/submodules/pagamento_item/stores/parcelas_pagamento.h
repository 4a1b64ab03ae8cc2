#pragma once

#include "app/modules/pdv/submodules/venda/submodules/pagamento_item/stores/venda_item_pagamento_parcela_store.h"

// The bill-split rules a sale line, a composed line and a service fee share over their list
// of shares. Every view looks only at live shares (no deletion time); a replaced division
// that was stored stays in the list, soft-deleted, so its rows are deleted on the next save.
// A sale line and a composed line are their shares' owners through it and read them through
// its views; the service fee, whose selection rules differ, uses the rules alone.
class ParcelasPagamento {
public:
    using Parcelas = VendaItemPagamentoParcelaStores;

    virtual ~ParcelasPagamento() = default;

    // Every share, soft-deleted ones included.
    virtual const Parcelas& parcelas() const = 0;
    Parcelas parcelasNaoDeletadas() const { return naoDeletadas(parcelas()); }
    Parcelas parcelasSelecionadas() const { return selecionadas(parcelas()); }
    Parcelas parcelasPagas() const { return pagas(parcelas()); }
    Parcelas parcelasNaoPagas() const { return naoPagas(parcelas()); }
    // Only live shares count: an old division replaced after it was stored stays in the list
    // soft-deleted and must not keep a fully paid line from reading as paid.
    bool todasParcelasPagas() const { return todasPagas(parcelas()); }
    bool temParcelaSelecionada() const { return !parcelasSelecionadas().isEmpty(); }
    bool temPagamento() const { return !parcelasPagas().isEmpty(); }
    double totalSelecionado() const { return somaValores(parcelasSelecionadas()); }
    double totalPago() const { return somaValores(parcelasPagas()); }
    bool dividido() const { return parcelasNaoDeletadas().size() > 1; }
    bool podeAlterarDivisao() const { return !temPagamento(); }

    static Parcelas naoDeletadas(const Parcelas& parcelas);
    // Live, selected and not paid.
    static Parcelas selecionadas(const Parcelas& parcelas);
    static Parcelas pagas(const Parcelas& parcelas);
    static Parcelas naoPagas(const Parcelas& parcelas);
    // Some live share exists and every live share is paid.
    static bool todasPagas(const Parcelas& parcelas);
    // round2 of the values, in list order.
    static double somaValores(const Parcelas& parcelas);

    // n equal shares of `quantidade` (to `casasQuantidade` decimals) and `valor` (to cents);
    // the last takes what the rounding left, up or down. The shares are new, unpaid and
    // unselected, with no owner yet. n below 1 is refused.
    static Parcelas dividir(int n, double quantidade, double valor, int casasQuantidade);
    // The shares after a new division: the never-stored old ones go, the stored ones get
    // the current time as deletion time, and the new ones follow.
    static Parcelas substituir(const Parcelas& atuais, const Parcelas& novas);
    // Every share selected now is unselected, paid and tied to the payment.
    static void marcarSelecionadasComoPagas(const Parcelas& parcelas, const QString& idVendaFormaPagamento);
    // A share of the list, soft-deleted ones included, was paid by that payment.
    static bool possuiPagamento(const Parcelas& parcelas, const QString& idVendaFormaPagamento);
    static QList<VendaItemPagamentoParcelaDto> toDtos(const Parcelas& parcelas);
    // Copies of every share, soft-deleted ones included.
    static Parcelas clonar(const Parcelas& parcelas);
};
