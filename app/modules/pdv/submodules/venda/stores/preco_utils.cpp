/*
 * Converts between percentages and currency, rounding discounts but cutting fees toward zero.
 */
#include "app/modules/pdv/submodules/venda/stores/preco_utils.h"

#include "pkg_utils/extensions/double_extension.h"

double PrecoUtils::calcularDescontoReais(double base, double percentual) {
    return DoubleExtension::toRound(base * percentual / 100, 2);
}

// Five decimals keep 1.00 off 30.00 as 3.33333 %, which calcularDescontoReais turns back into
// 1.00.
double PrecoUtils::calcularDescontoPercentual(double base, double valor) {
    if (base == 0) return 0;
    return DoubleExtension::toRound(valor * 100 / base, 5);
}

double PrecoUtils::calcularCorteTaxaPercentual(double valor, double percentual) {
    return DoubleExtension::truncateMillionths(valor * percentual / 100, 2);
}
