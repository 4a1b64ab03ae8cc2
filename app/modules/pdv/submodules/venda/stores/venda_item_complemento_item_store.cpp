#include "app/modules/pdv/submodules/venda/stores/venda_item_complemento_item_store.h"

#include "app/shared/stores/store_field.h"

VendaItemComplementoItemStore::VendaItemComplementoItemStore(BaseStoreFields base, QString descricao,
                                                             std::optional<double> preco, bool selecionado,
                                                             QObject* parent)
    : QObject(parent), base_(std::move(base)), selecionado_(selecionado), descricao_(std::move(descricao)), preco_(preco) {}

void VendaItemComplementoItemStore::setBase(const BaseStoreFields& base) {
    base_ = base;
    emit changed();
}
void VendaItemComplementoItemStore::setSelecionado(bool selecionado) { StoreField::set(*this, selecionado_, selecionado); }
void VendaItemComplementoItemStore::setPreco(std::optional<double> preco) { StoreField::set(*this, preco_, preco); }
void VendaItemComplementoItemStore::setDescricaoComplemento(const QString& descricao) {
    StoreField::set(*this, descricaoComplemento_, descricao);
}
void VendaItemComplementoItemStore::setLimites(double minimo, double maximo) {
    if (limiteMinimo_ == minimo && limiteMaximo_ == maximo) return;
    limiteMinimo_ = minimo;
    limiteMaximo_ = maximo;
    emit changed();
}

std::shared_ptr<VendaItemComplementoItemStore> VendaItemComplementoItemStore::clone() const {
    auto copia = std::make_shared<VendaItemComplementoItemStore>(base_.clone(), descricao_, preco_, selecionado_);
    copia->idVendaItem = idVendaItem;
    copia->idComplemento = idComplemento;
    copia->descricaoComplemento_ = descricaoComplemento_;
    copia->limiteMinimo_ = limiteMinimo_;
    copia->limiteMaximo_ = limiteMaximo_;
    return copia;
}
