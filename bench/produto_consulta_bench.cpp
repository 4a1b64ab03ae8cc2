// The product lookup by barcode on loopback TLS, beside a bare libcurl GET of the same address
// with the same token, each on a connection of its own, in the same run; the answer carries an
// 800x600 photo. Goal: at most 1.2 times the bare GET plus the mapping. Counters: the lookup's
// GET with its JSON read ("get_over_curl"), the transport alone ("send_over_curl"), reading the
// answer's JSON as the lookup does ("parse_ms") and with nlohmann's parser alone
// ("nlohmann_parse_ms") and with Qt's ("qt_parse_ms": faster, but it reads 2.0 as the integer 2,
// which the mapping's checks must tell apart), and the mapping into the new product ("mapping_ms": the photo's Base64
// decoded, the unit, group and barcode looked up in the database).

#include <benchmark/benchmark.h>

#include <curl/curl.h>

#include <QElapsedTimer>
#include <QJsonDocument>

#include "app/modules/produto/api/produto_api.h"
#include "app/modules/produto/cadastro/cadastro_automatico/cadastro_automatico_produto.h"
#include "app/modules/produto/cadastro/testdata/produto_cadastro_servicos_locais.h"
#include "app/modules/produto/cadastro/testdata/produto_consulta_stand_in.h"
#include "bench/bench_database.h"
#include "pkg_utils/utils/json_reader.h"

namespace {

size_t guardarResposta(char* dados, size_t tamanho, size_t n, void* destino) {
    static_cast<QByteArray*>(destino)->append(dados, qsizetype(tamanho * n));
    return tamanho * n;
}

// One GET as plain as libcurl makes it: the token header, the test authority, a new connection.
bool getCurl(const QByteArray& url, const QByteArray& autoridade) {
    QByteArray corpo;
    CURL* curl = curl_easy_init();
    curl_easy_setopt(curl, CURLOPT_URL, url.constData());
    const QByteArray token = "token: " + ProdutoConsultaCatalogo::token();
    curl_slist* headers = curl_slist_append(nullptr, token.constData());
    curl_easy_setopt(curl, CURLOPT_HTTPHEADER, headers);
    curl_easy_setopt(curl, CURLOPT_CAINFO, autoridade.constData());
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, guardarResposta);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &corpo);
    const CURLcode resultado = curl_easy_perform(curl);
    long status = 0;
    curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &status);
    curl_slist_free_all(headers);
    curl_easy_cleanup(curl);
    return resultado == CURLE_OK && status == 200 && corpo.contains("\"foto\"");
}

void BM_ConsultaProdutoBesideABareCurlGet(benchmark::State& state) {
    BenchDatabase banco;
    ProdutoConsultaStandIn consulta;
    const OskelApiServer& server = consulta.server;
    ProdutoCadastroServicosLocais locais;
    const CadastroAutomaticoProduto::Servicos servicos{*locais.servicos.produtos, *locais.servicos.unidades,
                                                       *locais.servicos.grupos};
    const QString codigo = QString::fromLatin1(ProdutoConsultaCatalogo::kComFoto);
    const QString caminho = ProdutoApi::caminhoConsulta(QStringLiteral("SP"), codigo);
    const QByteArray endereco = (server.produtoConsultaUrl() + QStringLiteral("v1/") + caminho).toUtf8();
    const QByteArray autoridade = server.certificateAuthorityPemPath().toLocal8Bit();
    if (!getCurl(endereco, autoridade)) {
        state.SkipWithError("the bare GET failed");
        return;
    }

    HttpRequest pedido;
    pedido.url = QString::fromUtf8(endereco);
    pedido.headers = {{"token", ProdutoConsultaCatalogo::token()}};
    qint64 getNs = 0, mapeamentoNs = 0, curlNs = 0, sendNs = 0, parseNs = 0, nlohmannNs = 0, qtNs = 0;
    for (auto _ : state) {
        QElapsedTimer relogio;
        relogio.start();
        const nlohmann::ordered_json resposta = ProdutoApi::get(caminho);
        getNs += relogio.nsecsElapsed();
        relogio.restart();
        const std::shared_ptr<ProdutoStore> editado = ProdutoStoreFactory::novo();
        benchmark::DoNotOptimize(CadastroAutomaticoProduto::produtoFromResponse(resposta, codigo, *editado, servicos));
        benchmark::DoNotOptimize(CadastroAutomaticoProduto::dataUltimaVerificacao(resposta));
        mapeamentoNs += relogio.nsecsElapsed();

        state.PauseTiming();
        relogio.restart();
        if (!getCurl(endereco, autoridade)) state.SkipWithError("the bare GET failed");
        curlNs += relogio.nsecsElapsed();
        // Where the client's time goes: its transport alone, and reading the answer's JSON.
        relogio.restart();
        const HttpResponse resposta2 = HttpClient::send(pedido);
        sendNs += relogio.nsecsElapsed();
        relogio.restart();
        benchmark::DoNotOptimize(JsonReader::parse(resposta2.body));
        parseNs += relogio.nsecsElapsed();
        relogio.restart();
        benchmark::DoNotOptimize(nlohmann::ordered_json::parse(resposta2.body.constData(),
                                                               resposta2.body.constData() + resposta2.body.size()));
        nlohmannNs += relogio.nsecsElapsed();
        relogio.restart();
        benchmark::DoNotOptimize(QJsonDocument::fromJson(resposta2.body));
        qtNs += relogio.nsecsElapsed();
        state.ResumeTiming();
    }
    const double n = double(state.iterations());
    state.counters["get_over_curl"] = double(getNs) / double(curlNs);
    state.counters["curl_ms"] = double(curlNs) / 1e6 / n;
    state.counters["mapping_ms"] = double(mapeamentoNs) / 1e6 / n;
    state.counters["send_over_curl"] = double(sendNs) / double(curlNs);
    state.counters["parse_ms"] = double(parseNs) / 1e6 / n;
    state.counters["nlohmann_parse_ms"] = double(nlohmannNs) / 1e6 / n;
    state.counters["qt_parse_ms"] = double(qtNs) / 1e6 / n;
    state.counters["answer_kb"] = double(ProdutoConsultaCatalogo::foto().size()) * 4 / 3 / 1024;
}
BENCHMARK(BM_ConsultaProdutoBesideABareCurlGet)->Unit(benchmark::kMillisecond)->Iterations(40);

}  // namespace
