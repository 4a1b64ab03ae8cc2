#include "app/modules/pdv/submodules/venda/stores/preco_utils.h"

#include <cmath>

#include "pkg_utils/extensions/double_extension.h"

double PrecoUtils::calcularDescontoReais(double base, double percentual) {
    return DoubleExtension::toRound(base * percentual / 100, 2);
}

double PrecoUtils::calcularDescontoPercentual(double base, double valor) {
    if (base == 0) return 0;
    return DoubleExtension::toRound(valor * 100 / base, 5);
}

double PrecoUtils::calcularCorteTaxaPercentual(double valor, double percentual) {
    const double exato = valor * percentual / 100;
    if (!std::isfinite(exato)) return DoubleExtension::truncateFractionalDigits(exato, 2);
    // Millionths as a whole number; integer division cuts toward zero, as the cents must.
    const long long milionesimos = std::llround(exato * 1e6);
    return double(milionesimos / 10000) / 100;
}
