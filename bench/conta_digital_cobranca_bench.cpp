// The digital account's charges. One charge's JWE, encrypted for the account's key and its
// answer decrypted with this device's response key (RSA-2048 OAEP, A128CBC-HS256), beside one
// private plus one public RSA-2048 operation as `openssl speed rsa2048` measures them on this
// machine in the same run; goal: at most 1.5 times ("jwe_over_openssl_rsa"). Seven charges
// created through the account's stand-in answering 50 ms late, beside one charge the same way;
// goal: at most 3.5 times ("seven_over_one": three round trips, not seven).

#include <benchmark/benchmark.h>

#include <QElapsedTimer>
#include <QProcess>
#include <QRegularExpression>
#include <algorithm>
#include <limits>

#include "app/modules/integracoes/conta_digital/services/conta_digital_service.h"
#include "app/modules/integracoes/conta_digital/testdata/conta_digital_stand_in.h"
#include "app/shared/utils/conta_digital_crypto_utils.h"
#include "pkg_utils/utils/working_folder.h"
#include "testing/stand_ins/conta_digital/jwe_peer.h"
#include "testing/temp_folder.h"
#include "testing/test_deployment_settings.h"

namespace {

ContaDigitalCriarCobrancaDto cobranca(int i) {
    ContaDigitalCriarCobrancaDto c;
    c.nomeFantasia = QStringLiteral("Mercado Boa Vista");
    c.valorCobrado = 10.0 + i;
    c.codigoExterno = QStringLiteral("3f1c2a9e-5b7d-4e21-9c0a-%1").arg(i, 12, 10, QLatin1Char('0'));
    c.tipo = QStringLiteral("Venda");
    c.notificacaoTitulo = c.tipo;
    c.descricao = QStringLiteral("Operação realizada no BELTRO 1.0.0");
    c.cliente.nome = QStringLiteral("Cliente não identificado");
    c.item = {c.valorCobrado, 1, QStringLiteral("Parcela  %1/7").arg(i + 1)};
    return c;
}

// Seconds of one private (sign) and one public (verify) RSA-2048 operation, as openssl's own
// speed test gives them; none when it cannot be run.
std::optional<double> opensslRsa2048() {
    QProcess openssl;
    openssl.start(QStringLiteral("openssl"), {QStringLiteral("speed"), QStringLiteral("-seconds"), QStringLiteral("2"),
                                              QStringLiteral("rsa2048")});
    if (!openssl.waitForFinished(120000) || openssl.exitCode() != 0) return std::nullopt;
    const QString saida = QString::fromLocal8Bit(openssl.readAllStandardOutput());
    const QRegularExpressionMatch linha =
        QRegularExpression(QStringLiteral(R"(rsa\s+2048 bits\s+([0-9.]+)s\s+([0-9.]+)s)")).match(saida);
    if (!linha.hasMatch()) return std::nullopt;
    return linha.captured(1).toDouble() + linha.captured(2).toDouble();
}

void BM_ContaDigitalJweOfOneChargeBesideOpensslRsa(benchmark::State& state) {
    TestDeploymentSettings::install();
    TempFolder pasta;
    const QString anterior = WorkingFolder::path();
    WorkingFolder::setPath(pasta.path());
    const JwePeer conta(QStringLiteral("chave-bench"));
    const nlohmann::ordered_json chaves{{"keys", nlohmann::ordered_json::array({conta.publicJwk()})}};
    const ContaDigitalCryptoUtils::ResponseKeyPair resposta = ContaDigitalCryptoUtils::getOrCreateResponseKeyPair();
    const nlohmann::ordered_json corpo = cobranca(0).toJson();
    const QByteArray respostaCifrada = JwePeer::encryptFor(corpo, resposta.publicKey);
    const std::optional<double> referencia = opensslRsa2048();
    if (!referencia) {
        WorkingFolder::setPath(anterior);
        state.SkipWithError("openssl speed rsa2048 did not run");
        return;
    }
    qint64 ns = 0;
    for (auto _ : state) {
        QElapsedTimer relogio;
        relogio.start();
        benchmark::DoNotOptimize(ContaDigitalCryptoUtils::encryptRequestData(corpo, chaves));
        benchmark::DoNotOptimize(
            ContaDigitalCryptoUtils::decryptResponsePayload(QString::fromLatin1(respostaCifrada), resposta.privateKey));
        ns += relogio.nsecsElapsed();
    }
    WorkingFolder::setPath(anterior);
    const double jwe = double(ns) / 1e9 / double(state.iterations());
    state.counters["jwe_ms"] = jwe * 1e3;
    state.counters["openssl_rsa_ms"] = *referencia * 1e3;
    state.counters["jwe_over_openssl_rsa"] = jwe / *referencia;
}
BENCHMARK(BM_ContaDigitalJweOfOneChargeBesideOpensslRsa)->Unit(benchmark::kMillisecond)->Iterations(200);

void BM_ContaDigitalSevenChargesBesideOneAt50MsLatency(benchmark::State& state) {
    TestDeploymentSettings::install();
    TempFolder pasta;
    const QString anterior = WorkingFolder::path();
    WorkingFolder::setPath(pasta.path());
    ContaDigitalStandIn conta;
    ContaDigitalApi::forgetJwks();
    conta.setLatency(50);
    const ContaDigitalService servico;
    const QString token = QString::fromLatin1(ContaDigitalServer::kToken);
    QList<ContaDigitalCriarCobrancaDto> sete;
    for (int i = 0; i < 7; ++i) sete << cobranca(i);
    // The key set and the connections are in place before anything is timed.
    benchmark::DoNotOptimize(servico.criarCobrancas(sete, token));
    qint64 umaNs = 0;
    qint64 seteNs = 0;
    // The quickest run of each as well: three requests at once on connections kept from the
    // last run now and then wait seconds on the loopback server (not so on fresh connections),
    // which says nothing of how many round trips the charges take.
    qint64 umaMinNs = std::numeric_limits<qint64>::max();
    qint64 seteMinNs = std::numeric_limits<qint64>::max();
    for (auto _ : state) {
        QElapsedTimer relogio;
        relogio.start();
        benchmark::DoNotOptimize(servico.criarCobrancas(sete, token));
        const qint64 seteRun = relogio.nsecsElapsed();
        state.PauseTiming();
        relogio.restart();
        benchmark::DoNotOptimize(servico.criarCobrancas({sete.first()}, token));
        const qint64 umaRun = relogio.nsecsElapsed();
        state.ResumeTiming();
        seteNs += seteRun;
        umaNs += umaRun;
        seteMinNs = std::min(seteMinNs, seteRun);
        umaMinNs = std::min(umaMinNs, umaRun);
    }
    WorkingFolder::setPath(anterior);
    state.counters["one_ms"] = double(umaNs) / 1e6 / double(state.iterations());
    state.counters["seven_ms"] = double(seteNs) / 1e6 / double(state.iterations());
    state.counters["seven_over_one"] = double(seteNs) / double(umaNs);
    state.counters["one_min_ms"] = double(umaMinNs) / 1e6;
    state.counters["seven_min_ms"] = double(seteMinNs) / 1e6;
    state.counters["seven_over_one_min"] = double(seteMinNs) / double(umaMinNs);
}
BENCHMARK(BM_ContaDigitalSevenChargesBesideOneAt50MsLatency)->Unit(benchmark::kMillisecond)->Iterations(20);

}  // namespace
