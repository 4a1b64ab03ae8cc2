#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

#include "app/modules/produto/submodules/prod_composicao/services/prod_composicao_service.h"
#include "app/modules/pdv/submodules/venda/testdata/venda_itens_fixture.h"
#include "pkg_utils/extensions/double_extension.h"

namespace {

// No add-on groups are read: pricing never asks for them.
class SemComplementos : public IProdComplementoService {
public:
    QList<ProdComplementoDto> getByIdSubgrupo(const QString&) const override { return {}; }
    void removerTodosIdIFood(const std::optional<QStringList>&) const override {}
};

// n flavours from 30.00 up in steps of 3.33, each carrying two add-ons (7.99 and 2.50).
ProdComposicaoService::Itens sabores(int n) {
    ProdComposicaoService::Itens itens;
    for (int i = 0; i < n; ++i) {
        VendaItemStore::Complementos complementos{
            VendaItensFixture::complemento("Borda", 7.99), VendaItensFixture::complemento("Molho", 2.5)};
        itens << VendaItensFixture::sabor(QString::number(i), 30 + 3.33 * i, complementos);
    }
    return itens;
}

// The flavour chooser's total: copies the lines and prices them by the proportional rule.
void BM_CalcularValorTotalMultissabor(benchmark::State& state) {
    const ProdComposicaoService service(std::make_shared<SemComplementos>());
    const ProdComposicaoService::Itens itens = sabores(int(state.range(0)));
    ProdMultissaborDto multissabor;
    for (auto _ : state) benchmark::DoNotOptimize(service.calcularValorTotalMultissabor(multissabor, itens));
}
BENCHMARK(BM_CalcularValorTotalMultissabor)->DenseRange(2, 10, 2);

// The reference: the same shares and rounded values over plain numbers, with no stores,
// copies, add-on correction or cent balancing.
void BM_PlainSharesLoop(benchmark::State& state) {
    const int n = int(state.range(0));
    std::vector<double> precos;
    for (int i = 0; i < n; ++i) precos.push_back(30 + 3.33 * i);
    for (auto _ : state) {
        const double fracao = DoubleExtension::truncateFractionalDigits(1.0 / n, 2);
        double total = 0;
        for (int i = 0; i < n; ++i) {
            const double qtd = i == 0 ? fracao + DoubleExtension::toRound(1 - fracao * n, 2) : fracao;
            total += DoubleExtension::toRound(qtd * precos[std::size_t(i)], 2) +
                     DoubleExtension::toRound(qtd * 10.49, 2);
        }
        benchmark::DoNotOptimize(total);
    }
}
BENCHMARK(BM_PlainSharesLoop)->DenseRange(2, 10, 2);

}  // namespace
