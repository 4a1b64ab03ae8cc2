#pragma once

// The order a count's merged products are listed in, by their difference (counted less the
// stock before): shortages first (the largest first), then surpluses (the largest first), then
// those without difference. With a stable sort, products of equal difference keep their order.
inline bool antesNaOrdemDasQuebras(double quebraA, double quebraB) {
    const auto faixa = [](double q) { return q < 0 ? 0 : (q > 0 ? 1 : 2); };
    if (faixa(quebraA) != faixa(quebraB)) return faixa(quebraA) < faixa(quebraB);
    return faixa(quebraA) == 0 ? quebraA < quebraB : quebraA > quebraB;
}
