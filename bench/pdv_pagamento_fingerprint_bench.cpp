#include <benchmark/benchmark.h>
#include <openssl/evp.h>

#include "app/modules/administrativo/sincronizacao/contracts/contract_json.h"
#include "app/modules/administrativo/sincronizacao/submodules/venda/contracts/venda_contract.h"
#include "app/modules/pdv/pages/pdv_pagamento/impressao_digital_venda.h"
#include "app/modules/pdv/submodules/venda/stores/venda_store.h"
#include "pkg_utils/utils/json_writer.h"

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

// What the sale store does on its own: its record, the contract's text without ids and creation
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

// What the fingerprint digests: the contract's text without ids and creation times.
std::string textoDaImpressaoDigital(const VendaStore& venda) {
    const ContractJson::SemIdentidade semIdentidade;
    return VendaContract(venda.toDto(), venda.idDispositivo()).toJson().dump();
}

// The reference for the fingerprint: OpenSSL's SHA-512 of the same bytes, with no conversion.
// Goal: the fingerprint within twice the digest of its text and the dump of its object.
void BM_Sha512DoMesmoTexto(benchmark::State& state) {
    const std::string texto = textoDaImpressaoDigital(*mesa(int(state.range(0))));
    state.counters["bytes"] = double(texto.size());
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int tamanho = 0;
    for (auto _ : state) {
        EVP_Digest(texto.data(), texto.size(), digest, &tamanho, EVP_sha512(), nullptr);
        benchmark::DoNotOptimize(digest);
    }
}
BENCHMARK(BM_Sha512DoMesmoTexto)->Arg(300)->Unit(benchmark::kMillisecond);

// The sale's record written as its contract's object. Goal: within twice the dump of the same
// object to text.
void BM_VendaContractToJson(benchmark::State& state) {
    const auto venda = mesa(int(state.range(0)));
    const VendaDto dto = venda->toDto();
    for (auto _ : state) benchmark::DoNotOptimize(VendaContract(dto, venda->idDispositivo()).toJson());
}
BENCHMARK(BM_VendaContractToJson)->Arg(300)->Unit(benchmark::kMillisecond);

void BM_NlohmannDumpDoMesmoObjeto(benchmark::State& state) {
    const auto venda = mesa(int(state.range(0)));
    const nlohmann::ordered_json json = VendaContract(venda->toDto(), venda->idDispositivo()).toJson();
    for (auto _ : state) benchmark::DoNotOptimize(json.dump());
}
BENCHMARK(BM_NlohmannDumpDoMesmoObjeto)->Arg(300)->Unit(benchmark::kMillisecond);

// The fingerprint's own writer of the same text.
void BM_EscreverTextoDoMesmoObjeto(benchmark::State& state) {
    const auto venda = mesa(int(state.range(0)));
    const nlohmann::ordered_json json = VendaContract(venda->toDto(), venda->idDispositivo()).toJson();
    for (auto _ : state) {
        std::string texto;
        JsonWriter::append(texto, json);
        benchmark::DoNotOptimize(texto);
    }
}
BENCHMARK(BM_EscreverTextoDoMesmoObjeto)->Arg(300)->Unit(benchmark::kMillisecond);

// The same object read back into a sale's record. Goal: within twice the parse of its text.
void BM_VendaContractFromJson(benchmark::State& state) {
    const auto venda = mesa(int(state.range(0)));
    const nlohmann::ordered_json json = VendaContract(venda->toDto(), venda->idDispositivo()).toJson();
    for (auto _ : state) {
        VendaContract contract;
        contract.fromJson(json);
        benchmark::DoNotOptimize(contract.record());
    }
}
BENCHMARK(BM_VendaContractFromJson)->Arg(300)->Unit(benchmark::kMillisecond);

void BM_NlohmannParseDoMesmoTexto(benchmark::State& state) {
    const auto venda = mesa(int(state.range(0)));
    const std::string texto = VendaContract(venda->toDto(), venda->idDispositivo()).toJson().dump();
    state.counters["bytes"] = double(texto.size());
    for (auto _ : state) benchmark::DoNotOptimize(nlohmann::ordered_json::parse(texto));
}
BENCHMARK(BM_NlohmannParseDoMesmoTexto)->Arg(300)->Unit(benchmark::kMillisecond);

}  // namespace
