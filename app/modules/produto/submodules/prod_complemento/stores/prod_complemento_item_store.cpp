/*
 * Holds the editable state of one add-on item and turns it into a record. The constructor puts the
 * starting values straight into the fields, so loading an item announces nothing; later edits go
 * through StoreField::set, which gets the store itself along with the field and the new value.
 * toDto copies the current state into a fresh record, so later edits do not reach a record already
 * taken.
 */
#include "app/modules/produto/submodules/prod_complemento/stores/prod_complemento_item_store.h"

#include "app/shared/stores/store_field.h"

ProdComplementoItemStore::ProdComplementoItemStore(BaseStoreFields base, QString idProdComplemento, QString descricao,
                                                   std::optional<double> preco, QString idProdComplementoItemIFood,
                                                   QObject* parent)
    : QObject(parent),
      base(std::move(base)),
      idProdComplemento(std::move(idProdComplemento)),
      descricao_(std::move(descricao)),
      preco_(preco),
      idProdComplementoItemIFood_(std::move(idProdComplementoItemIFood)) {}

void ProdComplementoItemStore::setDescricao(const QString& descricao) { StoreField::set(*this, descricao_, descricao); }
void ProdComplementoItemStore::setPreco(std::optional<double> preco) { StoreField::set(*this, preco_, preco); }
void ProdComplementoItemStore::setIdProdComplementoItemIFood(const QString& id) {
    StoreField::set(*this, idProdComplementoItemIFood_, id);
}

ProdComplementoItemDto ProdComplementoItemStore::toDto() const {
    ProdComplementoItemDto item;
    item.base = base.toBaseDtoFields();
    item.idProdComplemento = idProdComplemento;
    item.descricao = descricao_;
    // Unset and 0 both end as 0 here, so a reader of the record cannot tell them apart.
    item.preco = preco_.value_or(0);
    item.idProdComplementoItemIFood = idProdComplementoItemIFood_;
    return item;
}

QString ProdComplementoItemStore::toString() const {
    // One arg call with all five texts replaces the markers in a single pass, so a "%1" inside the
    // description stays plain text.
    return QStringLiteral("ProdComplementoItemStore{id: %1, idProdComplemento: %2, descricao: %3, preco: %4, "
                          "idProdComplementoItemIFood: %5}")
        .arg(base.id, idProdComplemento, descricao_, preco_ ? QString::number(*preco_) : QStringLiteral("null"),
             idProdComplementoItemIFood_);
}
