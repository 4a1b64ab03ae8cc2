/*
 * Keeps a sale's payment entries in one list and works out the views, the total and the presence
 * flags from it on each call, so there is no second copy to keep in step. Entries come in through
 * the constructor or adicionarPagamento, and both subscribe the set to the entry. Removing a
 * stored entry and spreading an amount write to the entries inside action, which groups their
 * notifications.
 */
#include "app/modules/pdv/submodules/venda/stores/venda_pagamento_store.h"

#include "pkg_utils/extensions/double_extension.h"

VendaPagamentoStore::VendaPagamentoStore(FormasPagamentoStores formasPagamentos, QObject* parent)
    : ObservableStore(parent), formasPagamentos_(std::move(formasPagamentos)) {
    for (const auto& pagamento : formasPagamentos_) observar(pagamento);
}

void VendaPagamentoStore::observar(const std::shared_ptr<VendaFormaPagamentoStore>& pagamento) {
    connect(pagamento.get(), &ObservableStore::changed, this, [this] { notify(); });
}

FormasPagamentoStores VendaPagamentoStore::formasPagamentosComOperacoes() const {
    FormasPagamentoStores result;
    for (const auto& f : formasPagamentos_) {
        if (!f->deletado()) result.append(f);
    }
    return result;
}

FormasPagamentoStores VendaPagamentoStore::formasPagamentos() const {
    FormasPagamentoStores result;
    for (const auto& f : formasPagamentos_) {
        if (!f->deletado() && !f->isOperacao()) result.append(f);
    }
    return result;
}

double VendaPagamentoStore::valorTotalPago() const {
    double total = 0;
    for (const auto& f : formasPagamentos()) total += f->valor();
    // Rounding removes the noise of summing doubles, where 0.1 + 0.2 would give
    // 0.30000000000000004.
    return DoubleExtension::toRound(total, 2);
}

FormasPagamentoStores VendaPagamentoStore::formasNaoFixadas() const {
    FormasPagamentoStores result;
    for (const auto& f : formasPagamentos()) {
        if (f->formaPagamento() != EnumFormaPagamento::dinheiro && !f->fixada()) result.append(f);
    }
    return result;
}

bool VendaPagamentoStore::tem(EnumFormaPagamento forma) const {
    for (const auto& f : formasPagamentos()) {
        if (f->formaPagamento() == forma) return true;
    }
    return false;
}

bool VendaPagamentoStore::temPagamentoEmCartao() const {
    for (const auto& f : formasPagamentos()) {
        if (EnumFormaPagamentoExtension::isCartao(f->formaPagamento())) return true;
    }
    return false;
}

void VendaPagamentoStore::adicionarPagamento(std::shared_ptr<VendaFormaPagamentoStore> pagamento) {
    observar(pagamento);
    formasPagamentos_.append(std::move(pagamento));
    notify();
}

void VendaPagamentoStore::removerPagamento(const std::shared_ptr<VendaFormaPagamentoStore>& pagamento) {
    if (!pagamento->pagamentoSalvo()) {
        if (formasPagamentos_.removeOne(pagamento)) {
            // Without this, an entry still held elsewhere would go on notifying this set's
            // observers.
            disconnect(pagamento.get(), nullptr, this, nullptr);
            notify();
        }
        return;
    }
    // Matched by id, not by pointer, so a clone of the entry serves as argument; an unknown id
    // changes nothing.
    for (const auto& f : formasPagamentos_) {
        if (f->base().id == pagamento->base().id) {
            action([&f] {
                f->setDeletado();
                f->setPagCanceladoPeloUsuario();
            });
            return;
        }
    }
}

double VendaPagamentoStore::ratearFormasNaoFixadas(double valor, bool incluirNovaForma) {
    const FormasPagamentoStores formas = formasNaoFixadas();
    const int n = static_cast<int>(formas.size()) + (incluirNovaForma ? 1 : 0);
    // Guards the division below.
    if (n == 0) return 0;
    const double parte = DoubleExtension::toRound(valor / n, 2);
    // The rest can be negative: 20 over three gives parts of 6.67 and a rest of -0.01, so the last
    // amount is 6.66.
    const double resto = DoubleExtension::toRound(valor - n * parte, 2);
    action([&] {
        for (const auto& f : formas) f->setValor(parte);
        if (!incluirNovaForma && resto != 0) formas.last()->setValor(parte + resto);
    });
    return DoubleExtension::toRound(parte + resto, 2);
}

std::shared_ptr<VendaPagamentoStore> VendaPagamentoStore::clone() const {
    FormasPagamentoStores copias;
    for (const auto& f : formasPagamentos_) copias.append(f->clone());
    // The constructor subscribes the new set to the copies, so the two sets do not hear each
    // other's entries.
    return std::make_shared<VendaPagamentoStore>(std::move(copias));
}

VendaPagamento VendaPagamentoStore::toDto() const {
    QList<VendaFormaPagamentoDto> dtos;
    for (const auto& f : formasPagamentos_) dtos.append(f->toDto());
    return VendaPagamento(std::move(dtos));
}
