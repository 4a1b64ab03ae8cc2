#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

#include "pkg_certificate/src/certificate.h"
#include "pkg_nota_fiscal_eletronica/src/repositories/resposta_sefaz.h"
#include "pkg_utils/http/http_client.h"

// Carries one SEFAZ message to one service address over SOAP 1.2 with the company's certificate
// as the TLS client identity, or through the fiscal proxy when the endpoint row names one, and
// brings back the answer element. Synchronous: the fiscal service runs on a worker thread.
// The server's certificate is always verified (HttpClient); the certificate, its password and
// the proxy's key never reach the log. An answer of status 200 without its answer element
// raises SefazRespostaIlegivelException.
class NFeRepository {
public:
    static constexpr int kTempoLimitePadraoMs = 30000;
    // The most a distribution answer may hold. It carries at most 50 documents, each at worst an
    // authorised NF-e (SEFAZ takes none past 500 KB) gzipped, which cannot shrink what does not
    // compress, and then in Base64, a third larger: under 700 KB each. A megabyte per document
    // and one for the envelope.
    static constexpr qint64 kLimiteRespostaDistribuicao = qint64(51) * 1024 * 1024;

    // `proxyApi` is the row's proxy base address; the proxy is used whenever it is set.
    NFeRepository(Certificate certificate, std::optional<QString> proxyApi);

    // `mensagem` is the message element written compactly, without an XML declaration.
    RespostaSefaz transmitir(const QString& url, const QByteArray& mensagem) const;
    RespostaSefaz consultarRetorno(const QString& url, const QByteArray& mensagem) const;
    RespostaSefaz consultar(const QString& url, const QByteArray& mensagem) const;
    // None when the answer holds no retEnvEvento.
    std::optional<RespostaSefaz> evento(const QString& url, const QByteArray& mensagem) const;
    RespostaSefaz inutilizar(const QString& url, const QByteArray& mensagem) const;
    RespostaSefaz manifestarDFe(const QString& url, const QByteArray& mensagem) const;
    // Its answer may be as large as kLimiteRespostaDistribuicao.
    RespostaSefaz consultarDFe(const QString& url, const QByteArray& mensagem) const;

    // The proxy base address followed by "/Proxy"; none without a proxy.
    std::optional<QString> proxyUrl() const;

    // The whole exchange's limit (connection, sending and the complete answer). Tests shorten
    // it; the application never changes it.
    static int tempoLimiteMs();
    static void setTempoLimiteMs(int ms);

    // The envelope forms of the services.
    enum class FormaEnvelope { Padrao, Prefixada, DistribuicaoDFe };
    static QByteArray envelope(FormaEnvelope forma, const QString& servico, const QByteArray& mensagem);

    // The request of a direct call to a SEFAZ service (`postSoap`) and of one through the
    // proxy (`postRest`), each with the certificate as the client identity and the exchange's
    // limit. Only the direct call lets TLS reach a server of the legacy renegotiation.
    HttpRequest requisicaoSoap(const QString& url, const QByteArray& envelope, const QString& action) const;
    HttpRequest requisicaoProxy(const QString& proxyUrl, const QString& url, const QByteArray& envelope,
                                const QString& action) const;

private:
    struct Operacao;
    std::optional<RespostaSefaz> executar(const Operacao& operacao, const QString& url, const QByteArray& mensagem) const;
    HttpRequest comIdentidadeELimite(HttpRequest request) const;
    static HttpResponse post(const HttpRequest& request);

    Certificate certificate_;
    std::optional<QString> proxyApi_;
};
