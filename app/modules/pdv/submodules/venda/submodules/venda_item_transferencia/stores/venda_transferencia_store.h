#pragma once

#include <optional>

#include "app/modules/mesas_comandas/dtos/mesa_comanda_dto.h"
#include "app/modules/pdv/submodules/venda/submodules/venda_item_transferencia/stores/venda_item_transferencia_store.h"

// A move of items being prepared: one line per live item of the source sale, in the sale's
// order, and the card chosen to receive them.
class VendaTransferenciaStore : public ObservableStore {
    Q_OBJECT

public:
    VendaTransferenciaStore(QString idVendaOriginal, VendaItemTransferenciaStores itens);

    const QString& idVendaOriginal() const { return idVendaOriginal_; }
    const VendaItemTransferenciaStores& itens() const { return itens_; }
    const std::optional<MesaComandaDto>& destino() const { return destino_; }

    // What the lines ask to move, and what their items hold.
    double qtdTotalSelecionada() const;
    double qtdTotalDisponivel() const;

    void setDestino(const MesaComandaDto& destino);

private:
    QString idVendaOriginal_;
    VendaItemTransferenciaStores itens_;
    std::optional<MesaComandaDto> destino_;
};
