#pragma once

#include <QList>
#include <memory>

#include "app/modules/pdv/submodules/cupom_troca/services/cupom_troca_service.h"
#include "app/modules/pdv/submodules/cupom_troca/stores/item_cupom_troca_store.h"
#include "app/modules/pdv/submodules/venda/dtos/venda_dto.h"
#include "app/shared/stores/observable_store.h"

// The choice of the units of a finished sale that get an exchange voucher: one entry per unit
// of each live line outside compositions (one per line of a unit with decimals), each with the
// voucher it already has. Confirming stores a voucher for every ticked entry without one.
class SelecionarItensCupomTrocaController : public ObservableStore {
    Q_OBJECT
public:
    // `idDispositivo`: this device, whose numbering the new vouchers take.
    SelecionarItensCupomTrocaController(std::shared_ptr<CupomTrocaService> service, QString idDispositivo,
                                        QObject* parent = nullptr);

    // The sale's entries afresh, every one unticked.
    void load(const VendaDto& venda);
    const QList<std::shared_ptr<ItemCupomTrocaStore>>& itens() const { return itens_; }
    // False for no entries, else whether every entry is ticked.
    bool todosSelecionados() const;
    // Unticks all when all are ticked, else ticks all.
    void selecionarTodos();
    // A voucher for each ticked entry without one, in list order, each stored before the next
    // number is read; a failure stops there and keeps the ones stored.
    void gerarCupons();
    // The vouchers of the ticked entries in list order; refuses "Nenhum cupom foi selecionado."
    // when there are none.
    QList<CupomTrocaDto> getCuponsItensSelecionados() const;

private:
    std::shared_ptr<CupomTrocaService> service_;
    QString idDispositivo_;
    VendaDto venda_;
    QList<std::shared_ptr<ItemCupomTrocaStore>> itens_;
};
