#pragma once

#include <QList>
#include <memory>

#include "app/modules/pdv/submodules/venda/dtos/venda_pagamento.h"
#include "app/modules/pdv/submodules/venda/stores/venda_forma_pagamento_store.h"

using FormasPagamentoStores = QList<std::shared_ptr<VendaFormaPagamentoStore>>;

// The payment set of a sale being edited. It owns every entry the sale has, removed ones and
// the operation entries included; its views show only what counts. A change of any entry
// notifies the set's observers too.
class VendaPagamentoStore : public ObservableStore {
    Q_OBJECT

public:
    explicit VendaPagamentoStore(FormasPagamentoStores formasPagamentos = {}, QObject* parent = nullptr);

    // Every entry, in order; a new list the caller may walk while the set changes.
    FormasPagamentoStores getPagamentos() const { return formasPagamentos_; }
    // The entries not deleted, operation entries included.
    FormasPagamentoStores formasPagamentosComOperacoes() const;
    // The customer's payments: neither deleted nor operation entries.
    FormasPagamentoStores formasPagamentos() const;
    // round2 of the amounts of formasPagamentos.
    double valorTotalPago() const;
    // The payments whose amount may move: neither cash nor fixed.
    FormasPagamentoStores formasNaoFixadas() const;

    bool temPagamentoEmDinheiro() const { return tem(EnumFormaPagamento::dinheiro); }
    bool temPagamentoEmCartao() const;
    bool temPagamentoEmCartaoCredito() const { return tem(EnumFormaPagamento::cartaoCredito); }
    bool temPagamentoEmCartaoDebito() const { return tem(EnumFormaPagamento::cartaoDebito); }
    bool temPagamentoEmValeAlimentacao() const { return tem(EnumFormaPagamento::valeAlimentacao); }
    bool temPagamentoEmValeRefeicao() const { return tem(EnumFormaPagamento::valeRefeicao); }
    bool temPagamentoEmCrediario() const { return tem(EnumFormaPagamento::crediario); }
    bool temPagamentoEmPix() const { return tem(EnumFormaPagamento::pix); }
    bool temPagamentoEmOutros() const { return tem(EnumFormaPagamento::outros); }

    // Appends without any check.
    void adicionarPagamento(std::shared_ptr<VendaFormaPagamentoStore> pagamento);
    // An entry never stored leaves the list; a stored one stays, deleted and cancelled by the
    // operator, so that saving the sale soft-deletes its row.
    void removerPagamento(const std::shared_ptr<VendaFormaPagamentoStore>& pagamento);
    // Spreads `valor` in equal parts over formasNaoFixadas, plus one part for a payment about
    // to be added when `incluirNovaForma`; the cents left over go to that new payment, else to
    // the last entry. Answers the amount of the new payment or of that last entry; 0 when
    // there is nothing to spread over.
    double ratearFormasNaoFixadas(double valor, bool incluirNovaForma = false);

    // Deep copies of every entry.
    std::shared_ptr<VendaPagamentoStore> clone() const;
    // Every entry's record, removed ones and operation entries included.
    VendaPagamento toDto() const;

private:
    bool tem(EnumFormaPagamento forma) const;
    void observar(const std::shared_ptr<VendaFormaPagamentoStore>& pagamento);

    FormasPagamentoStores formasPagamentos_;
};
