/*
 * Carries a unit between its dto and the observable fields, and recomputes the weighing flag when
 * the decimal places change.
 */
#include "app/modules/produto/submodules/prod_unidade/stores/prod_unidade_store.h"

ProdUnidadeStore::ProdUnidadeStore(BaseStoreFields base, QString descricao, std::optional<int> numeroCasasDecimais,
                                   bool pesadaNoCaixa)
    : base(std::move(base)),
      descricao_(std::move(descricao)),
      numeroCasasDecimais_(numeroCasasDecimais.value_or(0)),
      pesadaNoCaixa_(pesadaNoCaixa) {}

void ProdUnidadeStore::setNumeroCasasDecimais(int casasDecimais) {
    action([&] {
        set(numeroCasasDecimais_, casasDecimais);
        // The test reads the decimal places, so they are set first. From 0 to 3 the flag turns on
        // unless the user has changed it; back to 0 it turns off even then.
        if (!pesadaNoCaixaAlteradoPeloUsuario_ || !habilitarPesadaNoCaixa()) set(pesadaNoCaixa_, habilitarPesadaNoCaixa());
    });
}

ProdUnidadeDto ProdUnidadeStore::toDto() const {
    ProdUnidadeDto record;
    record.base = base.toBaseDtoFields();
    record.descricao = descricao_;
    record.numeroCasasDecimais = numeroCasasDecimais_;
    record.pesadaNoCaixa = pesadaNoCaixa_;
    return record;
}

// The mark of a user's change is not in the dto, so a loaded unit starts without it and its first
// change of decimal places recomputes the stored flag.
std::shared_ptr<ProdUnidadeStore> ProdUnidadeStoreFactory::fromDto(const ProdUnidadeDto& record) {
    BaseStoreFields base;
    base.fromBaseDtoFields(record.base);
    return std::make_shared<ProdUnidadeStore>(base, record.descricao, record.numeroCasasDecimais, record.pesadaNoCaixa);
}

std::shared_ptr<ProdUnidadeStore> ProdUnidadeStoreFactory::novo() { return std::make_shared<ProdUnidadeStore>(); }
