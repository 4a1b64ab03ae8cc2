// The closing check "Conferência de Caixa" of a cash session of 10,000 and 100,000 movement lines, built and
// written as its A4 PDF report (header band, boxed and striped table, page numbers, totals
// row). The reference, in the same run, writes the same text lines as plain paragraphs one
// under the other through the same PDF means (QPdfWriter and the DANFE's layout pieces), with
// page breaks and nothing else.

#include <benchmark/benchmark.h>

#include <QBuffer>
#include <QPainter>
#include <QPdfWriter>

#include "app/modules/comprovante/testdata/comprovante_fixture.h"
#include "app/modules/pdv/submodules/fechamento_caixa/controllers/conferencia_fechamento_caixa_controller.h"
#include "bench/peak_memory.h"
#include "pkg_nota_fiscal_eletronica/src/danfe/pdf/layout/pdf_fontes.h"
#include "pkg_nota_fiscal_eletronica/src/danfe/pdf/layout/pdf_texto.h"

namespace {

FechamentoCaixaDto sessaoDeConferencia(int linhas) {
    FechamentoCaixaDto caixa;
    caixa.dataAbertura = QDateTime(QDate(2026, 1, 3), QTime(8, 0));
    caixa.dataFechamento = QDateTime(QDate(2026, 1, 3), QTime(22, 0));
    for (int i = 0; i < linhas; ++i) {
        FechamentoCaixaOperacaoItem o;
        o.tipoOperacao = TipoOperacaoFechamentoCaixaEnum::venda;
        o.identificadorVenda = QStringLiteral("1.%1").arg(i + 1);
        o.dataHoraCriado = caixa.dataAbertura.addSecs(i * 10);
        o.valor = i % 7 == 0 ? -2.5 : 10 + i % 50;
        caixa.operacoes << o;
    }
    return caixa;
}

struct Conferencia {
    comprovante_fixture::Servico recibos;
    std::shared_ptr<ComprovantesCaixaService> comprovantes = std::make_shared<ComprovantesCaixaService>(
        std::shared_ptr<IComprovanteService>(std::shared_ptr<void>(), &recibos.servico), recibos.impressora,
        recibos.comprovantes);
    ConferenciaFechamentoCaixaController controller{recibos.empresa, comprovantes};
};

void BM_ConferenciaDeCaixaPdf(benchmark::State& state) {
    Conferencia c;
    c.controller.setInfo(sessaoDeConferencia(int(state.range(0))), EnumFormaPagamento::dinheiro, QStringLiteral("Caixa 1"));
    qsizetype bytes = 0;
    PeakMemory::restart();
    const double antes = PeakMemory::kb();
    for (auto _ : state) {
        bytes = c.controller.gerarReport().pdfReport().generatePdfDocument().size();
        benchmark::DoNotOptimize(bytes);
    }
    state.counters["bytes"] = double(bytes);
    // What the document's pages cost in memory above the session's own records.
    state.counters["peak_growth_kb"] = PeakMemory::kb() - antes;
}

// The same lines' texts, as paragraphs, through the same writer and text piece.
void BM_PdfSimplesDasMesmasLinhas(benchmark::State& state) {
    Conferencia c;
    c.controller.setInfo(sessaoDeConferencia(int(state.range(0))), EnumFormaPagamento::dinheiro, QStringLiteral("Caixa 1"));
    const auto r = c.controller.gerarReport();
    QStringList linhas;
    for (const QVariantList& linha : r.rows()) {
        QStringList celulas;
        for (int i = 0; i < linha.size(); ++i) celulas << r.columns[i].texto(linha[i]);
        linhas << celulas.join(QStringLiteral("  "));
    }
    qsizetype bytes = 0;
    PeakMemory::restart();
    const double antes = PeakMemory::kb();
    for (auto _ : state) {
        QBuffer destino;
        destino.open(QIODevice::WriteOnly);
        QPdfWriter writer(&destino);
        writer.setResolution(720);
        writer.setPageSize(QPageSize(QPageSize::A4));
        writer.setPageMargins(QMarginsF(0, 0, 0, 0), QPageLayout::Point);
        const PdfContexto contexto{&writer, 10.0, PdfFontes::sans(), 9};
        QPainter pintor(&writer);
        double y = 28;
        for (const QString& linha : linhas) {
            const auto texto = PdfTexto::de(linha, {});
            const double altura = texto->altura(contexto, 539);
            if (y + altura > 814) {
                writer.newPage();
                y = 28;
            }
            texto->desenhar(pintor, contexto, QRectF(28, y, 539, altura));
            y += altura;
        }
        pintor.end();
        bytes = destino.data().size();
        benchmark::DoNotOptimize(bytes);
    }
    state.counters["bytes"] = double(bytes);
    state.counters["peak_growth_kb"] = PeakMemory::kb() - antes;
}

BENCHMARK(BM_ConferenciaDeCaixaPdf)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_PdfSimplesDasMesmasLinhas)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
