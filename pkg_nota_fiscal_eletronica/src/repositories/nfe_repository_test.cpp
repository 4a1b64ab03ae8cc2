/*
 * Drives NFeRepository against a loopback HTTP server and checks both what it sends and what it
 * makes of the answers. The fixture routes one canned SOAP envelope to the direct, proxy and
 * distribution paths before each test; a test then keeps it or routes its own answer over it,
 * calls an operation, and looks at the recorded requests, the returned element or the exception.
 * Case tables run several operations through the same steps, with and without a proxy. The time
 * limit is static state shared by the tests, so the one that shortens it puts it back. The last
 * test exercises CryptUtils alone, without the server.
 */
#include <gtest/gtest.h>

#include "pkg_nota_fiscal_eletronica/src/repositories/crypt_utils.h"
#include "pkg_nota_fiscal_eletronica/src/repositories/nfe_repository.h"
#include "pkg_nota_fiscal_eletronica/src/repositories/pkg_nota_fiscal_connection_exception.h"
#include "testing/loopback_http_server.h"
#include "testing/test_deployment_settings.h"

namespace nfe_repository_test {

// Every operation sends this same message, whatever its service: the server answers by path and
// does not look at it, and the tests only check that it arrives unchanged.
const QByteArray kMensagem = "<consSitNFe xmlns=\"http://www.portalfiscal.inf.br/nfe\" versao=\"4.00\"/>";

// A server that answers every path with a SOAP envelope holding `resposta` in its body.
LoopbackResponse envelopeCom(const QByteArray& resposta) {
    LoopbackResponse r;
    r.contentType = "application/soap+xml; charset=utf-8";
    // The wrapper declares a default namespace, which an unprefixed answer inherits. That is why
    // the extracted element is later expected with an xmlns ending in wsdl/X that the canned
    // answer does not write itself.
    r.body = "<?xml version=\"1.0\" encoding=\"utf-8\"?><env:Envelope xmlns:env=\"http://www.w3.org/2003/05/soap-envelope\">"
             "<env:Body><nfeResultMsg xmlns=\"http://www.portalfiscal.inf.br/nfe/wsdl/X\">" + resposta +
             "</nfeResultMsg></env:Body></env:Envelope>";
    return r;
}

class NFeRepositoryTest : public ::testing::Test {
protected:
    void SetUp() override {
        TestDeploymentSettings::install();
        // The repository appends "/Proxy" to the base address it is given, so a proxy at "/proxy"
        // is reached at "/proxy/Proxy".
        for (const char* path : {"/ws", "/proxy/Proxy", "/dfe"})
            server.route(QStringLiteral("POST"), QString::fromLatin1(path), envelopeCom(answer));
        server.start();
    }
    QString url(const char* path) const { return server.baseUrl() + QString::fromLatin1(path); }

    // One body holds the answer elements of several operations side by side, so a single route can
    // serve them and each operation has to pick out its own by name. The differing cStat values
    // tell them apart.
    QByteArray answer = "<retConsSitNFe versao=\"4.00\"><cStat>100</cStat></retConsSitNFe>"
                        "<retEnvEvento versao=\"1.00\"><cStat>128</cStat></retEnvEvento>"
                        "<retDistDFeInt versao=\"1.01\"><cStat>138</cStat></retDistDFeInt>"
                        "<retEnviNFe versao=\"4.00\"><cStat>103</cStat></retEnviNFe>"
                        "<retConsReciNFe versao=\"4.00\"><cStat>104</cStat></retConsReciNFe>";
    LoopbackHttpServer server;
};

TEST_F(NFeRepositoryTest, EachOperationHasItsEnvelopeActionAndProxyUse) {
    // `usaProxy` tells whether the operation goes through the proxy when one is set; `inicioCorpo`
    // is what must stand between the envelope's opening tag and the message.
    struct Caso {
        const char* operacao;
        std::function<void(const NFeRepository&, const QString&)> chamar;
        const char* action;
        bool usaProxy;
        QByteArray inicioCorpo;
    };
    // Stops in the middle of the attribute value: each case adds its service name and the closing
    // quote and bracket.
    const QByteArray padrao = "<soap12:Body><nfeDadosMsg xmlns=\"http://www.portalfiscal.inf.br/nfe/wsdl/";
    // The action and the namespace are listed separately because they can differ: manifestarDFe
    // sends the action RecepcaoEvento inside the NFeRecepcaoEvento4 namespace. consultarDFe also
    // has an extra element around nfeDadosMsg.
    const std::vector<Caso> casos = {
        {"consultar", [](const NFeRepository& r, const QString& u) { r.consultar(u, kMensagem); }, "NFeConsultaProtocolo4", true,
         padrao + "NFeConsultaProtocolo4\">"},
        {"evento", [](const NFeRepository& r, const QString& u) { r.evento(u, kMensagem); }, "NFeRecepcaoEvento4", true,
         padrao + "NFeRecepcaoEvento4\">"},
        {"manifestarDFe", [](const NFeRepository& r, const QString& u) { r.manifestarDFe(u, kMensagem); }, "RecepcaoEvento", false,
         padrao + "NFeRecepcaoEvento4\">"},
        {"consultarDFe", [](const NFeRepository& r, const QString& u) { r.consultarDFe(u, kMensagem); }, "NFeDistribuicaoDFe", false,
         "<soap12:Body><nfeDistDFeInteresse xmlns=\"http://www.portalfiscal.inf.br/nfe/wsdl/NFeDistribuicaoDFe\"><nfeDadosMsg>"},
    };
    // Both rounds matter for the two DFe operations: they must go straight to the service even
    // when the repository has a proxy.
    for (const bool comProxy : {false, true}) {
        const NFeRepository repository(Certificate{}, comProxy ? std::optional<QString>(url("/proxy")) : std::nullopt);
        for (const Caso& caso : casos) {
            SCOPED_TRACE(std::string(caso.operacao) + (comProxy ? " with proxy" : ""));
            server.clearRequests();
            // This is the service address handed to the operation, not always where the request
            // lands: a proxied call to "/ws" is received at "/proxy/Proxy".
            caso.chamar(repository, url(QByteArray(caso.operacao).endsWith("DFe") ? "/dfe" : "/ws"));
            // Stops the test here when nothing arrived, since first() below needs a non-empty
            // list.
            ASSERT_EQ(server.requests().size(), 1);
            const LoopbackRequest request = server.requests().first();
            if (comProxy && caso.usaProxy) {
                EXPECT_EQ(request.path, QStringLiteral("/proxy/Proxy"));
                EXPECT_EQ(request.header("content-type"), "application/json");
                // Searched in the raw bytes, so the JSON must be compact, for example
                // "soapAction":"NFeConsultaProtocolo4" with no space after the colon.
                EXPECT_TRUE(request.body.contains(QByteArray("\"soapAction\":\"") + caso.action + '"'));
                continue;
            }
            EXPECT_NE(request.path, QStringLiteral("/proxy/Proxy"));
            EXPECT_EQ(request.header("SOAPAction"), caso.action);
            EXPECT_EQ(request.header("content-type"), "application/soap+xml; charset=utf-8");
            // One prefix comparison covers the declaration, the namespace order and the message,
            // so not even whitespace may come between them.
            EXPECT_TRUE(request.body.startsWith("<?xml version=\"1.0\" encoding=\"utf-8\"?><soap12:Envelope "
                                                "xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" "
                                                "xmlns:xsd=\"http://www.w3.org/2001/XMLSchema\" "
                                                "xmlns:soap12=\"http://www.w3.org/2003/05/soap-envelope\">" +
                                                caso.inicioCorpo + kMensagem));
        }
    }
}

// A run of queries (a DF-e series of many replies among them) pays the handshakes once; an
// operation that records something at SEFAZ never goes on a kept connection, where libcurl could
// send it a second time.
TEST_F(NFeRepositoryTest, QueriesInARowShareAConnectionAndRecordingOperationsOpenTheirOwn) {
    struct Caso {
        const char* operacao;
        std::function<void(const NFeRepository&, const QString&)> chamar;
        // Connections opened by two calls in a row: 1 when the second reuses the first's, 2 when
        // each opens its own.
        int conexoesDeDuasChamadas;
    };
    const std::vector<Caso> casos = {
        {"consultarDFe", [](const NFeRepository& r, const QString& u) { r.consultarDFe(u, kMensagem); }, 1},
        {"consultar", [](const NFeRepository& r, const QString& u) { r.consultar(u, kMensagem); }, 1},
        {"consultarRetorno", [](const NFeRepository& r, const QString& u) { r.consultarRetorno(u, kMensagem); }, 1},
        {"transmitir", [](const NFeRepository& r, const QString& u) { r.transmitir(u, kMensagem); }, 2},
        {"evento", [](const NFeRepository& r, const QString& u) { r.evento(u, kMensagem); }, 2},
        {"manifestarDFe", [](const NFeRepository& r, const QString& u) { r.manifestarDFe(u, kMensagem); }, 2},
    };
    for (const bool comProxy : {false, true}) {
        const NFeRepository repository(Certificate{}, comProxy ? std::optional<QString>(url("/proxy")) : std::nullopt);
        for (const Caso& caso : casos) {
            SCOPED_TRACE(std::string(caso.operacao) + (comProxy ? " with proxy" : ""));
            // The expected counts are per case, so they must cover only what arrived since this
            // call.
            server.clearRequests();
            caso.chamar(repository, url("/ws"));
            caso.chamar(repository, url("/ws"));
            ASSERT_EQ(server.requests().size(), 2);
            EXPECT_EQ(server.connectionCount(), caso.conexoesDeDuasChamadas);
        }
    }
}

TEST_F(NFeRepositoryTest, OnlyDirectCallsToSefazAllowTheLegacyRenegotiation) {
    const NFeRepository repository(Certificate{}, url("/proxy"));
    const QByteArray envelope = NFeRepository::envelope(NFeRepository::FormaEnvelope::Padrao, "NFeConsultaProtocolo4", kMensagem);
    const HttpRequest direta = repository.requisicaoSoap(url("/ws"), envelope, "NFeConsultaProtocolo4");
    // The two requests are only built, not sent. proxyUrl() can be dereferenced because this
    // repository was given a proxy address.
    const HttpRequest proxy = repository.requisicaoProxy(*repository.proxyUrl(), url("/ws"), envelope, "NFeConsultaProtocolo4");
    EXPECT_TRUE(direta.allowLegacyRenegotiation);
    EXPECT_FALSE(proxy.allowLegacyRenegotiation);
    // The limit and the refusal to follow redirects belong to both kinds of request; only the
    // renegotiation flag differs.
    for (const HttpRequest& request : {direta, proxy}) {
        EXPECT_EQ(request.timeoutMs, NFeRepository::tempoLimiteMs());
        EXPECT_FALSE(request.followRedirects);
    }
}

TEST_F(NFeRepositoryTest, TheBatchResultQueryUsesThePrefixedEnvelope) {
    // Compared whole, byte for byte. Unlike the standard form, this one declares no xsi or xsd,
    // and binds the service namespace to ns1 on the envelope rather than on nfeDadosMsg.
    EXPECT_EQ(NFeRepository::envelope(NFeRepository::FormaEnvelope::Prefixada, QStringLiteral("NFeRetAutorizacao4"), "<m/>"),
              QByteArray("<?xml version=\"1.0\" encoding=\"utf-8\"?><soap12:Envelope "
                         "xmlns:soap12=\"http://www.w3.org/2003/05/soap-envelope\" "
                         "xmlns:ns1=\"http://www.portalfiscal.inf.br/nfe/wsdl/NFeRetAutorizacao4\"><soap12:Body>"
                         "<ns1:nfeDadosMsg><m/></ns1:nfeDadosMsg></soap12:Body></soap12:Envelope>"));
}

TEST_F(NFeRepositoryTest, AnswersAreFoundWhateverTheirPrefixAndKeptAsReceived) {
    const NFeRepository repository(Certificate{}, std::nullopt);
    const RespostaSefaz resposta = repository.consultar(url("/ws"), kMensagem);
    // The inherited namespace is written into the element, so the stored bytes still mean the same
    // once taken out of the envelope.
    EXPECT_EQ(resposta.xml, QByteArray("<retConsSitNFe xmlns=\"http://www.portalfiscal.inf.br/nfe/wsdl/X\" versao=\"4.00\">"
                                       "<cStat>100</cStat></retConsSitNFe>"));
    EXPECT_EQ(resposta.elemento.childText(QStringLiteral("cStat")), QStringLiteral("100"));

    // Here the element and its child both carry a prefix, yet childText is still asked for the
    // plain name. The value 217 shows that the new route answered, not the fixture's 100.
    server.route(QStringLiteral("POST"), QStringLiteral("/ws"),
                 envelopeCom("<n:retConsSitNFe xmlns:n=\"http://www.portalfiscal.inf.br/nfe\"><n:cStat>217</n:cStat>"
                             "</n:retConsSitNFe>"));
    EXPECT_EQ(repository.consultar(url("/ws"), kMensagem).elemento.childText(QStringLiteral("cStat")), QStringLiteral("217"));

    // An event answer without its element is none; the other operations fail.
    server.route(QStringLiteral("POST"), QStringLiteral("/ws"), envelopeCom("<outro/>"));
    EXPECT_FALSE(repository.evento(url("/ws"), kMensagem));
    EXPECT_THROW(repository.consultar(url("/ws"), kMensagem), AppException);
}

// A distribution answer of fifty large documents runs past the bound every other answer keeps;
// it has a bound of its own, which still holds.
TEST_F(NFeRepositoryTest, ADistributionAnswerMayBeLargerThanOthersButStillBounded) {
    // The padding sits in an XML comment, so the answer stays well formed and only its size can
    // cause a refusal.
    const QByteArray grande = "<retDistDFeInt versao=\"1.01\"><cStat>138</cStat><!-- " +
                              QByteArray(20 * 1024 * 1024, 'x') + " --></retDistDFeInt>";
    LoopbackResponse excessiva;
    // One byte past the limit: 51 MiB is 53,477,376 bytes, so the body has 53,477,377.
    excessiva.generatedBodyBytes = NFeRepository::kLimiteRespostaDistribuicao + 1;
    struct Caso {
        const char* nome;
        LoopbackResponse resposta;
        std::function<void(const NFeRepository&, const QString&)> chamar;
        bool lida;
    };
    // The first and last cases receive the same body and differ only in the operation, which shows
    // that the larger bound belongs to consultarDFe and not to the client as a whole.
    const std::vector<Caso> casos = {
        {"distribution of 20 MiB", envelopeCom(grande),
         [](const NFeRepository& r, const QString& u) { r.consultarDFe(u, kMensagem); }, true},
        {"distribution past its bound", excessiva,
         [](const NFeRepository& r, const QString& u) { r.consultarDFe(u, kMensagem); }, false},
        {"another query of 20 MiB", envelopeCom(grande),
         [](const NFeRepository& r, const QString& u) { r.consultar(u, kMensagem); }, false},
    };
    const NFeRepository repository(Certificate{}, std::nullopt);
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nome);
        server.route(QStringLiteral("POST"), QStringLiteral("/ws"), caso.resposta);
        if (caso.lida) {
            EXPECT_NO_THROW(caso.chamar(repository, url("/ws")));
            continue;
        }
        // Caught by hand instead of with EXPECT_THROW because the kind of failure matters: a
        // timeout or a refused connection must not pass for an oversized answer.
        try {
            caso.chamar(repository, url("/ws"));
            ADD_FAILURE() << "an answer past its bound was read";
        } catch (const HttpNetworkException& e) {
            EXPECT_EQ(e.failure(), HttpNetworkFailure::TooLarge);
        }
    }
}

TEST_F(NFeRepositoryTest, StatusFailuresCarryTheStatusAndBody) {
    const NFeRepository repository(Certificate{}, std::nullopt);
    // The same HTTP answer is worded differently by operation, so each case holds the text
    // expected from consultar and from inutilizar.
    struct Caso {
        int status;
        const char* consulta;
        const char* inutilizacao;
    };
    // For consultar, 403 has a fixed text that leaves out the body, while 500 shows the status and
    // body. inutilizar uses one form for both, with the body after a blank line.
    for (const Caso& caso : {Caso{403, "403 - Acesso negado.", "Status Code: 403\n\nnegado"},
                             Caso{500, "500 - negado", "Status Code: 500\n\nnegado"}}) {
        LoopbackResponse r;
        r.status = caso.status;
        r.body = "negado";
        server.route(QStringLiteral("POST"), QStringLiteral("/ws"), r);
        try {
            repository.consultar(url("/ws"), kMensagem);
            ADD_FAILURE();
        } catch (const AppException& e) {
            EXPECT_EQ(e.message(), QString::fromUtf8(caso.consulta));
        }
        try {
            repository.inutilizar(url("/ws"), kMensagem);
            ADD_FAILURE();
        } catch (const AppException& e) {
            EXPECT_EQ(e.message(), QString::fromUtf8(caso.inutilizacao));
        }
    }
    // An empty address (a NULL column) fails before anything is sent.
    server.clearRequests();
    EXPECT_THROW(repository.consultar(QString(), kMensagem), AppException);
    EXPECT_TRUE(server.requests().isEmpty());
}

TEST_F(NFeRepositoryTest, AnAnswerLaterThanTheLimitIsGivenUp) {
    LoopbackResponse lenta = envelopeCom(answer);
    // The answer comes a full second after the 500 ms limit set below, so a slow machine does not
    // blur the result.
    lenta.delayMs = 1500;
    server.route(QStringLiteral("POST"), QStringLiteral("/ws"), lenta);
    NFeRepository::setTempoLimiteMs(500);
    try {
        NFeRepository(Certificate{}, std::nullopt).consultar(url("/ws"), kMensagem);
        ADD_FAILURE();
    } catch (const PkgNotaFiscalConnectionException& e) {
        EXPECT_EQ(e.message(), QStringLiteral("Tempo de espera de resposta excedido."));
    }
    // The limit is static and would otherwise stay at 500 ms for later tests. ADD_FAILURE does not
    // leave the function, so this line is reached after that failure too.
    NFeRepository::setTempoLimiteMs(NFeRepository::kTempoLimitePadraoMs);
}

TEST(CryptUtilsTest, PasswordIsAes256CbcInBase64) {
    // openssl enc -aes-256-cbc -K <hex of the key> -iv <hex of the iv> over "1234", base64.
    const QString cifrado = CryptUtils::encryptAES(QStringLiteral("1234"), QByteArray(32, 'k'), QByteArray(16, 'v'));
    // Four characters are padded to one AES block, so the decoded result is 16 bytes.
    EXPECT_EQ(QByteArray::fromBase64(cifrado.toLatin1()).size(), 16);
    EXPECT_NE(cifrado, CryptUtils::encryptAES(QStringLiteral("1235"), QByteArray(32, 'k'), QByteArray(16, 'v')));
    // AES-256 needs a 32-byte key. The iv has its proper 16 bytes here, so the refusal is due to
    // the key alone.
    EXPECT_THROW(CryptUtils::encryptAES(QStringLiteral("1234"), QByteArray(16, 'k'), QByteArray(16, 'v')), AppException);
}

}  // namespace nfe_repository_test
