#include <benchmark/benchmark.h>

#include "pkg_comprovante_impresso/comprovante.h"
#include "pkg_printer_plugin/transports/printer_usb_serial.h"
#include "testing/pty_pair.h"

// A raster job of about 20 KB (QR codes as bit-image bands) through the USB transport into a
// pseudo-terminal, written in one call and one byte per call, as the compatibility modes ask.

namespace {

QByteArray trabalhoRaster() {
    Comprovante c(48, ImpressoraConfig(0));
    int i = 0;
    while (c.bytes().size() < 20 * 1024) c.qrCode(QStringLiteral("https://exemplo.invalid/qr/%1").arg(i++));
    return c.getBytes();
}

void imprimir(benchmark::State& state, bool fastWrite) {
    const QByteArray job = trabalhoRaster();
    PtyPair pty;
    qsizetype enviados = 0;
    for (auto _ : state) {
        PrinterUsbSerial().print({pty.slavePath(), job, fastWrite});
        enviados += job.size();
        pty.recebido(enviados);
    }
    state.SetBytesProcessed(enviados);
    state.counters["job_bytes"] = double(job.size());
}

void BM_UsbUmaEscrita(benchmark::State& state) { imprimir(state, true); }
BENCHMARK(BM_UsbUmaEscrita)->Unit(benchmark::kMillisecond);

void BM_UsbByteAByte(benchmark::State& state) { imprimir(state, false); }
BENCHMARK(BM_UsbByteAByte)->Unit(benchmark::kMillisecond);

}  // namespace
