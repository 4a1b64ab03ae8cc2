#include <benchmark/benchmark.h>
#include <openssl/evp.h>

#include "app/modules/administrativo/sincronizacao/submodules/venda/contracts/venda_contract.h"
#include "app/modules/pdv/pages/pdv_pagamento/impressao_digital_venda.h"
#include "app/modules/pdv/submodules/venda/stores/venda_store.h"

namespace {

// A table sale of n lines with a global discount, each line with the one whole share the payment
// page gives it, and two payments: what the payment page fingerprints when it opens and when it
// is left. The discount's shares and remainders are part of what the fingerprint converts.
std::shared_ptr<VendaStore> mesa(int n) {
    VendaItemStores itens;
    for (int i = 0; i < n; ++i) {
        VendaItemStore::Campos campos;
        campos.idProduto = QString::number(i);
        campos.descricao = QStringLiteral("Produto %1").arg(i);
        campos.descricaoUnidade = QStringLiteral("UN");
        campos.valorUnitario = 3.33 + i % 17;
        campos.qtd = 1 + i % 3;
        itens << std::make_shared<VendaItemStore>(campos);
    }
    auto venda = std::make_shared<VendaStore>(VendaStore::Campos{.itens = itens, .tipoVenda = EnumTipoVenda::atendimento, .descontoPercentual = 3.33333});
    for (const auto& item : venda->itens()) item->dividirEmParcelas(1, 2);
    auto pagamento = std::make_shared<VendaPagamentoStore>();
    pagamento->adicionarPagamento(VendaFormaPagamentoStore::novo(EnumFormaPagamento::pix, "d1", venda->base().id, 100));
    pagamento->adicionarPagamento(VendaFormaPagamentoStore::novo(EnumFormaPagamento::dinheiro, "d1", venda->base().id, 50));
    venda->setPagamento(pagamento);
    return venda;
}

// What the sale store does on its own: its record, the contract's JSON without ids and creation
// times, and the SHA-512 of it.
void BM_GenerateHash(benchmark::State& state) {
    const auto venda = mesa(int(state.range(0)));
    for (auto _ : state) benchmark::DoNotOptimize(venda->generateHash());
}
BENCHMARK(BM_GenerateHash)->Arg(300)->Unit(benchmark::kMillisecond);

// The page's two readings: the fingerprint at opening, and at leaving with nothing changed
// in between (the kept one). Goal: below 5 ms for 300 lines.
void BM_AberturaESaidaDoPagamento(benchmark::State& state) {
    const auto venda = mesa(int(state.range(0)));
    for (auto _ : state) {
        ImpressaoDigitalVenda impressao(venda);
        benchmark::DoNotOptimize(impressao.atual());
        benchmark::DoNotOptimize(impressao.atual());
    }
}
BENCHMARK(BM_AberturaESaidaDoPagamento)->Arg(300)->Unit(benchmark::kMillisecond);

// The same with one payment changed in between, so leaving computes it again.
void BM_AberturaAlteracaoESaida(benchmark::State& state) {
    const auto venda = mesa(int(state.range(0)));
    const auto pix = venda->pagamento()->formasPagamentos().first();
    double valor = 100;
    for (auto _ : state) {
        ImpressaoDigitalVenda impressao(venda);
        benchmark::DoNotOptimize(impressao.atual());
        pix->setValor(valor += 0.01);
        benchmark::DoNotOptimize(impressao.atual());
    }
}
BENCHMARK(BM_AberturaAlteracaoESaida)->Arg(300)->Unit(benchmark::kMillisecond);

// The reference: OpenSSL's SHA-512 of the same contract bytes, with no conversion.
void BM_Sha512DoMesmoTexto(benchmark::State& state) {
    const auto venda = mesa(int(state.range(0)));
    const std::string texto = VendaContract(venda->toDto(), venda->idDispositivo()).toJson().dump();
    state.counters["bytes"] = double(texto.size());
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int tamanho = 0;
    for (auto _ : state) {
        EVP_Digest(texto.data(), texto.size(), digest, &tamanho, EVP_sha512(), nullptr);
        benchmark::DoNotOptimize(digest);
    }
}
BENCHMARK(BM_Sha512DoMesmoTexto)->Arg(300)->Unit(benchmark::kMillisecond);

}  // namespace
