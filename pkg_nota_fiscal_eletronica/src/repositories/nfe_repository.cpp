/*
 * Sends fiscal messages to SEFAZ over SOAP and hands back the answer element, both as bytes and
 * parsed. Each public operation describes itself in one static Operacao and passes it to executar,
 * which wraps the message, builds the direct or the proxied request, posts it, checks the status
 * and cuts the named element out of the body. The timeout is shared by the whole process; the
 * certificate and the proxy address belong to each repository object.
 */
#include "pkg_nota_fiscal_eletronica/src/repositories/nfe_repository.h"

#include <QDebug>
#include <QStringDecoder>
#include <atomic>
#include <nlohmann/json.hpp>

#include "pkg_nota_fiscal_eletronica/src/repositories/crypt_utils.h"
#include "pkg_nota_fiscal_eletronica/src/repositories/pkg_nota_fiscal_connection_exception.h"
#include "pkg_nota_fiscal_eletronica/src/repositories/sefaz_http_status_exception.h"
#include "pkg_nota_fiscal_eletronica/src/repositories/sefaz_resposta_ilegivel_exception.h"
#include "pkg_nota_fiscal_eletronica/src/shared/nfe_layout.h"
#include "pkg_nota_fiscal_eletronica/src/shared/xml_raw_slice.h"
#include "pkg_utils/utils/deployment_settings.h"

namespace {

// In milliseconds. Atomic, so it can be changed while other threads build requests; a change
// reaches only requests built afterwards.
std::atomic<int> tempoLimite{NFeRepository::kTempoLimitePadraoMs};

QString wsdlNamespace(const QString& servico) { return NFeLayout::namespaceNFe() + QStringLiteral("/wsdl/") + servico; }

// The answer's text as its bytes are: authorisers' headers name charsets their bodies do not
// use, so UTF-8 that decodes is taken as UTF-8, and anything else as ISO-8859-1.
QString decodificar(const HttpResponse& response) {
    // Stateless makes a multi-byte sequence cut off at the end of the body count as an error,
    // instead of being held back for a next chunk.
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString texto = utf8.decode(response.body);
    // For example, the byte E7 followed by a plain "a" is not valid UTF-8, so the whole body is
    // read again as ISO-8859-1, where E7 is "ç".
    return utf8.hasError() ? QString::fromLatin1(response.body) : texto;
}

}  // namespace

// What sets one operation apart from another. The instances below are initialised by position, so
// a field inserted in the middle would shift their values; a new one belongs at the end, with a
// default.
struct NFeRepository::Operacao {
    FormaEnvelope forma;
    QString servico;      // the WSDL service name
    QString action;       // the SOAPAction header
    // Allows the fiscal proxy; it is used only if the repository also has a proxy address.
    bool usaProxy;
    QString resposta;     // the answer element's name
    // False turns a 200 answer without the element into nullopt instead of an exception.
    bool respostaObrigatoria;
    bool validaStatus;    // false: the operation reports a bad status in its own form
    // Prefix of the debug line written on failure; null writes none.
    const char* erroConsole;
    // A query changes nothing at SEFAZ, so it may go on a kept connection, which libcurl sends
    // once more should that connection turn out closed; an operation that records something
    // (an invoice, an event) always opens its own.
    bool somenteConsulta = false;
    // The most the answer may hold; 0: the HTTP client's own bound.
    qint64 limiteResposta = 0;
};

NFeRepository::NFeRepository(Certificate certificate, std::optional<QString> proxyApi)
    : certificate_(std::move(certificate)), proxyApi_(std::move(proxyApi)) {}

int NFeRepository::tempoLimiteMs() { return tempoLimite.load(); }
void NFeRepository::setTempoLimiteMs(int ms) { tempoLimite.store(ms); }

std::optional<QString> NFeRepository::proxyUrl() const {
    if (!proxyApi_) return std::nullopt;
    return *proxyApi_ + QStringLiteral("/Proxy");
}

// Joins the message in as bytes, without parsing it, so what the caller signed is sent unchanged.
// The message must not bring its own XML declaration, which is not allowed inside an element.
QByteArray NFeRepository::envelope(FormaEnvelope forma, const QString& servico, const QByteArray& mensagem) {
    const QByteArray declaracao = "<?xml version=\"1.0\" encoding=\"utf-8\"?>";
    const QByteArray soap12 = "http://www.w3.org/2003/05/soap-envelope";
    const QByteArray wsdl = wsdlNamespace(servico).toUtf8();
    // Here the service namespace sits on a prefix and the message inherits no default namespace.
    // In the other two forms it is the default, so a message without its own xmlns would fall into
    // it.
    if (forma == FormaEnvelope::Prefixada) {
        return declaracao + "<soap12:Envelope xmlns:soap12=\"" + soap12 + "\" xmlns:ns1=\"" + wsdl +
               "\"><soap12:Body><ns1:nfeDadosMsg>" + mensagem + "</ns1:nfeDadosMsg></soap12:Body></soap12:Envelope>";
    }
    const QByteArray abertura = declaracao +
                                "<soap12:Envelope xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" "
                                "xmlns:xsd=\"http://www.w3.org/2001/XMLSchema\" xmlns:soap12=\"" +
                                soap12 + "\"><soap12:Body>";
    const QByteArray fechamento = "</soap12:Body></soap12:Envelope>";
    // This form has one more element around nfeDadosMsg; the namespace is declared on the outer
    // one and inherited.
    if (forma == FormaEnvelope::DistribuicaoDFe) {
        return abertura + "<nfeDistDFeInteresse xmlns=\"" + wsdl + "\"><nfeDadosMsg>" + mensagem +
               "</nfeDadosMsg></nfeDistDFeInteresse>" + fechamento;
    }
    return abertura + "<nfeDadosMsg xmlns=\"" + wsdl + "\">" + mensagem + "</nfeDadosMsg>" + fechamento;
}

RespostaSefaz NFeRepository::transmitir(const QString& url, const QByteArray& mensagem) const {
    static const Operacao op{FormaEnvelope::Padrao, QStringLiteral("NFeAutorizacao4"), QStringLiteral("NFeAutorizacao4"),
                             true, QStringLiteral("retEnviNFe"), true, true, "Erro ao transmitir nfe: "};
    // The dereference relies on respostaObrigatoria being true, as executar then throws rather
    // than returning nullopt. The same holds for the other operations that return a plain
    // RespostaSefaz.
    return *executar(op, url, mensagem);
}

RespostaSefaz NFeRepository::consultarRetorno(const QString& url, const QByteArray& mensagem) const {
    // The trailing true is somenteConsulta, which lets this query use a kept connection.
    static const Operacao op{FormaEnvelope::Prefixada, QStringLiteral("NFeRetAutorizacao4"),
                             QStringLiteral("NFeRetAutorizacao4"), true, QStringLiteral("retConsReciNFe"), true, true,
                             "Erro ao consultar retorno nfe: ", true};
    return *executar(op, url, mensagem);
}

RespostaSefaz NFeRepository::consultar(const QString& url, const QByteArray& mensagem) const {
    static const Operacao op{FormaEnvelope::Padrao, QStringLiteral("NFeConsultaProtocolo4"),
                             QStringLiteral("NFeConsultaProtocolo4"), true, QStringLiteral("retConsSitNFe"), true, true,
                             "Erro ao transmitir nfe: ", true};
    return *executar(op, url, mensagem);
}

// The answer element is optional here, so the caller has to handle nullopt: SEFAZ replied with
// status 200 but without retEnvEvento.
std::optional<RespostaSefaz> NFeRepository::evento(const QString& url, const QByteArray& mensagem) const {
    static const Operacao op{FormaEnvelope::Padrao, QStringLiteral("NFeRecepcaoEvento4"),
                             QStringLiteral("NFeRecepcaoEvento4"), true, QStringLiteral("retEnvEvento"), false, true,
                             "Erro ao transmitir nfe: "};
    return executar(op, url, mensagem);
}

RespostaSefaz NFeRepository::inutilizar(const QString& url, const QByteArray& mensagem) const {
    // With validaStatus false, a status 500 is reported as "Status Code: 500", a blank line and
    // the body, and 403 gets no text of its own. The null prefix means executar logs nothing.
    static const Operacao op{FormaEnvelope::Padrao, QStringLiteral("NFeInutilizacao4"), QStringLiteral("NFeInutilizacao4"),
                             true, QStringLiteral("retInutNFe"), true, false, nullptr};
    return *executar(op, url, mensagem);
}

RespostaSefaz NFeRepository::manifestarDFe(const QString& url, const QByteArray& mensagem) const {
    // Goes straight to the given address even when a proxy is configured. The action differs from
    // the service name, which still decides the namespace in the envelope.
    static const Operacao op{FormaEnvelope::Padrao, QStringLiteral("NFeRecepcaoEvento4"), QStringLiteral("RecepcaoEvento"),
                             false, QStringLiteral("retEnvEvento"), true, true, "Erro ao consultar dfe: "};
    return *executar(op, url, mensagem);
}

RespostaSefaz NFeRepository::consultarDFe(const QString& url, const QByteArray& mensagem) const {
    // Also bypasses the proxy, and is the one operation that sets its own bound on the answer
    // size.
    static const Operacao op{FormaEnvelope::DistribuicaoDFe, QStringLiteral("NFeDistribuicaoDFe"),
                             QStringLiteral("NFeDistribuicaoDFe"), false, QStringLiteral("retDistDFeInt"), true, true,
                             "Erro ao consultar dfe: ", true, kLimiteRespostaDistribuicao};
    return *executar(op, url, mensagem);
}

// Runs one operation from message to parsed answer. nullopt means only a 200 answer without the
// expected element, where the operation allows that; other failures leave as exceptions.
std::optional<RespostaSefaz> NFeRepository::executar(const Operacao& op, const QString& url,
                                                      const QByteArray& mensagem) const {
    try {
        const QByteArray corpo = envelope(op.forma, op.servico, mensagem);
        const std::optional<QString> proxy = op.usaProxy ? proxyUrl() : std::nullopt;
        HttpRequest request = proxy && !proxy->isEmpty() ? requisicaoProxy(*proxy, url, corpo, op.action)
                                                          : requisicaoSoap(url, corpo, op.action);
        request.safeToRepeat = op.somenteConsulta;
        if (op.limiteResposta > 0) request.maxBodyBytes = op.limiteResposta;
        const HttpResponse response = post(request);
        // Other 2xx codes and redirects count as failures too, since redirects are not followed.
        if (response.status != 200) {
            const QString body = QString::fromUtf8(response.body);
            if (!op.validaStatus)
                throw SefazHttpStatusException(response.status,
                                               QStringLiteral("Status Code: %1\n\n%2").arg(response.status).arg(body));
            // A 403 gives "403 - Acesso negado." without the body, whereas a 500 gives "500 - "
            // and the body.
            if (response.status == 403)
                throw SefazHttpStatusException(response.status, QStringLiteral("%1 - Acesso negado.").arg(response.status));
            throw SefazHttpStatusException(response.status, QStringLiteral("%1 - %2").arg(response.status).arg(body));
        }
        const std::optional<QString> resposta = XmlRawSlice::firstElement(decodificar(response), op.resposta);
        if (!resposta) {
            if (!op.respostaObrigatoria) return std::nullopt;
            throw SefazRespostaIlegivelException(
                QStringLiteral("Elemento %1 não encontrado na resposta da SEFAZ.").arg(op.resposta));
        }
        RespostaSefaz answer;
        // UTF-8 from here on, whatever the charset of the body. The parsed element is made from
        // these same bytes, so the two forms agree.
        answer.xml = resposta->toUtf8();
        answer.elemento = XmlElement::fromXml(answer.xml);
        return answer;
    } catch (const std::exception& e) {
        if (op.erroConsole) qDebug().noquote() << op.erroConsole << AppException::logTextOf(e);
        // A bare throw keeps the concrete exception type, so callers can still tell a bad status
        // from an unreadable answer.
        throw;
    }
}

HttpRequest NFeRepository::requisicaoSoap(const QString& url, const QByteArray& envelope, const QString& action) const {
    HttpRequest request;
    request.method = "POST";
    request.url = url;
    request.headers = {{"content-type", "application/soap+xml; charset=utf-8"}, {"SOAPAction", action.toUtf8()}};
    request.body = envelope;
    // Set for direct requests only; the request to the proxy keeps the default of HttpRequest.
    request.allowLegacyRenegotiation = true;
    return comIdentidadeELimite(std::move(request));
}

// Packs the target address, the envelope and the certificate with its encrypted password into one
// JSON body. The SOAPAction, a header in the direct request, becomes a field here.
HttpRequest NFeRepository::requisicaoProxy(const QString& proxyUrl, const QString& url, const QByteArray& envelope,
                                           const QString& action) const {
    const QByteArray chave = DeploymentSettings::requiredAscii(DeploymentSettings::kFiscalProxyChave, 57);
    // 32 and 16 are the sizes encryptAES demands; it throws for any other.
    const QByteArray aesKey = DeploymentSettings::requiredAscii(DeploymentSettings::kFiscalProxyAesKey, 32);
    const QByteArray aesIv = DeploymentSettings::requiredAscii(DeploymentSettings::kFiscalProxyAesIv, 16);
    // ordered_json writes the fields in the order they are set; plain json would sort them by
    // name.
    nlohmann::ordered_json body;
    body["url"] = url.toStdString();
    body["soap"] = envelope.toStdString();
    // A PFX file is binary, and dump throws on a string that is not valid UTF-8, hence the base64.
    body["certificado"] = certificate_.certificadoDigitalArquivo.toBase64().toStdString();
    body["senhaCertificado"] = CryptUtils::encryptAES(certificate_.password, aesKey, aesIv).toStdString();
    body["soapAction"] = action.toStdString();
    HttpRequest request;
    request.method = "POST";
    request.url = proxyUrl;
    request.headers = {{"content-type", "application/json"}, {"Chave", chave}};
    request.body = QByteArray::fromStdString(body.dump());
    return comIdentidadeELimite(std::move(request));
}

// Last step of both kinds of request, so the identity, the time limits and the redirect rule are
// the same for each.
HttpRequest NFeRepository::comIdentidadeELimite(HttpRequest request) const {
    // A client identity is presented only when the certificate holds both halves.
    const QString cadeia = certificate_.chainCertBase64.isEmpty() ? certificate_.rootCertBase64 : certificate_.chainCertBase64;
    // The full chain is preferred over the single certificate. If either half is missing, the
    // request goes out without a client identity rather than failing here.
    if (!cadeia.isEmpty() && !certificate_.privateKeyCertBase64.isEmpty()) {
        request.clientCertificatePem = cadeia.toUtf8();
        request.clientPrivateKeyPem = certificate_.privateKeyCertBase64.toUtf8();
    }
    // Read once, so both limits stay equal even if setTempoLimiteMs runs in between.
    const int limite = tempoLimiteMs();
    request.timeoutMs = limite;
    request.connectTimeoutMs = limite;
    // A redirect comes back as its 3xx status and fails in executar, so the message is not sent on
    // to an address nobody configured.
    request.followRedirects = false;
    return request;
}

// Gives a timeout its own exception type, because it leaves open whether the message was received;
// other network failures pass through unchanged.
HttpResponse NFeRepository::post(const HttpRequest& request) {
    try {
        return HttpClient::send(request);
    } catch (const HttpNetworkException& e) {
        if (e.failure() == HttpNetworkFailure::TimedOut) throw PkgNotaFiscalConnectionException();
        throw;
    }
}
