/*
 * Keeps an add-on group and its shared item stores while they are edited, and converts the whole
 * tree on request. Setters hand the store and the field to StoreField::set, while toDto and
 * toString walk the items and call the method of the same name on each, so they show the items'
 * values at that moment.
 */
#include "app/modules/produto/submodules/prod_complemento/stores/prod_complemento_store.h"

#include <QStringList>

#include "app/shared/stores/store_field.h"

// The maximum comes before the minimum here, unlike in the fields. Both are plain doubles, so a
// swapped pair still compiles.
ProdComplementoStore::ProdComplementoStore(BaseStoreFields base, QString idProdComplementoIFood, QString idProdSubgrupo,
                                           Itens itens, QString nome, double limiteMaximo, double limiteMinimo,
                                           EnumTipoComplemento tipoComplemento, QObject* parent)
    : QObject(parent),
      base(std::move(base)),
      idProdSubgrupo(std::move(idProdSubgrupo)),
      nome_(std::move(nome)),
      limiteMinimo_(limiteMinimo),
      limiteMaximo_(limiteMaximo),
      idProdComplementoIFood_(std::move(idProdComplementoIFood)),
      tipoComplemento_(tipoComplemento),
      itens_(std::move(itens)) {}

void ProdComplementoStore::setSelecionado(bool selecionado) { StoreField::set(*this, selecionado_, selecionado); }
void ProdComplementoStore::setNome(const QString& nome) { StoreField::set(*this, nome_, nome); }
void ProdComplementoStore::setLimiteMinimo(double limite) { StoreField::set(*this, limiteMinimo_, limite); }
void ProdComplementoStore::setLimiteMaximo(double limite) { StoreField::set(*this, limiteMaximo_, limite); }
void ProdComplementoStore::setIdProdComplementoIFood(const QString& id) {
    StoreField::set(*this, idProdComplementoIFood_, id);
}
void ProdComplementoStore::setTipoComplemento(EnumTipoComplemento tipo) { StoreField::set(*this, tipoComplemento_, tipo); }
// Equality of such lists compares the shared pointers, not the items' contents: a list of equal
// copies is a different list.
void ProdComplementoStore::setItens(Itens itens) { StoreField::set(*this, itens_, itens); }

ProdComplementoDto ProdComplementoStore::toDto() const {
    ProdComplementoDto grupo;
    grupo.base = base.toBaseDtoFields();
    grupo.nome = nome_;
    grupo.limiteMinimo = limiteMinimo_;
    grupo.limiteMaximo = limiteMaximo_;
    grupo.idProdSubgrupo = idProdSubgrupo;
    grupo.idProdComplementoIFood = idProdComplementoIFood_;
    grupo.tipoComplemento = tipoComplemento_;
    // Pointers are used unchecked, so the list must hold no null item.
    for (const auto& item : itens_) grupo.itens.append(item->toDto());
    return grupo;
}

QString ProdComplementoStore::toString() const {
    QStringList itens;
    for (const auto& item : itens_) itens << item->toString();
    // The first arg call fills %1 to %4. Every later call fills the lowest marker left, the
    // minimum %5, the maximum %6, so the calls must keep this order.
    return QStringLiteral("ProdComplementoStore{id: %1, idProdSubgrupo: %2, selecionado: %3, nome: %4, limiteMinimo: %5, "
                          "limiteMaximo: %6, idProdComplementoIFood: %7, tipoComplemento: %8, itens: [%9]}")
        .arg(base.id, idProdSubgrupo, selecionado_ ? QStringLiteral("true") : QStringLiteral("false"), nome_)
        .arg(limiteMinimo_)
        .arg(limiteMaximo_)
        .arg(idProdComplementoIFood_)
        .arg(EnumTipoComplementoHelper::value(tipoComplemento_))
        .arg(itens.join(QStringLiteral(", ")));
}
