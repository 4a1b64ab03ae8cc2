/*
 * Copies an adjustment between its record and the edit store in both directions; a new field has
 * to be added to both methods or it is lost on saving.
 */
#include "app/modules/produto/submodules/prod_ajuste_estoque/stores/prod_ajuste_estoque_store.h"

void ProdAjusteEstoqueStore::fromDto(const ProdAjusteEstoqueDto& record) {
    // Groups the setters' changes into one notification.
    action([&] {
        base.fromBaseDtoFields(record.base);
        setIdProduto(record.idProduto);
        setIdDispositivo(record.idDispositivo);
        setQtdAjuste(record.qtdAjuste);
        idEntrada = record.idEntrada;
    });
}

ProdAjusteEstoqueDto ProdAjusteEstoqueStore::toDto() const {
    ProdAjusteEstoqueDto record;
    record.base = base.toBaseDtoFields();
    record.idProduto = idProduto_;
    record.idDispositivo = idDispositivo_;
    record.qtdAjuste = qtdAjuste_;
    record.idEntrada = idEntrada;
    return record;
}
