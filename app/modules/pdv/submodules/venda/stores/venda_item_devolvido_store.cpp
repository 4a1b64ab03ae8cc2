/*
 * Holds one returned product with its quantity and unit credit, and turns it into a record for
 * saving. Only those two amounts have setters, which go through set(); the total is computed on
 * demand and not written to the record.
 */
#include "app/modules/pdv/submodules/venda/stores/venda_item_devolvido_store.h"

VendaItemDevolvidoStore::VendaItemDevolvidoStore(Campos campos, QObject* parent)
    : ObservableStore(parent),
      base(campos.base),
      idVenda(campos.idVenda),
      idProduto(campos.idProduto),
      idCupomTroca(campos.idCupomTroca),
      descricao(campos.descricao),
      unidade(campos.unidade),
      casasDecimaisUnidade(campos.casasDecimaisUnidade),
      quantidade_(campos.quantidade),
      precoVenda_(campos.precoVenda) {}

double VendaItemDevolvidoStore::setQuantidade(double quantidade) { return set(quantidade_, quantidade); }
double VendaItemDevolvidoStore::setPrecoVenda(double precoVenda) { return set(precoVenda_, precoVenda); }

// Campos is filled by position, in the order its fields are declared. Several neighbours share a
// type, so reordering them there would still compile but swap values here. The base is copied as
// it is, so the copy keeps the id.
std::shared_ptr<VendaItemDevolvidoStore> VendaItemDevolvidoStore::clone() const {
    return std::make_shared<VendaItemDevolvidoStore>(Campos{base, casasDecimaisUnidade, descricao, idCupomTroca,
                                                            idProduto, precoVenda_, quantidade_, idVenda, unidade});
}

VendaItemDevolvidoDto VendaItemDevolvidoStore::toDto() const {
    VendaItemDevolvidoDto dto;
    dto.base = base.toBaseDtoFields();
    dto.idVenda = idVenda;
    dto.idProduto = idProduto;
    dto.idCupomTroca = idCupomTroca;
    dto.descricao = descricao;
    dto.unidade = unidade;
    dto.casasDecimaisUnidade = casasDecimaisUnidade;
    dto.quantidade = quantidade_;
    dto.precoVenda = precoVenda_;
    return dto;
}
