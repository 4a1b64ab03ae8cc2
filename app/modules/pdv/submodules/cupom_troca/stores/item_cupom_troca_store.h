#pragma once

#include <optional>

#include "app/modules/pdv/submodules/cupom_troca/dtos/cupom_troca_dto.h"
#include "app/modules/pdv/submodules/venda/dtos/venda_item_dto.h"
#include "app/shared/stores/observable_store.h"

// One unit of a sold line (or a whole line of a unit with decimals) offered an exchange
// voucher, the voucher it already has and whether the operator ticked it.
class ItemCupomTrocaStore : public ObservableStore {
    Q_OBJECT
public:
    ItemCupomTrocaStore(VendaItemDto vendaItem, std::optional<CupomTrocaDto> cupom, double quantidade,
                        QObject* parent = nullptr);

    const VendaItemDto& vendaItem() const { return vendaItem_; }
    const std::optional<CupomTrocaDto>& cupom() const { return cupom_; }
    void setCupom(std::optional<CupomTrocaDto> cupom) {
        cupom_ = std::move(cupom);
        notify();
    }
    double quantidade() const { return quantidade_; }
    bool selecionado() const { return selecionado_; }
    void setSelecionado(bool selecionado) { set(selecionado_, selecionado); }

    bool temCupom() const { return cupom_.has_value(); }
    // "1 UN", "1,500 KG": the quantity with the line's decimals and its unit.
    QString unidadeDisplay() const;
    // "Cupom gerado" or "Cupom pendente".
    QString cupomGeradoDisplay() const;

private:
    VendaItemDto vendaItem_;
    std::optional<CupomTrocaDto> cupom_;
    double quantidade_;
    bool selecionado_ = false;
};
