#pragma once

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>
#include <functional>

#include "testing/loopback_http_server.h"
#include "testing/stand_ins/sefaz/sefaz_server_distribuicao_dfe.h"
#include "testing/temp_folder.h"
#include "testing/test_certificate_authority.h"

// SEFAZ's web services (authorisation, batch result, protocol query, events, number voiding) and
// the fiscal proxy, played over SOAP 1.2 on a loopback HTTPS server that requires the company's
// client certificate from a throw-away authority. Every request is checked as SEFAZ would check
// it (method, content type, SOAP action, envelope, the message against the schema package in
// force with xmllint, its signature with xmlsec1, the certificate's CNPJ against the issuer's);
// what fails is recorded in violations() for the test to assert empty. It answers as SEFAZ does,
// keeps each access key's state (unknown, authorised, cancelled, denied) and plays scripted
// statuses and transport faults, one script entry per request of its service.

// EventoEconf: the virtual authoriser's event reception, which takes the financial
// reconciliation of every NF-e (the state's Evento takes it as well, for the NFC-e).
// DistribuicaoDFe: the national DF-e distribution ("AN/NFeDistribuicaoDFe"); RecepcaoEventoAN: the
// national reception of the recipient's manifestation events.
enum class SefazServico {
    Autorizacao,
    RetAutorizacao,
    Consulta,
    Evento,
    Inutilizacao,
    EventoEconf,
    DistribuicaoDFe,
    RecepcaoEventoAN
};

// What one request of a service gets instead of SEFAZ's usual answer.
struct SefazRoteiro {
    // The status SEFAZ answers; empty: what the key's state calls for (authorise a new
    // document, report the state, register the event, void the range).
    QString cStat{};
    // Empty: the status's usual text.
    QString xMotivo{};
    // Anything but 200: this HTTP status with `httpBody` instead of a SOAP answer.
    int httpStatus = 200;
    QByteArray httpBody{};
    // Answers this much later (the client's limit passing).
    int delayMs = 0;
    // Answers only once the test lets it go (releaseHeldAnswers) or the server stops: no answer
    // while the client waits, or one the test sends once it has seen what it needs.
    bool retida = false;
    // Closes the connection in the middle of the answer's body.
    bool cortarCorpo = false;
    // A SOAP answer whose body lacks the answer element.
    bool semElementoResposta = false;
    // Not empty: a 200 answer of this page (text/html) instead of any SOAP, as a proxy or a
    // captive portal sends in SEFAZ's place.
    QByteArray paginaNaoSoap{};
    // An event answer that carries `cStat` (135 when empty) as the batch's status but no
    // retEvento; nothing is registered.
    bool semRetEvento = false;
    // The national reception's refusal of a batch (`cStat`) without its xMotivo.
    bool semXMotivo = false;
    // A batch result with only the document's protocol (nothing at all for a batch status such
    // as 105): no tpAmb, cStat, xMotivo or the rest of its header.
    bool semCabecalhoLote = false;
    // The charset the content type names ("utf-8" when empty), and a body sent in ISO-8859-1
    // instead of UTF-8 (its XML declaration still saying utf-8).
    QByteArray charsetAnunciado{};
    bool corpoLatin1 = false;
};

// The state SEFAZ keeps for one access key.
struct SefazNota {
    enum class Situacao { Autorizada, Cancelada, Denegada };
    Situacao situacao = Situacao::Autorizada;
    QString cStat;         // of the authorisation protocol
    QString nProt;
    QString protNFe;       // the protocol element as answered
    QString procEvento;    // the cancellation's procEventoNFe, when cancelled
    QString tpEventoCancelamento;
};

// A financial reconciliation (ECONF) SEFAZ registered for an access key and sequence number.
struct SefazEconf {
    QString nProt;
    QString cOrgao;       // the receiving body the event named
    int detPag = 0;       // its payment groups
    bool cancelada = false;
    QString nProtCancelamento;
};

namespace sefaz_server {

// Made before the server, which cannot start serving without them.
struct Certificados {
    explicit Certificados(const QString& cnpjEmpresa, bool servidorDesconhecido);
    TempFolder folder;
    TestCertificateAuthority authority;
    // Signs the server's certificate when the client must not trust it.
    TestCertificateAuthority desconhecida;
    TestCertificate servidor;
    TestCertificate empresa;
};

// The status SEFAZ refuses a document with for its payments against its total: 865 when an
// NFC-e's payments fall short of it (unless paid later or not at all: tPag 90 or 91, or an
// adjustment or a return: finNFe 3 or 4), 866 when they pass it without change, 869 when the
// change of any document is not their excess over it. Empty when they agree.
QString pagamentosRecusados(const QString& xml);
// The first ICMSTot amount of a document that is not the sum of its items' amounts (vNF: of
// the totals), as "<name> <total> != <sum>" in cents; empty when all agree.
QString totalDivergente(const QString& xml);

}  // namespace sefaz_server

class SefazServer : private sefaz_server::Certificados, public LoopbackHttpServer {
public:
    struct Opcoes {
        // The company whose certificate the authority issues (CN "<name>:<CNPJ>").
        QString cnpjEmpresa = QStringLiteral("12345678000195");
        // The IBGE code of the state SEFAZ answers for.
        QString cUF = QStringLiteral("35");
        // The server shows a certificate of an authority the client does not trust.
        bool servidorDesconhecido = false;
        // The schema package of the documents ("PL_010d"); events come from "PL_010_V1.30".
        QString pacoteSchemas = QStringLiteral("PL_010d");
        // The time the DF-e distribution's hour between queries counts on: the system's unless
        // a test hands over the clock it moves.
        std::function<QDateTime()> agora{};
    };

    SefazServer();
    explicit SefazServer(const Opcoes& opcoes);

    // The address of a service, and the proxy's base address (its requests go to "/Proxy" below it).
    QString url(SefazServico servico) const;
    QString proxyBaseUrl() const;
    static QString pathOf(SefazServico servico);

    // The authority clients trust for the server (PEM file and bytes) and that issued the company's
    // certificate, and that certificate (its PFX file and password).
    const QString& certificateAuthorityPemPath() const { return authority.certificatePemPath(); }
    const QByteArray& certificateAuthorityPem() const { return authority.certificatePem(); }
    const TestCertificate& certificadoEmpresa() const { return empresa; }

    // Queues what the next request of the service gets.
    void roteirizar(SefazServico servico, const SefazRoteiro& roteiro);
    void roteirizar(SefazServico servico, const QString& cStat);

    // Every check a request failed, as "<service>: <what>"; empty when all was well.
    QStringList violations() const;
    // Every answer from now on comes this much later, as a busy SEFAZ answers (a script's own
    // delay adds to it).
    void atrasarRespostas(int ms);
    // NCM codes SEFAZ does not know: an unscripted document with an item of one is rejected with
    // 778, naming the first such item as "[nItem:N]".
    void desconhecerNcms(const QStringList& ncms);
    // The state of an access key; none while SEFAZ does not know it.
    std::optional<SefazNota> nota(const QString& chave) const;
    // The keys the document of `chave` named in refNFe, as sent; a refNFe naming no authorised
    // NFC-e is a violation.
    QStringList referencias(const QString& chave) const;
    // Makes SEFAZ know a key as authorised (a document that reached it although the client
    // never got the answer).
    void autorizarSemResposta(const QString& chave);
    // The reconciliation registered for a key and sequence number; none while SEFAZ has none.
    std::optional<SefazEconf> econf(const QString& chave, int nSeqEvento) const;
    // The SOAP bodies (messages) that reached a service, in order, proxy calls included.
    QList<QByteArray> mensagens(SefazServico servico) const;
    // The requests that came through the proxy.
    int chamadasProxy() const;

    // Appends a document addressed to the company to its DF-e log, under the next NSU (from 1),
    // and answers that NSU: `xml` goes out gzipped in Base64 under `schema` ("resNFe_v1.01.xsd",
    // "procNFe_v4.00.xsd", "resEvento_v1.01.xsd"). A query after an NSU gets up to 50 of the
    // documents after it (138), 137 when none follow, and 656 when it asks for the NSU it asked
    // for less than an hour before; a script of DistribuicaoDFe answers its status instead.
    qint64 publicarDfe(const QString& schema, const QByteArray& xml);
    // The same with a document SEFAZ holds spoiled in the way `estrago` says.
    qint64 publicarDfe(const QString& schema, DocumentoDfeEstragado estrago);
    // The next reply with documents (or, for ultNsuParado, with 137 too: a scripted one while
    // maxNSU lies beyond; for semUltNsu, the next reply) gets wrong what `falha` says.
    void falharProximaDistribuicao(FalhaDistribuicaoDfe falha);
    // The national reception's answers to the next manifestation events of a key, one per event
    // in the order they arrive ("596", "136", any status, or kSemRetEvento for an event its
    // batch's answer leaves out); past them an event is registered (135), or refused as a
    // repeat (573). A script of the service itself (roteirizar) is the status of a whole batch.
    void roteirizarManifestacao(const QString& chave, const QString& cStat);
    static inline const QString kSemRetEvento = QStringLiteral("sem retEvento");
    // The manifestation events (tpEvento) registered for a key, in order.
    QStringList manifestacoes(const QString& chave) const;
    // Called with the key of each acknowledgement (210210) registered against its NF-e (135, not
    // the 136 of an NF-e SEFAZ does not hold), once its batch's answer is ready and outside the
    // server's lock, so that it may publish to the distribution.
    void aoRegistrarCiencia(std::function<void(const QString& chave)> hook);

private:
    struct Estado;
    std::shared_ptr<Estado> estado_;
};
