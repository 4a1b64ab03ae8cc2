/*
 * Turns multi-flavour settings into editable state and back into a record. The limit lives in two
 * fields, a switch and a number, and clearing runs from the switch to the number. toDto writes the
 * number but not the switch, so a limit switched on and left empty is recorded as no limit.
 */
#include "app/modules/produto/submodules/prod_composicao/submodules/prod_multissabor/stores/prod_multissabor_store.h"

#include "app/shared/stores/store_field.h"

// A missing pricing rule counts as proporcional, so the store holds a definite rule from the
// start.
ProdMultissaborStore::ProdMultissaborStore(QString idProduto, QList<ProdComposicaoItemDto> produtosComposicao,
                                           std::optional<EnumFormaCalculoMultissabor> formaCalculoMultissabor,
                                           std::optional<int> limiteSabores, QObject* parent)
    : ProdComposicaoStore(std::move(idProduto), std::move(produtosComposicao), parent),
      limitarSabores_(limiteSabores.has_value()),
      limiteSabores_(limiteSabores),
      formaCalculoMultissabor_(formaCalculoMultissabor.value_or(EnumFormaCalculoMultissabor::proporcional)) {}

void ProdMultissaborStore::setFormaCalculoMultissabor(EnumFormaCalculoMultissabor forma) {
    StoreField::set(*this, formaCalculoMultissabor_, forma);
}

void ProdMultissaborStore::setLimiteSabores(std::optional<int> limite) { StoreField::set(*this, limiteSabores_, limite); }

void ProdMultissaborStore::setLimitarSabores(bool limitar) {
    StoreField::set(*this, limitarSabores_, limitar);
    // Runs after the switch has changed, so turning off a set limit gives two notices, and a
    // listener at the first one still reads the old number. Switching on leaves the number as it
    // is.
    if (!limitar) setLimiteSabores(std::nullopt);
}

ProdMultissaborDto ProdMultissaborStore::toDto() const {
    ProdMultissaborDto multissabor;
    multissabor.idProduto = idProduto();
    multissabor.produtosComposicao = produtosComposicao();
    multissabor.tipoProdutoComposicao = EnumTipoProdutoComposicao::multissabor;
    multissabor.limiteSabores = limiteSabores_;
    multissabor.formaCalculoMultissabor = formaCalculoMultissabor_;
    return multissabor;
}

QString ProdMultissaborStore::toString() const {
    return QStringLiteral("ProdMultissaborStore{idProduto: %1, sabores: %2, limitarSabores: %3, limiteSabores: %4, "
                          "formaCalculoMultissabor: %5}")
        .arg(idProduto())
        .arg(produtosComposicao().size())
        .arg(limitarSabores_ ? QStringLiteral("true") : QStringLiteral("false"),
             limiteSabores_ ? QString::number(*limiteSabores_) : QStringLiteral("null"))
        .arg(EnumFormaCalculoMultissaborHelper::value(formaCalculoMultissabor_));
}
