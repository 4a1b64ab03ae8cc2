/*
 * Passes on the change signals of its lines and adds up their quantities whenever asked. No total
 * is stored, so there is nothing to refresh when a line changes. The list must hold no null
 * pointers, because the sums dereference each line.
 */
#include "app/modules/pdv/submodules/venda/submodules/venda_item_transferencia/stores/venda_transferencia_store.h"

#include "app/modules/pdv/submodules/venda/stores/venda_item_store.h"

VendaTransferenciaStore::VendaTransferenciaStore(QString idVendaOriginal, VendaItemTransferenciaStores itens)
    : idVendaOriginal_(std::move(idVendaOriginal)), itens_(std::move(itens)) {
    // A line's change is the transfer's: the screens reading the totals follow it.
    for (const auto& linha : itens_) connect(linha.get(), &ObservableStore::changed, this, &ObservableStore::changed);
}

double VendaTransferenciaStore::qtdTotalSelecionada() const {
    double total = 0;
    for (const auto& linha : itens_) total += linha->qtd();
    return total;
}

// A line without an item adds nothing here, though its qtd still counts in qtdTotalSelecionada.
double VendaTransferenciaStore::qtdTotalDisponivel() const {
    double total = 0;
    for (const auto& linha : itens_)
        if (linha->item()) total += linha->item()->qtd();
    return total;
}

// Notifies even when the same card is chosen again.
void VendaTransferenciaStore::setDestino(const MesaComandaDto& destino) {
    destino_ = destino;
    notify();
}
