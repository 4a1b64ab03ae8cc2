/*
 * Measures what it costs to build one receipt as printer commands and as a picture. One shared
 * routine writes the receipt through the common interface, so both builders receive the same
 * calls. The builder benchmarks create a new builder in every pass, which puts construction inside
 * the time. The references build one sample before their loop, only to learn the size they have to
 * match. No ratio is computed here: the reader compares the rows.
 */
#include <benchmark/benchmark.h>

#include "pkg_comprovante_impresso/comprovante.h"
#include "pkg_comprovante_impresso/comprovante_imagem.h"
#include "testing/png_bytes.h"

// A 200-line receipt through the text-command builder and through the picture builder (its
// strips, then the PNG), each beside what it cannot beat: appending the same bytes in a plain
// loop, and filling a picture of the same size and encoding it as PNG.

namespace {

constexpr int kLinhasComprovante = 200;

QString linha(int i) { return QStringLiteral("%1UN Pão de queijo recheado nº %2").arg(i % 9 + 1).arg(i); }

void escrever(IComprovante& c) {
    c.text(QStringLiteral("Padaria Pão Quente"), {.alignment = ComprovanteAlignment::center, .bold = true});
    c.hr(QStringLiteral("="));
    for (int i = 0; i < kLinhasComprovante; ++i) c.textLeftAndRight(linha(i), QStringLiteral("2 X 5,00 10,00"));
    c.hr();
    c.cut();
}

void BM_TextoComprovante(benchmark::State& state) {
    qsizetype bytes = 0;
    for (auto _ : state) {
        Comprovante c(48, ImpressoraConfig(0));
        escrever(c);
        bytes = c.getBytes().size();
        benchmark::DoNotOptimize(bytes);
    }
    state.counters["bytes"] = double(bytes);
}
BENCHMARK(BM_TextoComprovante)->Unit(benchmark::kMicrosecond);

void BM_TextoReferenciaAppend(benchmark::State& state) {
    Comprovante amostra(48, ImpressoraConfig(0));
    escrever(amostra);
    const qsizetype tamanho = amostra.getBytes().size();
    // The cut counts UTF-8 bytes, not characters, so the piece is at most 49 bytes long.
    const QByteArray linhaPronta = QString(linha(0) + QStringLiteral("  2 X 5,00 10,00\n")).toUtf8().left(49);
    for (auto _ : state) {
        // Starts empty in every pass, so the buffer's growth is timed too. Whole pieces are
        // appended, so the result may pass the target: 100 bytes would take three pieces of 49, or
        // 147.
        QByteArray out;
        while (out.size() < tamanho) out.append(linhaPronta);
        benchmark::DoNotOptimize(out.data());
    }
}
BENCHMARK(BM_TextoReferenciaAppend)->Unit(benchmark::kMicrosecond);

void BM_ImagemFaixas(benchmark::State& state) {
    int altura = 0;
    for (auto _ : state) {
        ComprovanteImagem c(48, ImpressoraConfig(4));
        escrever(c);
        // Asking for the picture stops short of the PNG, so the gap between this benchmark and the
        // next is about the price of encoding.
        altura = c.imagem().height();
        benchmark::DoNotOptimize(altura);
    }
    state.counters["altura"] = altura;
}
BENCHMARK(BM_ImagemFaixas)->Unit(benchmark::kMillisecond);

void BM_ImagemFaixasEPng(benchmark::State& state) {
    qsizetype bytes = 0;
    for (auto _ : state) {
        ComprovanteImagem c(48, ImpressoraConfig(4));
        escrever(c);
        bytes = c.getBytes().size();
        benchmark::DoNotOptimize(bytes);
    }
    state.counters["png_bytes"] = double(bytes);
}
BENCHMARK(BM_ImagemFaixasEPng)->Unit(benchmark::kMillisecond);

void BM_ImagemReferenciaFillEPng(benchmark::State& state) {
    ComprovanteImagem amostra(48, ImpressoraConfig(4));
    escrever(amostra);
    // Taken from a real receipt, so the plain picture follows any change in the layout's height.
    const QSize tamanho = amostra.imagem().size();
    for (auto _ : state) {
        const QByteArray png = plainPngBytes(tamanho, Qt::white);
        benchmark::DoNotOptimize(png.data());
    }
    state.counters["altura"] = tamanho.height();
}
BENCHMARK(BM_ImagemReferenciaFillEPng)->Unit(benchmark::kMillisecond);

}  // namespace
