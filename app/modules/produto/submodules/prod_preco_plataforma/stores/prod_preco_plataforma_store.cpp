/*
 * Turns a platform price record into an edit store and back. The factory gives each store its own
 * base fields, filled from the record; toDto reads them back together with the product, platform
 * and price.
 */
#include "app/modules/produto/submodules/prod_preco_plataforma/stores/prod_preco_plataforma_store.h"

// A null base is replaced by new base fields, because toDto and vivoEm dereference base_ without a
// check.
ProdPrecoPlataformaStore::ProdPrecoPlataformaStore(std::shared_ptr<BaseStoreFields> base, QString idProduto,
                                                   EnumPlataformaVenda plataformaVenda, double precoVenda)
    : base_(base ? std::move(base) : std::make_shared<BaseStoreFields>()),
      idProduto_(std::move(idProduto)),
      plataformaVenda_(plataformaVenda),
      precoVenda_(precoVenda) {}

void ProdPrecoPlataformaStore::setBase(std::shared_ptr<BaseStoreFields> base) {
    // Pointers are compared, not contents: the same object stays silent, while another one
    // notifies even when its fields are equal.
    if (base == base_) return;
    base_ = std::move(base);
    notify();
}

ProdPrecoPlataformaDto ProdPrecoPlataformaStore::toDto() const {
    ProdPrecoPlataformaDto record;
    record.base = base_->toBaseDtoFields();
    record.plataformaVenda = plataformaVenda_;
    record.precoVenda = precoVenda_;
    record.idProduto = idProduto_;
    return record;
}

// The copy's usarPrecoDiferente starts false, whatever this store holds, as the constructor does
// not take it.
std::unique_ptr<ProdPrecoPlataformaStore> ProdPrecoPlataformaStore::clone() const {
    return std::make_unique<ProdPrecoPlataformaStore>(base_, idProduto_, plataformaVenda_, precoVenda_);
}

std::unique_ptr<ProdPrecoPlataformaStore> ProdPrecoPlataformaStoreFactory::fromDto(const ProdPrecoPlataformaDto& record) {
    auto base = std::make_shared<BaseStoreFields>();
    base->fromBaseDtoFields(record.base);
    return std::make_unique<ProdPrecoPlataformaStore>(base, record.idProduto, record.plataformaVenda, record.precoVenda);
}
