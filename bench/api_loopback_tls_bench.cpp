// One `Api` GET on loopback TLS, on a fresh connection and on the connection the client kept,
// beside a bare libcurl GET of the same route on a connection its easy handle keeps, in the same
// run. Goal: the reused call at most 1.2 times the bare one ("reused_over_bare"); "fresh_over_bare"
// shows what the kept connection saves.

#include <benchmark/benchmark.h>

#include <QElapsedTimer>
#include <QTemporaryFile>
#include <curl/curl.h>
#include <memory>
#include <string>

#include "app/shared/api/api.h"
#include "testing/stand_ins/oskel_api/oskel_api_server.h"

namespace {

size_t collectBody(char* data, size_t size, size_t count, void* body) {
    static_cast<std::string*>(body)->append(data, size * count);
    return size * count;
}

void BM_ApiGetOnLoopbackTlsFreshAndReusedBesideBareLibcurl(benchmark::State& state) {
    OskelApiServer server;
    HttpClient::trustCertificateAuthorities(server.certificateAuthorityPem());
    server.route(QStringLiteral("GET"), QStringLiteral("/bench/api/v1/ping"), LoopbackResponse::of(200, R"({"ok":true})"));
    Api api;
    api.baseAddress = server.baseUrl() + QStringLiteral("/bench/api/");
    api.version = 1;

    QTemporaryFile authority;
    if (!authority.open() || authority.write(server.certificateAuthorityPem()) < 0 || !authority.flush()) {
        state.SkipWithError("cannot write the authority's file");
        return;
    }
    const QByteArray caFile = authority.fileName().toLocal8Bit();
    const QByteArray url = (server.baseUrl() + QStringLiteral("/bench/api/v1/ping")).toUtf8();
    std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> curl(curl_easy_init(), curl_easy_cleanup);
    std::string body;
    curl_easy_setopt(curl.get(), CURLOPT_URL, url.constData());
    curl_easy_setopt(curl.get(), CURLOPT_CAINFO, caFile.constData());
    curl_easy_setopt(curl.get(), CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl.get(), CURLOPT_WRITEFUNCTION, &collectBody);
    curl_easy_setopt(curl.get(), CURLOPT_WRITEDATA, &body);
    const auto bare = [&] {
        body.clear();
        long status = 0;
        return curl_easy_perform(curl.get()) == CURLE_OK &&
               curl_easy_getinfo(curl.get(), CURLINFO_RESPONSE_CODE, &status) == CURLE_OK && status == 200;
    };
    if (!bare()) {
        state.SkipWithError("the bare request failed");
        return;
    }
    benchmark::DoNotOptimize(api.get(QStringLiteral("ping")));

    qint64 freshNs = 0;
    qint64 reusedNs = 0;
    qint64 bareNs = 0;
    for (auto _ : state) {
        QElapsedTimer timer;
        timer.start();
        benchmark::DoNotOptimize(api.get(QStringLiteral("ping")));
        reusedNs += timer.nsecsElapsed();

        state.PauseTiming();
        timer.restart();
        if (!bare()) state.SkipWithError("the bare request failed");
        bareNs += timer.nsecsElapsed();

        HttpClient::closeIdleConnections();
        timer.restart();
        benchmark::DoNotOptimize(api.get(QStringLiteral("ping")));
        freshNs += timer.nsecsElapsed();
        state.ResumeTiming();
    }
    state.counters["reused_over_bare"] = double(reusedNs) / double(bareNs);
    state.counters["fresh_over_bare"] = double(freshNs) / double(bareNs);
    state.counters["bare_ms"] = double(bareNs) / 1e6 / double(state.iterations());
    state.counters["fresh_ms"] = double(freshNs) / 1e6 / double(state.iterations());
}
BENCHMARK(BM_ApiGetOnLoopbackTlsFreshAndReusedBesideBareLibcurl)->Unit(benchmark::kMillisecond)->Iterations(40);

}  // namespace
