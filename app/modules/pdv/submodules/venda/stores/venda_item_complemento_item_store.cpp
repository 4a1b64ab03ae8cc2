/*
 * Keeps the add-on's values in one Campos struct and changes them through set, while the two ids
 * that tie it to a line and a group are public members that callers assign directly. The struct
 * still has its own copies of those ids from construction, so clone and toDto read the public
 * members.
 */
#include "app/modules/pdv/submodules/venda/stores/venda_item_complemento_item_store.h"

// The ids are copied out before the struct is moved into c_, which holds because the class
// declares them ahead of c_.
VendaItemComplementoItemStore::VendaItemComplementoItemStore(Campos campos, QObject* parent)
    : ObservableStore(parent), idVendaItem(campos.idVendaItem), idComplemento(campos.idComplemento), c_(std::move(campos)) {}

void VendaItemComplementoItemStore::setBase(const BaseStoreFields& base) { set(c_.base, base); }
bool VendaItemComplementoItemStore::setSelecionado(bool selecionado) { return set(c_.selecionado, selecionado); }
void VendaItemComplementoItemStore::setDescricao(const QString& descricao) { set(c_.descricao, descricao); }
void VendaItemComplementoItemStore::setPreco(std::optional<double> preco) { set(c_.preco, preco); }
void VendaItemComplementoItemStore::setDescricaoComplemento(const QString& descricao) {
    set(c_.descricaoComplemento, descricao);
}
void VendaItemComplementoItemStore::setLimiteMinimo(double limite) { set(c_.limiteMinimo, limite); }
void VendaItemComplementoItemStore::setLimiteMaximo(double limite) { set(c_.limiteMaximo, limite); }

std::shared_ptr<VendaItemComplementoItemStore> VendaItemComplementoItemStore::clone() const {
    Campos campos = c_;
    // c_ may hold outdated ids: an add-on built for line "a" and then assigned to "b" must give a
    // clone for "b".
    campos.idVendaItem = idVendaItem;
    campos.idComplemento = idComplemento;
    return std::make_shared<VendaItemComplementoItemStore>(std::move(campos));
}

VendaItemComplementoItemDto VendaItemComplementoItemStore::toDto() const {
    VendaItemComplementoItemDto dto;
    dto.base = c_.base.toBaseDtoFields();
    dto.idVendaItem = idVendaItem;
    dto.idComplemento = idComplemento;
    dto.descricao = c_.descricao;
    // The record has no absent price, so a missing one is written as 0 and reads back as 0.
    dto.preco = c_.preco.value_or(0);
    dto.descricaoComplemento = c_.descricaoComplemento;
    dto.limiteMinimoComplemento = c_.limiteMinimo;
    dto.limiteMaximoComplemento = c_.limiteMaximo;
    return dto;
}
