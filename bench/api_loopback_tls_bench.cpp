// One `Api` GET on loopback TLS (each call on a connection of its own, as the clients make
// them) beside a bare QNetworkAccessManager GET of the same route on a connection it keeps,
// in the same run. Goal: at most 1.2 times the reused connection's time ("api_over_reused").

#include <benchmark/benchmark.h>

#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QSslConfiguration>
#include <QSslCertificate>
#include <QElapsedTimer>

#include "app/shared/api/api.h"
#include "testing/stand_ins/oskel_api/oskel_api_server.h"

namespace {

void BM_ApiGetOnLoopbackTlsBesideAReusedConnection(benchmark::State& state) {
    OskelApiServer server;
    HttpClient::trustCertificateAuthorities(server.certificateAuthorityPem());
    server.route(QStringLiteral("GET"), QStringLiteral("/bench/api/v1/ping"), LoopbackResponse::of(200, R"({"ok":true})"));
    Api api;
    api.baseAddress = server.baseUrl() + QStringLiteral("/bench/api/");
    api.version = 1;

    QNetworkAccessManager manager;
    QSslConfiguration tls = QSslConfiguration::defaultConfiguration();
    tls.addCaCertificates(QSslCertificate::fromData(server.certificateAuthorityPem()));
    QNetworkRequest request(QUrl(server.baseUrl() + QStringLiteral("/bench/api/v1/ping")));
    request.setSslConfiguration(tls);
    const auto bare = [&] {
        QNetworkReply* reply = manager.get(request);
        QEventLoop loop;
        QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
        loop.exec();
        const bool ok = reply->error() == QNetworkReply::NoError;
        reply->deleteLater();
        return ok;
    };
    if (!bare()) {
        state.SkipWithError("the bare request failed");
        return;
    }

    qint64 apiNs = 0;
    qint64 bareNs = 0;
    for (auto _ : state) {
        QElapsedTimer timer;
        timer.start();
        benchmark::DoNotOptimize(api.get(QStringLiteral("ping")));
        apiNs += timer.nsecsElapsed();

        state.PauseTiming();
        timer.restart();
        if (!bare()) state.SkipWithError("the bare request failed");
        bareNs += timer.nsecsElapsed();
        state.ResumeTiming();
    }
    state.counters["api_over_reused"] = double(apiNs) / double(bareNs);
    state.counters["reused_ms"] = double(bareNs) / 1e6 / double(state.iterations());
}
BENCHMARK(BM_ApiGetOnLoopbackTlsBesideAReusedConnection)->Unit(benchmark::kMillisecond)->Iterations(40);

}  // namespace
