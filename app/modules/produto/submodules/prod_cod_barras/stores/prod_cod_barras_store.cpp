/*
 * Moves one barcode between its record and its edit model, where the deletion time is held apart
 * from the base fields and joined to them again on the way out.
 */
#include "app/modules/produto/submodules/prod_cod_barras/stores/prod_cod_barras_store.h"

ProdCodBarrasStore::ProdCodBarrasStore(std::optional<BaseStoreFields> fields, QString codigoBarra, QString idProduto)
    : base(fields.value_or(BaseStoreFields())),
      codigoBarra_(std::move(codigoBarra)),
      idProduto_(std::move(idProduto)) {}

void ProdCodBarrasStore::fromDto(const ProdCodBarrasDto& record) {
    action([&] {
        base.fromBaseDtoFields(record.base);
        // A record without base fields clears the deletion time, so a store filled a second time
        // doesn't keep the one it had.
        setDataHoraDeletado(record.base ? record.base->dataHoraDeletado : QDateTime());
        setCodigoBarra(record.codigoBarra);
        setIdProduto(record.idProduto);
    });
}

ProdCodBarrasDto ProdCodBarrasStore::toDto() {
    base.dataHoraDeletado = dataHoraDeletado_;
    ProdCodBarrasDto record(codigoBarra_, idProduto_);
    record.base = base.toBaseDtoFields();
    return record;
}
