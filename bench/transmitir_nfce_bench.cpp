// One transmission of a signed 50-item NFC-e through the fiscal service (parse, envelope, mutual
// TLS to the SEFAZ stand-in, answer read and the document stored) against a bare libcurl POST of
// the same envelope bytes with the same client certificate to the same stand-in. Both pay the
// stand-in's own checks (xmllint and xmlsec1); each opens a fresh connection. "pfx_us" is the
// part of the service's time spent opening the company's PKCS#12 file. Goal: ratio at most 1.2.

#include <benchmark/benchmark.h>

#include <curl/curl.h>

#include <chrono>

#include "app/modules/nota_fiscal/testdata/sefaz_emissao_fixture.h"
#include "bench/bench_database.h"

namespace {

class BancadaTransmissao : public SefazEmissaoTest {
public:
    using SefazEmissaoTest::sefaz;
    using SefazEmissaoTest::servico;
    using SefazEmissaoTest::certificado;
    void TestBody() override {}
    void preparar() { SetUp(); }
    void encerrar() { DatabaseTest::TearDown(); }

    // A signed NFC-e of 50 items.
    NotaFiscalDto nota50(qint64 numero) {
        NotaFiscalDto nota = novaNota(numero);
        EnviNFe envi = *nota.autorizacao.getEnviNFe();
        NFe& nfe = envi.nfe.first();
        QList<Det> itens;
        for (int i = 1; i <= 50; ++i) {
            Det det = nfe.infNFe->det.first();
            det.nItem = QString::number(i);
            itens << det;
        }
        nfe.infNFe->det = itens;
        nfe.signatureHelper = SignatureHelper(QStringLiteral("infNFe"), certificado());
        nota.autorizacao.xmlEnviado = envi.build().toXml();
        return nota;
    }
};

size_t descartar(char*, size_t size, size_t n, void*) { return size * n; }

void BM_TransmitirNfce50Itens(benchmark::State& state) {
    BancadaTransmissao bancada;
    bancada.preparar();
    const TestCertificate& empresa = bancada.sefaz.certificadoEmpresa();
    double servico = 0;
    double curlSegundos = 0;
    double certificadoSegundos = 0;
    qint64 numero = 1;
    for (auto _ : state) {
        state.PauseTiming();
        NotaFiscalDto nota = bancada.nota50(numero++);
        NotaFiscalService service = bancada.servico();
        const QByteArray envelope =
            NFeRepository::envelope(NFeRepository::FormaEnvelope::Padrao, QStringLiteral("NFeAutorizacao4"), nota.autorizacao.xmlEnviado);
        state.ResumeTiming();
        const auto inicio = std::chrono::steady_clock::now();
        benchmark::DoNotOptimize(service.transmitir(nota));
        const auto meio = std::chrono::steady_clock::now();

        // A fresh handle, as the service's one transmission opens its own connection.
        CURL* curl = curl_easy_init();
        const QByteArray url = bancada.sefaz.url(SefazServico::Autorizacao).toUtf8();
        curl_easy_setopt(curl, CURLOPT_URL, url.constData());
        curl_easy_setopt(curl, CURLOPT_POSTFIELDS, envelope.constData());
        curl_easy_setopt(curl, CURLOPT_POSTFIELDSIZE, long(envelope.size()));
        curl_slist* headers = curl_slist_append(nullptr, "content-type: application/soap+xml; charset=utf-8");
        headers = curl_slist_append(headers, "SOAPAction: NFeAutorizacao4");
        curl_easy_setopt(curl, CURLOPT_HTTPHEADER, headers);
        curl_blob cert{const_cast<char*>(empresa.certificatePem.constData()), size_t(empresa.certificatePem.size()),
                       CURL_BLOB_COPY};
        curl_blob key{const_cast<char*>(empresa.privateKeyPem.constData()), size_t(empresa.privateKeyPem.size()), CURL_BLOB_COPY};
        curl_easy_setopt(curl, CURLOPT_SSLCERT_BLOB, &cert);
        curl_easy_setopt(curl, CURLOPT_SSLCERTTYPE, "PEM");
        curl_easy_setopt(curl, CURLOPT_SSLKEY_BLOB, &key);
        const QByteArray ca = bancada.sefaz.certificateAuthorityPemPath().toLocal8Bit();
        curl_easy_setopt(curl, CURLOPT_CAINFO, ca.constData());
        curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, descartar);
        curl_easy_perform(curl);
        curl_slist_free_all(headers);
        curl_easy_cleanup(curl);
        const auto fim = std::chrono::steady_clock::now();
        benchmark::DoNotOptimize(bancada.certificado());
        const auto carregado = std::chrono::steady_clock::now();
        certificadoSegundos += std::chrono::duration<double>(carregado - fim).count();
        servico += std::chrono::duration<double>(meio - inicio).count();
        curlSegundos += std::chrono::duration<double>(fim - meio).count();
        state.SetIterationTime(std::chrono::duration<double>(meio - inicio).count());
    }
    state.counters["plain_us"] = benchmark::Counter(curlSegundos * 1e6 / double(state.iterations()));
    state.counters["pfx_us"] = benchmark::Counter(certificadoSegundos * 1e6 / double(state.iterations()));
    state.counters["ratio"] = curlSegundos > 0 ? servico / curlSegundos : 0;
    bancada.encerrar();
}

BENCHMARK(BM_TransmitirNfce50Itens)->UseManualTime()->Iterations(20)->Unit(benchmark::kMillisecond);

}  // namespace
