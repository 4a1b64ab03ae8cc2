#include <benchmark/benchmark.h>

#include "bench/peak_memory.h"
#include "pkg_nota_fiscal_eletronica/src/danfe/pdf/layout/pdf_fontes.h"
#include "pkg_nota_fiscal_eletronica/testdata/danfe_fixture.h"
#include "pkg_utils/utils/working_folder.h"
#include "testing/temp_folder.h"

#include <QBuffer>
#include <QPainter>
#include <QPdfWriter>

namespace {

// About as many text runs as the DANFE draws: its fixed texts and those of every item.
int corridasDeTexto(const QString& modelo, int itens) { return modelo == u"65" ? 32 + 6 * itens : 130 + 14 * itens; }

Danfe danfeDeItens(const QString& modelo, int itens) {
    return danfeDe(documentoDanfe(modelo, [&](Ide::Args&, InfNFe::Args& args) { comItens(args, itens); }));
}

void picoDeMemoria(benchmark::State& state) {
    // The process's peak since the run began.
    state.counters["process_peak_mb"] = PeakMemory::kb() / 1024.0;
}

// The whole generate: layout, drawing, the PDF written to the temporary folder.
void BM_Danfe(benchmark::State& state, const QString& modelo) {
    PeakMemory::restart();
    TempFolder pasta;
    const QString anterior = WorkingFolder::path();
    WorkingFolder::setPath(pasta.path());
    const Danfe danfe = danfeDeItens(modelo, int(state.range(0)));
    qint64 bytes = 0;
    for (auto _ : state) bytes = QFileInfo(danfe.generate()).size();
    WorkingFolder::setPath(anterior);
    state.counters["pdf_kb"] = double(bytes) / 1024.0;
    picoDeMemoria(state);
}

// The reference: as many text runs, in the same font and size, drawn at fixed places on a bare
// PDF writer of the same page size, kept in memory.
void BM_BarePdfWriter(benchmark::State& state, const QString& modelo) {
    PeakMemory::restart();
    const int corridas = corridasDeTexto(modelo, int(state.range(0)));
    const bool rolo = modelo == u"65";
    QFont fonte(rolo ? PdfFontes::sans() : PdfFontes::serif());
    fonte.setPointSizeF(rolo ? 18 : 6);
    for (auto _ : state) {
        QBuffer destino;
        destino.open(QIODevice::WriteOnly);
        QPdfWriter writer(&destino);
        writer.setResolution(720);
        const double linha = rolo ? 21 : 10;
        const int porPagina = rolo ? corridas : 75 * 14;
        writer.setPageSize(rolo ? QPageSize(QSizeF(595, corridas / 6.0 * linha + 100), QPageSize::Point) : QPageSize(QPageSize::A4));
        QPainter pintor(&writer);
        pintor.setFont(fonte);
        for (int i = 0; i < corridas; ++i) {
            if (i > 0 && i % porPagina == 0) writer.newPage();
            const int naPagina = i % porPagina;
            pintor.drawText(QPointF(250 + (naPagina % 6) * 800, 300 + (naPagina / 6) * linha * 10), QStringLiteral("R$ 10,00 PRODUTO %1").arg(i));
        }
        pintor.end();
        benchmark::DoNotOptimize(destino.data().size());
    }
    state.counters["text_runs"] = corridas;
    picoDeMemoria(state);
}

BENCHMARK_CAPTURE(BM_Danfe, rolo, QStringLiteral("65"))->Arg(1)->Arg(50)->Arg(300)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_BarePdfWriter, rolo, QStringLiteral("65"))->Arg(1)->Arg(50)->Arg(300)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Danfe, a4, QStringLiteral("55"))->Arg(120)->Arg(500)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_BarePdfWriter, a4, QStringLiteral("55"))->Arg(120)->Arg(500)->Unit(benchmark::kMillisecond);

}  // namespace
