#include <benchmark/benchmark.h>

#include <vector>

#include "app/modules/pdv/submodules/venda/stores/i_preco_venda_owner.h"
#include "app/modules/pdv/submodules/venda/stores/preco_venda.h"
#include "app/modules/pdv/submodules/venda/testdata/venda_itens_fixture.h"
#include "pkg_utils/extensions/double_extension.h"

namespace {

// A table's sale of n lines: every third with an add-on, every tenth cancelled, a 10 %
// service fee, a fixed fee, a delivery fee and a global discount.
struct VendaTotais : IPrecoVendaOwner {
    VendaItemStores itens_;
    VendaTaxaServicoStores taxas_;
    VendaItemDevolvidoStores devolvidos_;
    PrecoVenda preco{*this};

    explicit VendaTotais(int n) {
        for (int i = 0; i < n; ++i) {
            VendaItemComplementoItemStores complementos;
            if (i % 3 == 0) complementos.append(VendaItensFixture::complemento("Bacon", 2.5));
            auto item = VendaItensFixture::linha(4.99 + i % 17, 1 + i % 3, i % 5 == 0 ? 5 : 0, complementos);
            item->setCancelado(i % 10 == 9);
            itens_.append(item);
        }
        for (auto [tipo, valor] : {std::pair{EnumTipoTaxaServico::percentual, 10.0}, {EnumTipoTaxaServico::valor, 3.0}}) {
            VendaTaxaServicoStore::Campos campos;
            campos.tipo = tipo;
            campos.valor = valor;
            campos.selecionada = true;
            taxas_.append(std::make_shared<VendaTaxaServicoStore>(std::move(campos)));
        }
    }

    const VendaItemStores& itens() const override { return itens_; }
    const VendaTaxaServicoStores& taxasServico() const override { return taxas_; }
    std::optional<double> valorTaxaEntrega() const override { return 7.5; }
    QList<double> valoresLiquidosRecebimentos() const override { return {}; }
    const VendaItemDevolvidoStores& itensDevolvidos() const override { return devolvidos_; }
    double descontoPercentual() const override { return 3.5; }
    double valorPago() const override { return 0; }
};

// What the counter shows after a change: the items' net total, the fees, the discount, the
// total and the change, each computed from the lines on its own read.
void BM_TotaisDaVenda(benchmark::State& state) {
    const VendaTotais venda(int(state.range(0)));
    for (auto _ : state) {
        benchmark::DoNotOptimize(venda.preco.valorTotalLiquidoItens());
        benchmark::DoNotOptimize(venda.preco.valorTotalTaxasServico());
        benchmark::DoNotOptimize(venda.preco.descontoReaisTotal());
        benchmark::DoNotOptimize(venda.preco.valorTotal());
        benchmark::DoNotOptimize(venda.preco.valorTroco());
    }
}
BENCHMARK(BM_TotaisDaVenda)->Arg(200)->Arg(999)->Unit(benchmark::kMicrosecond);

// The reference: one rounded sum of the same lines' net values, already worked out.
void BM_PlainSummingLoop(benchmark::State& state) {
    const VendaTotais venda(int(state.range(0)));
    std::vector<double> liquidos;
    for (const auto& item : venda.itens_)
        if (!item->cancelado()) liquidos.push_back(item->valorTotalLiquido());
    for (auto _ : state) {
        double soma = 0;
        for (double liquido : liquidos) soma += liquido;
        benchmark::DoNotOptimize(DoubleExtension::toRound(soma, 2));
    }
}
BENCHMARK(BM_PlainSummingLoop)->Arg(200)->Arg(999)->Unit(benchmark::kMicrosecond);

}  // namespace
