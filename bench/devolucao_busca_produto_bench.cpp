// The returns panel's Enter (a barcode read with no field focused) over a catalogue of
// 300,000 products, beside, in the same run, the product text search over the same catalogue
// as whole records and a bare barcode hash lookup. Goal: the panel's Enter under 16 ms.
#include <benchmark/benchmark.h>

#include <QHash>
#include <QStringList>

#include "app/modules/pdv/submodules/venda/submodules/devolucao/controllers/pdv_devolucao_controller.h"
#include "app/modules/produto/classes/filter_produto_by_text.h"
#include "app/modules/produto/dtos/produto_dto.h"

namespace {

// Runs the panel's filtrar with a barcode and with two words, then two references that look up the
// same barcode by text search and by hash. The catalogues, the index and the controller are
// function-local statics built on first use, before the timed loops, so their cost stays out of
// the figures. Both catalogues take descriptions and barcodes from the same two functions, so
// position i is the same product in each. Every benchmark reports what it found as "found".
constexpr int kProdutosDevolucao = 300000;

// Name and brand pairs repeat every 42 products, while the final number keeps each description
// unique. Product 299,983, the one the barcode benchmarks look for, is "Limão Ouro Fino 383g nº
// 299983".
QString descricaoDevolucao(int i) {
    static const QStringList nomes = {"Café", "Pão", "Açúcar", "Feijão", "Maçã", "Limão", "Pêssego",
                                      "Coração", "Atum", "Óleo", "Macarrão", "Água", "Sabão", "Grão"};
    static const QStringList marcas = {"São João", "Nossa Senhora", "Ouro Fino", "Três Corações", "Bom Preço", "Única"};
    return QStringLiteral("%1 %2 %3g nº %4").arg(nomes[i % nomes.size()], marcas[(i / 7) % marcas.size()]).arg(100 + i % 900).arg(i);
}
// The offset exceeds 32 bits, hence the LL suffix. Each index gets its own 13-digit code, so a
// barcode belongs to exactly one product.
QString codigo(int i) { return QString::number(7891000000000LL + i); }

const QList<ProdutoPdv>& catalogoBalcao() {
    static const QList<ProdutoPdv> produtos = [] {
        QList<ProdutoPdv> lista;
        lista.reserve(kProdutosDevolucao);
        for (int i = 0; i < kProdutosDevolucao; ++i) {
            // Products are held by shared pointer, so copying the list never copies the products
            // themselves.
            auto p = std::make_shared<ProdutoPdvDto>();
            p->id = QString::number(i);
            p->descricao = descricaoDevolucao(i);
            p->precoVenda = 1 + i % 50;
            p->codigosBarras << codigo(i);
            lista << p;
        }
        return lista;
    }();
    return produtos;
}

// The panel over the counter's loaded products and the index the counter built when it
// loaded them.
PdvDevolucaoController& painel() {
    // The index is static, so the lambda below can return its address without capturing it, and
    // the address stays valid for the controller's whole life.
    static const IndiceBuscaProdutos indice(catalogoBalcao());
    static PdvDevolucaoController* controller = [] {
        PdvDevolucaoController::Balcao balcao;
        balcao.idVenda = [] { return QStringLiteral("venda"); };
        balcao.produtos = [] { return catalogoBalcao(); };
        balcao.indice = [] { return &indice; };
        // Allocated once and never deleted, so it lives until the process ends and both panel
        // benchmarks use the same instance.
        return new PdvDevolucaoController(nullptr, nullptr, std::move(balcao));
    }();
    return *controller;
}

void BM_DevolucaoEnterCodigoBarras(benchmark::State& state) {
    PdvDevolucaoController& c = painel();
    // Product 299,983, code 7891000299983. It sits near the end, so a search scanning from the
    // front would pass almost the whole catalogue before reaching it.
    const QString lido = codigo(kProdutosDevolucao - 17);
    qsizetype achados = 0;
    for (auto _ : state) {
        achados = c.filtrar(lido).size();
        benchmark::DoNotOptimize(achados);
    }
    // Codes are unique, so any count but one means the timing measured something other than a
    // successful read.
    if (achados != 1) state.SkipWithError("the barcode did not find its one product");
    state.counters["found"] = static_cast<double>(achados);
}
BENCHMARK(BM_DevolucaoEnterCodigoBarras)->Unit(benchmark::kMillisecond);

void BM_DevolucaoEnterDescricao(benchmark::State& state) {
    PdvDevolucaoController& c = painel();
    qsizetype achados = 0;
    for (auto _ : state) {
        // The two words are not adjacent in "Açúcar São João", so this text is not a plain
        // substring of any description. Products holding both words come every 42 positions from
        // 2, which makes 7,143.
        achados = c.filtrar(QStringLiteral("acucar joao")).size();
        benchmark::DoNotOptimize(achados);
    }
    state.counters["found"] = static_cast<double>(achados);
}
BENCHMARK(BM_DevolucaoEnterDescricao)->Unit(benchmark::kMillisecond);

// The reference: the product text search over the same catalogue as whole records.
void BM_DevolucaoReferenciaFilterProdutoByText(benchmark::State& state) {
    // Whole records held by value, unlike the panel's shared pointers, with one barcode each.
    static const QList<ProdutoDto> produtos = [] {
        QList<ProdutoDto> lista;
        lista.reserve(kProdutosDevolucao);
        for (int i = 0; i < kProdutosDevolucao; ++i) {
            ProdutoDto p;
            p.descricao = descricaoDevolucao(i);
            p.codigosBarras << ProdCodBarrasDto{codigo(i), QString()};
            lista << p;
        }
        return lista;
    }();
    const QString lido = codigo(kProdutosDevolucao - 17);
    qsizetype achados = 0;
    for (auto _ : state) {
        achados = FilterProdutoByText::filter(lido, produtos).size();
        benchmark::DoNotOptimize(achados);
    }
    state.counters["found"] = static_cast<double>(achados);
}
BENCHMARK(BM_DevolucaoReferenciaFilterProdutoByText)->Unit(benchmark::kMillisecond);

// The floor: a bare hash of barcode to position.
void BM_DevolucaoReferenciaHashCodigoBarras(benchmark::State& state) {
    static const QHash<QString, int> porCodigo = [] {
        QHash<QString, int> hash;
        hash.reserve(kProdutosDevolucao);
        for (int i = 0; i < kProdutosDevolucao; ++i) hash.insert(codigo(i), i);
        return hash;
    }();
    const QString lido = codigo(kProdutosDevolucao - 17);
    int achado = -1;
    for (auto _ : state) {
        // The default of -1 tells a missing code apart from position 0, which is a valid result.
        achado = porCodigo.value(lido, -1);
        benchmark::DoNotOptimize(achado);
    }
    state.counters["found"] = achado >= 0 ? 1 : 0;
}
BENCHMARK(BM_DevolucaoReferenciaHashCodigoBarras)->Unit(benchmark::kMillisecond);

}  // namespace
