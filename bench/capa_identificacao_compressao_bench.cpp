// The store's cover on the identification page: a 4000 × 3000 photo picked on the crop page and
// cut in the cover's 4:1 frame, then saved, which compresses the cut on a worker into the
// 1600 × 400 PNG the page stores. Timed from the save to the PNG in hand, with the cut as the
// page holds it (its bytes and its decoded picture). Beside it, in the same iteration, the same
// Qt calls alone on the same cut: the smooth scale to 1600 wide and the PNG written at level 6
// ("qt_ms"; goal: "ratio" at most 1.2). "ui_stall_ms_max" is the longest the user-interface
// thread went without turning its loop (a 1 ms timer) while the worker compressed.
// "from_bytes_ms" is the compression of the cut's bytes alone, which must decode them first:
// what the save cost while the page kept no decoded picture.

#include <benchmark/benchmark.h>

#include <QBuffer>
#include <QElapsedTimer>
#include <QImageReader>
#include <QImageWriter>
#include <algorithm>
#include <memory>

#include "app/shared/components/crop/crop_image_controller.h"
#include "app/shared/components/crop/crop_view.h"
#include "bench/pausa_da_interface.h"
#include "bench/tarefa_ate_o_fim.h"
#include "testing/png_bytes.h"
#include "testing/screen_testing.h"

namespace capa_identificacao_compressao_bench {

// A photo's detail, so the cut stays far above the size that passes unchanged; saved as a
// camera would, in JPEG.
QByteArray fotoDe12Megapixels() {
    QByteArray jpeg;
    QBuffer buffer(&jpeg);
    buffer.open(QIODevice::WriteOnly);
    fotoComDetalhe(QSize(4000, 3000)).save(&buffer, "JPEG", 90);
    return jpeg;
}

QSize tamanhoDe(const QByteArray& bytes) {
    QBuffer buffer;
    buffer.setData(bytes);
    return QImageReader(&buffer).size();
}

void BM_CompressaoDaCapaNumWorker(benchmark::State& state) {
    const QByteArray jpeg = fotoDe12Megapixels();
    const QImage foto = QImage::fromData(jpeg);
    // The cut the crop view hands the page: the whole width, a quarter of the height.
    CropView vista(foto, {.aspectRatio = 4.0});
    if (!ScreenTest::waitFor([&vista] { return vista.status() == CropView::Status::ready; }, 10000)) {
        state.SkipWithError("the crop view never got ready");
        return;
    }
    vista.setCropRect(QRectF(0, 1000, 4000, 1000));
    QByteArray png;
    QImage corte;
    QObject::connect(&vista, &CropView::cropped, [&](const QByteArray& bytes, const QImage& cortada) {
        png = bytes;
        corte = cortada;
    });
    vista.crop(false);
    if (!ScreenTest::waitFor([&corte] { return !corte.isNull(); }, 30000)) {
        state.SkipWithError("the cut never came");
        return;
    }
    CropImageController controller;
    auto* capa = new CropImageStore(jpeg, foto);
    capa->setModoCorte(EnumCropImage::crop_capa);
    capa->setImagemCortada(png, corte);
    controller.addImage(capa);

    double pagina = 0;
    double qt = 0;
    double dosBytes = 0;
    qint64 pausaMaxima = 0;
    QByteArrayList guardadas;
    for (auto _ : state) {
        QElapsedTimer relogio;
        PausaDaInterface pausa;
        const auto salvar = [&]() -> QCoro::Task<> {
            guardadas = co_await CropImageController::comprimirEmSegundoPlano(controller.paraComprimir());
        };
        relogio.start();
        pausa.comecar(relogio);
        tarefaAteOFim(salvar());
        const double s = double(relogio.nsecsElapsed()) / 1e9;
        pausaMaxima = std::max(pausaMaxima, pausa.parar());
        pagina += s;
        state.SetIterationTime(s);

        relogio.restart();
        {
            QByteArray saida;
            QBuffer buffer(&saida);
            buffer.open(QIODevice::WriteOnly);
            QImageWriter escritor(&buffer, "PNG");
            // zlib level 6 in the writer's quality scale, (100 - quality) * 9 / 91.
            escritor.setQuality(39);
            escritor.write(corte.scaledToWidth(1600, Qt::SmoothTransformation));
            benchmark::DoNotOptimize(saida.size());
        }
        qt += double(relogio.nsecsElapsed()) / 1e9;

        relogio.restart();
        benchmark::DoNotOptimize(CropImageStore::comprimir(png, EnumCropImage::crop_capa).size());
        dosBytes += double(relogio.nsecsElapsed()) / 1e9;
    }
    if (guardadas.size() != 1 || tamanhoDe(guardadas.first()) != QSize(1600, 400))
        state.SkipWithError("the cover is not stored as a 1600 × 400 picture");
    const double n = double(state.iterations());
    state.counters["qt_ms"] = qt * 1e3 / n;
    state.counters["ratio"] = qt > 0 ? pagina / qt : 0;
    state.counters["ui_stall_ms_max"] = double(pausaMaxima);
    state.counters["from_bytes_ms"] = dosBytes * 1e3 / n;
    state.counters["from_bytes_ratio"] = qt > 0 ? dosBytes / qt : 0;
}
BENCHMARK(BM_CompressaoDaCapaNumWorker)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);

}  // namespace capa_identificacao_compressao_bench
