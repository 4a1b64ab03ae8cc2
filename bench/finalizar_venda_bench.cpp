// "Finalizar" of a counter sale of 50 items paid with three payments, to the saved sale with its
// NFC-e authorised by the SEFAZ stand-in and its receipt printed on a captured network printer,
// beside its two references in the same run: the raw save of the same sale through the sale
// service, and a bare libcurl POST of the same authorisation envelope with the same client
// certificate to the same stand-in (both pay the stand-in's own checks). Counters: each step's
// time ("salvar_ms", "nfce_ms", "impressao_ms"), the references ("save_ref_ms", "sefaz_ref_ms")
// and "proprio_ms", the total less both references. Goal: "proprio_ms" under 100.

#include <benchmark/benchmark.h>

#include <curl/curl.h>

#include <chrono>

#include "app/modules/pdv/testdata/pdv_finalizacao_fixture.h"

namespace {

using Relogio = std::chrono::steady_clock;

double ms(Relogio::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

// The stepper without a window, each step timed on its own.
class PassosCronometrados : public pdv_finalizacao_fixture::FinalizacaoRoteirizada {
public:
    QList<double> duracoes;
    QCoro::Task<> finalizarNegociacao(QList<std::shared_ptr<StepStore>> steps, bool, std::shared_ptr<TeclasRetidas>) override {
        duracoes.clear();
        for (const std::shared_ptr<StepStore>& step : steps) {
            const auto inicio = Relogio::now();
            executarSemJanela({step});
            duracoes << ms(Relogio::now() - inicio);
        }
        co_return;
    }
};

class Bancada : public pdv_finalizacao_fixture::PdvControllerFinalizacaoTest {
public:
    using PdvControllerFinalizacaoTest::controller;
    using PdvControllerFinalizacaoTest::impressora;
    using PdvControllerFinalizacaoTest::sefaz;
    using PdvControllerFinalizacaoTest::vendas;
    std::shared_ptr<PassosCronometrados> passos = std::make_shared<PassosCronometrados>();

    void TestBody() override {}
    void preparar() {
        dialogos = passos;
        SetUp();
    }
    void encerrar() {
        controller.reset();
        DatabaseTest::TearDown();
    }
    void novaVenda() {
        venda({{EnumFormaPagamento::dinheiro, 250}, {EnumFormaPagamento::cartaoDebito, 500},
               {EnumFormaPagamento::cartaoCredito, 500}},
              25);
        passos->respostas = {true};
    }
    bool finalizarVenda() { return finalizar(); }
    VendaDto registroEquivalente() {
        QList<VendaItemDto> itens;
        for (int i = 0; i < 25; ++i) itens << item("p1", "Arroz", 2, 10) << item("p2", "Refrigerante", 1, 30);
        VendaDto registro = VendaNotaFiscalTest::venda(
            itens, {}, 0,
            {pagamento(EnumFormaPagamento::dinheiro, 250), pagamento(EnumFormaPagamento::cartaoDebito, 500),
             pagamento(EnumFormaPagamento::cartaoCredito, 500)});
        registro.base = novo();
        registro.codigoVenda.reset();
        return registro;
    }
    // The authorisation envelope of the last document SEFAZ received.
    QByteArray ultimoEnvelope() {
        const QList<QByteArray> mensagens = sefaz.mensagens(SefazServico::Autorizacao);
        return mensagens.isEmpty() ? QByteArray() : mensagens.last();
    }
};

size_t descartarResposta(char*, size_t size, size_t n, void*) { return size * n; }

double postarEnvelope(Bancada& bancada, const QByteArray& corpo) {
    const TestCertificate& empresa = bancada.sefaz.certificadoEmpresa();
    const QByteArray envelope = NFeRepository::envelope(NFeRepository::FormaEnvelope::Padrao,
                                                        QStringLiteral("NFeAutorizacao4"), corpo);
    const auto inicio = Relogio::now();
    CURL* curl = curl_easy_init();
    const QByteArray url = bancada.sefaz.url(SefazServico::Autorizacao).toUtf8();
    curl_easy_setopt(curl, CURLOPT_URL, url.constData());
    curl_easy_setopt(curl, CURLOPT_POSTFIELDS, envelope.constData());
    curl_easy_setopt(curl, CURLOPT_POSTFIELDSIZE, long(envelope.size()));
    curl_slist* headers = curl_slist_append(nullptr, "content-type: application/soap+xml; charset=utf-8");
    headers = curl_slist_append(headers, "SOAPAction: NFeAutorizacao4");
    curl_easy_setopt(curl, CURLOPT_HTTPHEADER, headers);
    curl_blob cert{const_cast<char*>(empresa.certificatePem.constData()), size_t(empresa.certificatePem.size()), CURL_BLOB_COPY};
    curl_blob key{const_cast<char*>(empresa.privateKeyPem.constData()), size_t(empresa.privateKeyPem.size()), CURL_BLOB_COPY};
    curl_easy_setopt(curl, CURLOPT_SSLCERT_BLOB, &cert);
    curl_easy_setopt(curl, CURLOPT_SSLCERTTYPE, "PEM");
    curl_easy_setopt(curl, CURLOPT_SSLKEY_BLOB, &key);
    const QByteArray ca = bancada.sefaz.certificateAuthorityPemPath().toLocal8Bit();
    curl_easy_setopt(curl, CURLOPT_CAINFO, ca.constData());
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, descartarResposta);
    curl_easy_perform(curl);
    curl_slist_free_all(headers);
    curl_easy_cleanup(curl);
    return ms(Relogio::now() - inicio);
}

void BM_FinalizarVenda50Itens3Pagamentos(benchmark::State& state) {
    Bancada bancada;
    bancada.preparar();
    double salvar = 0, nfce = 0, impressao = 0, saveRef = 0, sefazRef = 0, total = 0;
    for (auto _ : state) {
        state.PauseTiming();
        bancada.novaVenda();
        // The reference save: a finished record of the same 50 lines and 3 payments.
        VendaDto registro = bancada.registroEquivalente();
        state.ResumeTiming();
        const auto inicio = Relogio::now();
        if (!bancada.finalizarVenda()) state.SkipWithError("the sale was not finished");
        const double totalMs = ms(Relogio::now() - inicio);
        state.PauseTiming();
        const auto inicioSave = Relogio::now();
        bancada.vendas->saveOrUpdate(registro);
        saveRef += ms(Relogio::now() - inicioSave);
        sefazRef += postarEnvelope(bancada, bancada.ultimoEnvelope());
        const QList<double>& d = bancada.passos->duracoes;
        if (d.size() == 3) {
            salvar += d[0];
            nfce += d[1];
            impressao += d[2];
        }
        total += totalMs;
        state.SetIterationTime(totalMs / 1000.0);
        state.ResumeTiming();
    }
    const double n = double(state.iterations());
    state.counters["salvar_ms"] = salvar / n;
    state.counters["nfce_ms"] = nfce / n;
    state.counters["impressao_ms"] = impressao / n;
    state.counters["save_ref_ms"] = saveRef / n;
    state.counters["sefaz_ref_ms"] = sefazRef / n;
    state.counters["proprio_ms"] = (total - saveRef - sefazRef) / n;
    bancada.encerrar();
}

BENCHMARK(BM_FinalizarVenda50Itens3Pagamentos)->UseManualTime()->Iterations(10)->Unit(benchmark::kMillisecond);

}  // namespace
