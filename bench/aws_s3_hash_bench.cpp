// The hash a PUT from memory signs, over 200 MB, beside sha256sum reading the same bytes from a
// file. Goal: at most 1.2 times sha256sum's time ("ours_over_sha256sum").

#include <benchmark/benchmark.h>

#include <QElapsedTimer>
#include <QFile>
#include <QProcess>

#include "pkg_aws/aws_sig_v4.h"
#include "testing/temp_folder.h"

namespace {

void BM_AwsPutObjectHash200MbBesideSha256sum(benchmark::State& state) {
    const QByteArray bytes(200 * 1024 * 1024, 'b');
    TempFolder folder;
    const QString path = folder.file(QStringLiteral("objeto.bin"));
    {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size()) {
            state.SkipWithError("cannot write the file");
            return;
        }
    }
    QString ours;
    qint64 oursNs = 0;
    qint64 theirsNs = 0;
    for (auto _ : state) {
        QElapsedTimer timer;
        timer.start();
        ours = AwsSigV4::hashBytes(bytes);
        oursNs += timer.nsecsElapsed();

        state.PauseTiming();
        QProcess sha256sum;
        timer.restart();
        sha256sum.start(QStringLiteral("sha256sum"), {path});
        sha256sum.waitForFinished(-1);
        theirsNs += timer.nsecsElapsed();
        if (!sha256sum.readAllStandardOutput().startsWith(ours.toLatin1())) state.SkipWithError("different digests");
        state.ResumeTiming();
    }
    state.counters["ours_over_sha256sum"] = double(oursNs) / double(theirsNs);
}
BENCHMARK(BM_AwsPutObjectHash200MbBesideSha256sum)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
