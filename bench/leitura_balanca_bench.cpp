// One weighing on the checkout scale as the counter makes it (the application's clock, the
// emulated Toledo on a pseudo-terminal), beside a raw termios write of ENQ and a poll read of
// its answer on the same line. The goal: the reading
// costs the line's 400 ms settling wait plus one `sleep`, within 20 ms, and a 16-ms timer of the
// user interface is never late while it runs.
#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <poll.h>
#include <termios.h>
#include <unistd.h>

#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>
#include <chrono>

#include "app/modules/administrativo/balanca_checkout_config/services/leitura_balanca_checkout.h"
#include "testing/stand_ins/balanca/balanca_serial_emulada.h"

namespace leitura_balanca_bench {

void BM_LerPesoBalancaCheckout(benchmark::State& state) {
    BalancaSerialEmulada balanca;
    if (!balanca.pronta()) {
        state.SkipWithError("socat is not available");
        return;
    }
    balanca.responder({BalancaSerialEmulada::toledo("01500")});
    BalancaConfig config;
    config.porta = balanca.porta();
    config.baudRate = 9600;
    config.sleep = int(state.range(0));
    qint64 atrasoMaximo = 0;
    for (auto _ : state) {
        // The user interface's frame timer, measured for how late each tick comes.
        QTimer quadro;
        quadro.setTimerType(Qt::PreciseTimer);
        quadro.setInterval(16);
        QElapsedTimer relogio;
        qint64 anterior = 0;
        QObject::connect(&quadro, &QTimer::timeout, [&] {
            const qint64 agora = relogio.elapsed();
            atrasoMaximo = std::max(atrasoMaximo, agora - anterior - 16);
            anterior = agora;
        });
        relogio.start();
        quadro.start();
        // A plain event loop, as the application runs: a test's wait would poll in 10-ms sleeps.
        QEventLoop laco;
        double peso = 0;
        const auto pesar = [&]() -> QCoro::Task<> {
            QCoro::Task<double> leitura = lerPesoBalancaCheckout(config);
            try {
                peso = co_await std::move(leitura);
            } catch (const std::exception& e) {
                state.SkipWithError(e.what());
            }
            laco.quit();
        };
        const auto inicio = std::chrono::steady_clock::now();
        QCoro::Task<> pesando = pesar();
        if (!pesando.isReady()) laco.exec();
        state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - inicio).count());
        benchmark::DoNotOptimize(peso);
    }
    state.counters["goal_ms"] = 400 + config.sleep;
    state.counters["ui_timer_late_ms_max"] = double(atrasoMaximo);
}

void BM_EscritaLeituraTermiosDeReferencia(benchmark::State& state) {
    BalancaSerialEmulada balanca;
    if (!balanca.pronta()) {
        state.SkipWithError("socat is not available");
        return;
    }
    balanca.responder({BalancaSerialEmulada::toledo("01500")});
    for (auto _ : state) {
        const int fd = ::open(balanca.porta().toLocal8Bit().constData(), O_RDWR | O_NOCTTY | O_NONBLOCK);
        termios modo{};
        ::tcgetattr(fd, &modo);
        ::cfmakeraw(&modo);
        ::cfsetspeed(&modo, B9600);
        ::tcsetattr(fd, TCSANOW, &modo);
        (void)!::write(fd, "\x05", 1);
        pollfd evento{fd, POLLIN, 0};
        char resposta[64];
        ssize_t lidos = 0;
        if (::poll(&evento, 1, 1000) > 0) lidos = ::read(fd, resposta, sizeof resposta);
        benchmark::DoNotOptimize(lidos);
        ::close(fd);
    }
}

BENCHMARK(BM_LerPesoBalancaCheckout)->Arg(100)->Iterations(5)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_EscritaLeituraTermiosDeReferencia)->Iterations(20)->Unit(benchmark::kMillisecond);

}  // namespace leitura_balanca_bench
