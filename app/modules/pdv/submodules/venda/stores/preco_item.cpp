/*
 * Works out one line's money from its owner's unit price, quantity, add-on price and discount:
 * gross and add-ons are rounded separately, then added to form the base the discount is taken
 * from.
 */
#include "app/modules/pdv/submodules/venda/stores/preco_item.h"

#include "app/modules/pdv/submodules/venda/stores/i_preco_item_owner.h"
#include "app/modules/pdv/submodules/venda/stores/preco_utils.h"
#include "pkg_utils/extensions/double_extension.h"

double PrecoItem::valorTotalBruto() const {
    return DoubleExtension::toRound(owner_.valorUnitario() * owner_.qtd(), 2);
}

double PrecoItem::valorTotalAcrescimos() const {
    return DoubleExtension::toRound(owner_.valorComplementosProdutoUnitario() * owner_.qtd(), 2);
}

double PrecoItem::baseCalculoDesconto() const { return valorTotalBruto() + valorTotalAcrescimos(); }

double PrecoItem::descontoReaisTotal() const {
    return PrecoUtils::calcularDescontoReais(baseCalculoDesconto(), owner_.descontoPercentual());
}

// A line of 10.00 × 2 with 1.50 of add-ons and 10 % off gives 23.00 − 2.30 = 20.70.
double PrecoItem::valorTotalLiquido() const {
    const double base = baseCalculoDesconto();
    return base - PrecoUtils::calcularDescontoReais(base, owner_.descontoPercentual());
}
