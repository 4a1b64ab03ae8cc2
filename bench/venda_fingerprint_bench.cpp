#include <benchmark/benchmark.h>
#include <openssl/evp.h>

#include <QCoreApplication>

#include "app/modules/administrativo/sincronizacao/submodules/venda/contracts/venda_contract.h"
#include "app/modules/pdv/submodules/venda/stores/venda_store.h"

namespace {

// A counter sale of n lines with a global discount: the lines' shares and remainders are
// part of what the fingerprint converts.
std::shared_ptr<VendaStore> venda(int n) {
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
    return std::make_shared<VendaStore>(VendaStore::Campos{.itens = itens, .descontoPercentual = 3.33333});
}

// What the sale store does: its record, the contract's JSON without ids and creation times,
// and the SHA-512 of the text.
void BM_GenerateHash(benchmark::State& state) {
    const auto loja = venda(int(state.range(0)));
    for (auto _ : state) benchmark::DoNotOptimize(loja->generateHash());
}
BENCHMARK(BM_GenerateHash)->Arg(200)->Unit(benchmark::kMicrosecond);

// The reference: OpenSSL's SHA-512 of the same bytes, with no conversion.
void BM_Sha512MesmoTexto(benchmark::State& state) {
    const auto loja = venda(int(state.range(0)));
    const std::string texto = VendaContract(loja->toDto(), loja->idDispositivo()).toJson().dump();
    state.counters["bytes"] = double(texto.size());
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int tamanho = 0;
    for (auto _ : state) {
        EVP_Digest(texto.data(), texto.size(), digest, &tamanho, EVP_sha512(), nullptr);
        benchmark::DoNotOptimize(digest);
    }
}
BENCHMARK(BM_Sha512MesmoTexto)->Arg(200)->Unit(benchmark::kMicrosecond);

}  // namespace

// The sale store schedules its fingerprint on the event loop, so a loop must exist.
int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
