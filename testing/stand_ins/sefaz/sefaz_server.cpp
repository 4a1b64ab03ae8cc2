/*
 * Plays the SEFAZ web services for NF-e and NFC-e on a loopback server. A request reaches its
 * service directly or unpacked from the proxy's JSON, and then follows one path: the next scripted
 * answer is taken, the message is checked, the service works out a status and updates the shared
 * state, and the result is wrapped in SOAP. A failed check is noted as a violation for the test to
 * read, not turned into a rejection. A scripted status takes precedence over the one worked out.
 * Notes, batches, events and voided ranges sit in one state under one mutex, so earlier calls
 * shape later answers.
 */
#include "testing/stand_ins/sefaz/sefaz_server.h"

#include <QDateTime>
#include <QFile>
#include <QRegularExpression>
#include <QUrl>
#include <QXmlStreamReader>
#include <cmath>
#include <mutex>
#include <nlohmann/json.hpp>
#include <openssl/evp.h>

#include "pkg_utils/utils/deployment_settings.h"
#include "testing/build_folders.h"
#include "testing/stand_ins/sefaz/sefaz_server_recepcao_evento.h"
#include "testing/xml_command_line_tools.h"

namespace sefaz_server {
namespace {

const QString kNFe = QStringLiteral("http://www.portalfiscal.inf.br/nfe");
const QString kSoap12 = QStringLiteral("http://www.w3.org/2003/05/soap-envelope");

// One row of the service table. conferir compares a request with it, and pathOf, schemaDe and
// resultado build the address, the schema file and the answer's wrapper from it. An empty optional
// field means the default those methods work out.
struct Servico {
    SefazServico servico;
    QString nome;         // WSDL service and SOAP action
    QString mensagem;     // the message's root element
    QString versao;
    QString caminho{};    // below "/sefaz/"; the service's name when empty
    // The operation element around nfeDadosMsg, when the service has one.
    QString operacao{};
    // The message's schema below schemas/nfe/; the package's "<mensagem>_v4.00.xsd" when empty.
    QString schema{};
    QString action{};     // the SOAP action when it is not the service's name
};

const QList<Servico>& servicos() {
    // Three rows share the WSDL name NFeRecepcaoEvento4 and differ in `caminho`, so a service has
    // to be told by its path or enum value, not by its name. Paths must stay distinct for the
    // routes and for proxyCall.
    static const QList<Servico> todos = {
        {SefazServico::Autorizacao, QStringLiteral("NFeAutorizacao4"), QStringLiteral("enviNFe"), QStringLiteral("4.00")},
        {SefazServico::RetAutorizacao, QStringLiteral("NFeRetAutorizacao4"), QStringLiteral("consReciNFe"),
         QStringLiteral("4.00")},
        {SefazServico::Consulta, QStringLiteral("NFeConsultaProtocolo4"), QStringLiteral("consSitNFe"), QStringLiteral("4.00")},
        {SefazServico::Evento, QStringLiteral("NFeRecepcaoEvento4"), QStringLiteral("envEvento"), QStringLiteral("1.00")},
        {SefazServico::Inutilizacao, QStringLiteral("NFeInutilizacao4"), QStringLiteral("inutNFe"), QStringLiteral("4.00")},
        // The virtual authoriser's event reception, where every NF-e row sends its ECONF events.
        {SefazServico::EventoEconf, QStringLiteral("NFeRecepcaoEvento4"), QStringLiteral("envEvento"), QStringLiteral("1.00"),
         QStringLiteral("SVRS/NFeRecepcaoEvento4")},
        {SefazServico::DistribuicaoDFe, QStringLiteral("NFeDistribuicaoDFe"), QStringLiteral("distDFeInt"),
         QStringLiteral("1.01"), QStringLiteral("AN/NFeDistribuicaoDFe"), QStringLiteral("nfeDistDFeInteresse"),
         QStringLiteral("PL_010_V1.30/distDFeInt_v1.01.xsd")},
        {.servico = SefazServico::RecepcaoEventoAN,
         .nome = QStringLiteral("NFeRecepcaoEvento4"),
         .mensagem = QStringLiteral("envEvento"),
         .versao = QStringLiteral("1.00"),
         .caminho = QStringLiteral("AN/NFeRecepcaoEvento4"),
         .schema = QStringLiteral("PL_010_V1.30/envConfRecebto_v1.00.xsd"),
         .action = QStringLiteral("RecepcaoEvento")},
    };
    return todos;
}

const Servico& servicoDe(SefazServico s) {
    for (const Servico& candidato : servicos())
        if (candidato.servico == s) return candidato;
    // A service without a row is treated as the first one, Autorizacao, so a new enum value needs
    // a row of its own.
    return servicos().first();
}

}  // namespace

QString motivoPadrao(const QString& cStat) {
    static const QMap<QString, QString> textos = {
        {"100", "Autorizado o uso da NF-e"},
        {"101", "Cancelamento de NF-e homologado"},
        {"102", "Inutilização de número homologado"},
        {"103", "Lote recebido com sucesso"},
        {"104", "Lote processado"},
        {"105", "Lote em processamento"},
        {"106", "Lote não localizado"},
        {"108", "Serviço Paralisado Momentaneamente (curto prazo)"},
        {"109", "Serviço Paralisado sem Previsão"},
        {"110", "Uso Denegado"},
        {"218", "Rejeição: NF-e já está cancelada na base de dados da SEFAZ"},
        {"222", "Rejeição: Protocolo de Autorização de Uso difere do cadastrado"},
        {"128", "Lote de Evento Processado"},
        {"135", "Evento registrado e vinculado a NF-e"},
        {"136", "Evento registrado, mas não vinculado a NF-e"},
        {"150", "Autorizado o uso da NF-e, autorização fora de prazo"},
        {"204", "Rejeição: Duplicidade de NF-e"},
        {"213", "Rejeição: CNPJ-Base do Emitente difere do CNPJ-Base do Certificado Digital"},
        {"217", "Rejeição: NF-e não consta na base de dados da SEFAZ"},
        {"225", "Rejeição: Falha no Schema XML do lote de NFe"},
        {"297", "Rejeição: Assinatura difere do calculado"},
        {"301", "Uso Denegado: Irregularidade fiscal do emitente"},
        {"302", "Uso Denegado: Irregularidade fiscal do destinatário"},
        {"539", "Rejeição: Duplicidade de NF-e com diferença na Chave de Acesso"},
        {"563", "Rejeição: Já existe pedido de Inutilização com a mesma faixa de inutilização"},
        {"573", "Rejeição: Duplicidade de Evento"},
        {"215", "Rejeição: Falha no schema XML"},
        {"596", "Rejeição: Evento apresentado fora do prazo: [prazo vigente]"},
        {"613", "Rejeição: Chave de Acesso difere da existente em BD"},
        {"656", "Rejeição: Consumo Indevido"},
        {"778", "Rejeição: Informado NCM inexistente"},
        {"206", "Rejeição: NF-e já está inutilizada na Base de dados da SEFAZ"},
        {"629", "Rejeição: Valor do Produto difere do produto Valor Unitário de Comercialização e Quantidade Comercial"},
        {"865", "Rejeição: Total dos pagamentos menor que o total da nota"},
        {"866", "Rejeição: Ausência de troco quando o valor dos pagamentos informados for maior que o total da nota"},
        {"869", "Rejeição: Valor do troco incorreto"},
    };
    // A code without an entry gets this general text, so a test can script any status without
    // extending the table.
    return textos.value(cStat, QStringLiteral("Rejeição: Status de teste"));
}

namespace {

// Statuses SEFAZ gives for the whole batch, without a protocol of the document.
bool doLote(const QString& cStat) {
    // For these, autorizacao answers with the batch header alone and stores no note, and
    // retornoLote keeps the batch, so a later query with the same receipt still finds it.
    static const QStringList lote = {"103", "105", "106", "108", "109", "213", "214", "225", "656"};
    return lote.contains(cStat);
}

bool ehEconf(const QString& tpEvento) { return tpEvento == QLatin1String("110750") || tpEvento == QLatin1String("110751"); }

// Authorised and denied documents are both stored by processar, so sending either key again is a
// duplicate. The difference shows in the note's situation, which decides whether events are
// accepted.
bool autoriza(const QString& cStat) { return cStat == "100" || cStat == "150"; }
bool denega(const QString& cStat) { return cStat == "110" || cStat == "301" || cStat == "302" || cStat == "303"; }

}  // namespace

QString escapar(QString text) {
    // The ampersand has to go first. Done last, it would escape the ones just written, and a "less
    // than" sign would end up as "&amp;lt;".
    return text.replace(u'&', QStringLiteral("&amp;")).replace(u'<', QStringLiteral("&lt;")).replace(u'>', QStringLiteral("&gt;"));
}

// SEFAZ writes its times in Brasília's offset, whatever the zone of the machine that asks: the
// schemas accept only -01:00 to -04:00.
QString agora() {
    return QDateTime::currentDateTimeUtc().toOffsetFromUtc(-3 * 3600).toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss")) +
           QStringLiteral("-03:00");
}

namespace {

// Texts of elements found by their path of local names (the last ones of the open elements).
QStringList textos(const QString& xml, const QStringList& caminho) {
    QXmlStreamReader reader(xml);
    QStringList abertos;
    QStringList achados;
    while (!reader.atEnd()) {
        const auto token = reader.readNext();
        if (token == QXmlStreamReader::StartElement) {
            abertos << reader.name().toString();
            // Just the innermost names are compared, so a path of "ide" and "mod" matches at any
            // depth, and the caller need not know the envelope around it.
            if (abertos.size() >= caminho.size() && abertos.mid(abertos.size() - caminho.size()) == caminho) {
                achados << reader.readElementText(QXmlStreamReader::IncludeChildElements);
                // readElementText has already consumed the end tag, so the loop will not see it
                // and the name must be taken off here to keep the stack in step.
                abertos.removeLast();
            }
        } else if (token == QXmlStreamReader::EndElement) {
            abertos.removeLast();
        }
    }
    return achados;
}

QString texto(const QString& xml, const QStringList& caminho) {
    const QStringList achados = textos(xml, caminho);
    // A missing element gives a null string and an element without text an empty one; callers test
    // isEmpty, which treats the two alike.
    return achados.isEmpty() ? QString() : achados.first();
}

// The number (nItem) of the first item whose NCM is in the list; empty when there is none.
QString itemComNcm(const QString& xml, const QStringList& ncms) {
    QXmlStreamReader reader(xml);
    QString item;
    while (!reader.atEnd()) {
        if (reader.readNext() != QXmlStreamReader::StartElement) continue;
        // The det start tag comes before the NCM inside it, so `item` holds the number of the item
        // being read when the code is compared.
        if (reader.name() == QLatin1String("det")) item = reader.attributes().value(QStringLiteral("nItem")).toString();
        if (reader.name() == QLatin1String("NCM") && ncms.contains(reader.readElementText())) return item;
    }
    return {};
}

// The number (nItem) of the first item whose qCom × vUnCom differs from its vProd by more than
// a cent, as SEFAZ checks every line; empty when all match.
QString itemComValorDivergente(const QString& xml) {
    QXmlStreamReader reader(xml);
    QString item;
    // vProd also occurs in the document's totals, so values count just while inside a prod
    // element.
    bool noProduto = false;
    // The product is compared when vProd is reached, so qCom and vUnCom must stand before it, as
    // the NF-e layout has them. With 3 × 3.33 = 9.99, a vProd of 10.00 is one cent off and passes,
    // while 10.01 is two cents off and returns the item. The extra 1e-9 absorbs floating-point
    // error at exactly one cent.
    double qCom = 0, vUnCom = 0;
    while (!reader.atEnd()) {
        const auto token = reader.readNext();
        if (token == QXmlStreamReader::EndElement && reader.name() == QLatin1String("prod")) noProduto = false;
        if (token != QXmlStreamReader::StartElement) continue;
        const QStringView nome = reader.name();
        if (nome == QLatin1String("det")) item = reader.attributes().value(QStringLiteral("nItem")).toString();
        else if (nome == QLatin1String("prod")) noProduto = true;
        else if (!noProduto) continue;
        else if (nome == QLatin1String("qCom")) qCom = reader.readElementText().toDouble();
        else if (nome == QLatin1String("vUnCom")) vUnCom = reader.readElementText().toDouble();
        else if (nome == QLatin1String("vProd") && std::fabs(qCom * vUnCom - reader.readElementText().toDouble()) > 0.01 + 1e-9)
            return item;
    }
    return {};
}

QString atributo(const QString& xml, const QString& elemento, const QString& nome) {
    QXmlStreamReader reader(xml);
    while (!reader.atEnd()) {
        // The first element of that name decides, even when it lacks the attribute; the result is
        // then empty.
        if (reader.readNext() == QXmlStreamReader::StartElement && reader.name() == elemento)
            return reader.attributes().value(nome).toString();
    }
    return {};
}

// The raw text of the first element of that local name.
QString elementoBruto(const QString& xml, const QString& nome) {
    QXmlStreamReader reader(xml);
    qint64 antes = 0;
    while (!reader.atEnd()) {
        // After a start tag is read the offset already lies behind it, so the position before each
        // token is kept and the element's "<" is searched from there.
        antes = reader.characterOffset();
        if (reader.readNext() == QXmlStreamReader::StartElement && reader.name() == nome) {
            const qint64 inicio = xml.indexOf(u'<', antes);
            // Moves the reader to the matching end tag, so the two offsets span the element with
            // all its children. Cutting the original text, instead of writing the XML anew, keeps
            // a signed element character for character.
            reader.skipCurrentElement();
            return xml.mid(inicio, reader.characterOffset() - inicio);
        }
    }
    return {};
}

// An element cut out of its message with the default namespace it inherited declared in its
// start tag, right after its name, as it stands in a processed document of its own.
QString comNamespaceNFe(QString elemento) {
    const qsizetype fimTag = elemento.indexOf(u'>');
    // Just the start tag is searched, since a child such as the signature may declare a default
    // namespace of its own. An element that already declares one is returned unchanged.
    if (elemento.left(fimTag).contains(QStringLiteral("xmlns="))) return elemento;
    static const QRegularExpression fimNome(QStringLiteral("[\\s/>]"));
    // The search begins at 1 to pass the opening "<". For a start tag "evento versao" the
    // declaration lands between the two words; for one without attributes, just before its closing
    // sign.
    elemento.insert(elemento.indexOf(fimNome, 1), QStringLiteral(" xmlns=\"%1\"").arg(kNFe));
    return elemento;
}

QString cnpjDoCertificado(const QString& subject) {
    // Reads what follows the last colon of the common name: "CN = EMPRESA TESTE:123, C = BR" gives
    // 123. Without a "CN = " part the whole subject is searched, and an empty subject gives an
    // empty result, which conferir reports as a missing client certificate.
    const qsizetype cn = subject.indexOf(QStringLiteral("CN = "));
    const QString nome = cn >= 0 ? subject.mid(cn + 5).section(u',', 0, 0) : subject;
    return nome.section(u':', -1).trimmed();
}

QByteArray decifrar(const QByteArray& base64, const QByteArray& key, const QByteArray& iv) {
    const QByteArray cifrado = QByteArray::fromBase64(base64);
    EVP_CIPHER_CTX* ctx = EVP_CIPHER_CTX_new();
    // Decryption may write up to one block more than it is given, hence the 16 extra bytes; the
    // array is cut to the real length at the end.
    QByteArray out(cifrado.size() + 16, '\0');
    int n = 0;
    int fim = 0;
    // The lengths are tested first because OpenSSL reads 32 and 16 bytes from these pointers
    // whatever the arrays hold. The chain stops at the first step that fails, and the context is
    // freed either way.
    bool ok = key.size() == 32 && iv.size() == 16 &&
              EVP_DecryptInit_ex(ctx, EVP_aes_256_cbc(), nullptr, reinterpret_cast<const unsigned char*>(key.constData()),
                                 reinterpret_cast<const unsigned char*>(iv.constData())) == 1 &&
              EVP_DecryptUpdate(ctx, reinterpret_cast<unsigned char*>(out.data()), &n,
                                reinterpret_cast<const unsigned char*>(cifrado.constData()), int(cifrado.size())) == 1 &&
              EVP_DecryptFinal_ex(ctx, reinterpret_cast<unsigned char*>(out.data()) + n, &fim) == 1;
    EVP_CIPHER_CTX_free(ctx);
    // Any failure gives an empty array, which proxyCall then reports as a password that does not
    // match.
    if (!ok) return {};
    out.truncate(n + fim);
    return out;
}

}  // namespace

// Adds up the items' values and compares them with the totals, then recomputes vNF from the
// totals. It returns an empty string when all agree, else the first difference in cents, the total
// before the expected value: "vProd 1000 != 990".
QString totalDivergente(const QString& xml) {
    static const QStringList kProd{"vProd", "vFrete", "vSeg", "vDesc", "vOutro"};
    static const QStringList kIcms{"vBC", "vICMS", "vBCST", "vICMSST", "vFCPST"};
    QMap<QString, qint64> itens, totais;
    QXmlStreamReader reader(xml);
    QStringList abertos;
    // Each value is rounded to whole cents before it is added, so the sums are exact and can be
    // compared with !=. "10.10" becomes 1010.
    const auto centavos = [](const QString& valor) { return qRound64(valor.toDouble() * 100); };
    while (!reader.atEnd()) {
        const auto token = reader.readNext();
        if (token == QXmlStreamReader::EndElement) {
            abertos.removeLast();
            continue;
        }
        if (token != QXmlStreamReader::StartElement) continue;
        const QString nome = reader.name().toString();
        const bool emItem = abertos.contains(QStringLiteral("det"));
        const bool emTotal = abertos.contains(QStringLiteral("ICMSTot"));
        // The same names occur in other groups of an item, so a value counts just below the parent
        // it belongs to: prod, ICMS or impostoDevol.
        const bool doItem = emItem && ((abertos.contains(QStringLiteral("prod")) && kProd.contains(nome)) ||
                                       (abertos.contains(QStringLiteral("ICMS")) && kIcms.contains(nome)) ||
                                       (abertos.contains(QStringLiteral("impostoDevol")) && nome == QLatin1String("vIPIDevol")));
        if (doItem || emTotal) {
            // Reading the text consumes the end tag, so these elements must not go on the stack,
            // which is why the loop continues before the push below. The items' vICMSST is filed
            // as vST, the name the totals use for it.
            const qint64 valor = centavos(reader.readElementText());
            (doItem ? itens : totais)[nome == QLatin1String("vICMSST") ? QStringLiteral("vST") : nome] += valor;
            continue;
        }
        abertos << nome;
    }
    // A field absent from both sides reads as 0 on each and so agrees; one that is present on a
    // single side must be zero there.
    for (const QString& nome : {"vProd", "vFrete", "vSeg", "vDesc", "vOutro", "vBC", "vICMS", "vBCST", "vST", "vFCPST", "vIPIDevol"})
        if (totais.value(nome) != itens.value(nome))
            return QStringLiteral("%1 %2 != %3").arg(nome).arg(totais.value(nome)).arg(itens.value(nome));
    // For example, vProd 100.00, vFrete 10.00 and vDesc 5.00 give 10000 + 1000 - 500 = 10500, so
    // vNF must be 105.00. The bases and vICMS are compared above but are no part of this sum.
    const qint64 vNF = totais.value("vProd") + totais.value("vFrete") + totais.value("vSeg") + totais.value("vOutro") +
                       totais.value("vST") + totais.value("vFCPST") + totais.value("vIPIDevol") - totais.value("vDesc");
    if (totais.value("vNF") != vNF) return QStringLiteral("vNF %1 != %2").arg(totais.value("vNF")).arg(vNF);
    return {};
}

// Returns the rejection status for the payments, or an empty string when they are accepted, so
// autorizacao can assign the result straight to its own status.
QString pagamentosRecusados(const QString& xml) {
    const auto centavos = [](const QString& valor) { return qRound64(valor.toDouble() * 100); };
    qint64 pago = 0;
    for (const QString& vPag : textos(xml, {QStringLiteral("detPag"), QStringLiteral("vPag")})) pago += centavos(vPag);
    const qint64 total = centavos(texto(xml, {QStringLiteral("ICMSTot"), QStringLiteral("vNF")}));
    const QString vTroco = texto(xml, {QStringLiteral("pag"), QStringLiteral("vTroco")});
    // Change, when stated, must be exact for either model: 50.00 paid on a total of 42.30 needs
    // 7.70. This comes first, so a wrong vTroco gives 869 even when the payments also fall short.
    if (!vTroco.isEmpty() && centavos(vTroco) != pago - total) return QStringLiteral("869");
    // The sum against the total is checked of the NFC-e only, as SEFAZ does not yet of the NF-e.
    if (texto(xml, {QStringLiteral("ide"), QStringLiteral("mod")}) != QLatin1String("65")) return {};
    const QStringList tPag = textos(xml, {QStringLiteral("detPag"), QStringLiteral("tPag")});
    const QString finNFe = texto(xml, {QStringLiteral("ide"), QStringLiteral("finNFe")});
    // A payment of kind 90 or 91, or a document with finNFe 3 or 4, may total less than the note;
    // the shortfall below is refused for the others alone.
    const bool pagaAgora = !tPag.contains(QStringLiteral("90")) && !tPag.contains(QStringLiteral("91")) &&
                           finNFe != QLatin1String("3") && finNFe != QLatin1String("4");
    if (pago < total && pagaAgora) return QStringLiteral("865");
    // Reaching this point with a vTroco means it was already found exact, so just the absence of
    // change is left to refuse.
    if (pago > total && vTroco.isEmpty()) return QStringLiteral("866");
    return {};
}

// Issues the certificates before the HTTP server is built, as its constructor takes their paths.
// With servidorDesconhecido the server's certificate comes from the second authority, so a client
// that trusts `authority` alone refuses it, while the company's own certificate still comes from
// `authority`.
Certificados::Certificados(const QString& cnpjEmpresa, bool servidorDesconhecido)
    : authority(folder.path(), QStringLiteral("AC TESTE SEFAZ")),
      desconhecida(folder.path(), QStringLiteral("AC DESCONHECIDA"), QStringLiteral("desconhecida")),
      servidor(servidorDesconhecido ? desconhecida.issueServerCertificate({.fileName = QStringLiteral("sefaz")})
                                    : authority.issueServerCertificate({.fileName = QStringLiteral("sefaz")})),
      empresa(authority.issueClientCertificate(
          {.fileName = QStringLiteral("empresa"), .commonName = QStringLiteral("EMPRESA TESTE:") + cnpjEmpresa})) {}

}  // namespace sefaz_server

// Held by shared pointer in the server and in its route handlers. soap and proxyCall take the
// mutex themselves; the other methods that touch the state expect the caller to hold it, and since
// the mutex is not recursive they must not lock it again.
struct SefazServer::Estado {
    Opcoes opcoes;
    int atrasoMs = 0;
    QStringList ncmsDesconhecidos;
    QString caPath;
    QByteArray pfx;
    QString senhaPfx;
    mutable std::mutex mutex;
    QMap<SefazServico, QList<SefazRoteiro>> roteiros;
    QStringList violacoes;
    QMap<QString, SefazNota> notas;
    QMap<QString, SefazEconf> econfs;  // "<key>|<sequence>" -> the reconciliation registered
    QMap<QString, QString> lotes;  // nRec -> access key
    QMap<QString, QStringList> referencias;  // access key -> the keys its refNFe name
    // An entry joins year, CNPJ, model, series, first number and last number with bars.
    // inutilizacao writes them in this order and numeroInutilizado reads them by index, so both
    // must change together.
    QStringList inutilizadas;
    QMap<SefazServico, QList<QByteArray>> mensagens;
    sefaz_server::DistribuicaoDfe distribuicao;
    sefaz_server::RecepcaoEventoNacional recepcaoNacional;
    std::function<void(const QString&)> aoRegistrarCiencia;
    int proxy = 0;
    qint64 sequencia = 0;

    void violar(const sefaz_server::Servico& s, const QString& o_que) { violacoes << s.nome + QStringLiteral(": ") + o_que; }

    // Builds the prefix, the state code, two digits of the year and a ten-digit counter. Prefix 1,
    // state 35, year 25 and the fifth call give 135250000000005. Receipts and protocols share the
    // counter, so none of them repeat within one server.
    QString novoNumero(const QString& prefixo) {
        return prefixo + opcoes.cUF + QDate::currentDate().toString(QStringLiteral("yy")) +
               QStringLiteral("%1").arg(++sequencia, 10, 10, QLatin1Char('0'));
    }

    // Each scripted answer serves one request, in the order it was added. With nothing queued a
    // default one is returned, whose empty status tells the services to work out their own.
    SefazRoteiro proximo(SefazServico s) {
        QList<SefazRoteiro>& fila = roteiros[s];
        return fila.isEmpty() ? SefazRoteiro{} : fila.takeFirst();
    }

    QString schemaDe(const sefaz_server::Servico& s, const QString& mensagem) const {
        const QString raiz = BuildFolders::shared() + QStringLiteral("/schemas/nfe/");
        if (!s.schema.isEmpty()) return raiz + s.schema;
        // Events share one root element but have a schema per kind, so the file is chosen by the
        // tpEvento inside the message. A kind without a file of its own is checked against the
        // general event schema.
        if (s.servico == SefazServico::Evento || s.servico == SefazServico::EventoEconf) {
            const QString tp = sefaz_server::texto(mensagem, {QStringLiteral("infEvento"), QStringLiteral("tpEvento")});
            const QString arquivo = tp == QLatin1String("110111")   ? QStringLiteral("envEventoCancNFe_v1.00.xsd")
                                    : tp == QLatin1String("110112") ? QStringLiteral("envEventoCancSubst_v1.00.xsd")
                                    : tp == QLatin1String("110750") ? QStringLiteral("envEventoEConf_v1.00.xsd")
                                    : tp == QLatin1String("110751") ? QStringLiteral("envEventoCancEConf_v1.00.xsd")
                                                                    : QStringLiteral("envEvento_v1.00.xsd");
            return raiz + QStringLiteral("PL_010_V1.30/") + arquivo;
        }
        // Combines the package set in the options with the root element's name, so enviNFe is
        // checked against enviNFe_v4.00.xsd.
        return raiz + opcoes.pacoteSchemas + u'/' + s.mensagem + QStringLiteral("_v4.00.xsd");
    }

    // The checks SEFAZ makes on every message; gives the message, or null when there is none.
    QString conferir(const sefaz_server::Servico& s, const LoopbackRequest& request, const QByteArray& envelope,
                     const QString& action, bool viaProxy) {
        using namespace sefaz_server;
        if (request.method != QLatin1String("POST")) violar(s, QStringLiteral("método ") + request.method);
        // Through the proxy the HTTP request carries JSON, and proxyCall has already checked its
        // content type; the SOAP one applies to direct calls.
        if (!viaProxy) {
            const QByteArray tipo = request.header("content-type").toLower().replace(" ", "");
            if (tipo != "application/soap+xml;charset=utf-8") violar(s, QStringLiteral("content-type ") + QString::fromUtf8(tipo));
        }
        // Most rows leave `action` empty and expect the WSDL name itself; the national event
        // service expects a name of its own.
        if (action != (s.action.isEmpty() ? s.nome : s.action)) violar(s, QStringLiteral("SOAPAction ") + action);
        const QString cnpjCertificado = cnpjDoCertificado(request.clientCertificateSubject);
        if (cnpjCertificado.isEmpty()) violar(s, QStringLiteral("sem certificado do cliente"));

        // Envelope: soap12:Envelope > soap12:Body > nfeDadosMsg (WSDL namespace) > the message.
        const QString texto = QString::fromUtf8(envelope);
        // Compared byte for byte, so another case in the encoding name or a space before the
        // declaration also counts as a violation.
        if (!envelope.startsWith("<?xml version=\"1.0\" encoding=\"utf-8\"?>"))
            violar(s, QStringLiteral("declaração XML ausente ou diferente"));
        QXmlStreamReader reader(texto);
        QStringList caminho;
        qint64 inicio = -1;
        qint64 fim = -1;
        const QString wsdl = kNFe + QStringLiteral("/wsdl/") + s.nome;
        // The message's depth: below the operation element, when the service has one.
        const int nivel = s.operacao.isEmpty() ? 3 : 4;
        while (!reader.atEnd()) {
            // Same technique as elementoBruto: the offset before the token leads to the "<" of the
            // element about to open.
            const qint64 antes = reader.characterOffset();
            const auto token = reader.readNext();
            if (token == QXmlStreamReader::StartElement) {
                const QString nome = reader.name().toString();
                const QString ns = reader.namespaceUri().toString();
                // `caminho` does not yet hold the element being opened, so its size is that
                // element's depth: 0 for Envelope, 1 for Body. Without an operation element,
                // nfeDadosMsg is at 2 and the message at 3; with one, each lies one level deeper.
                if (caminho.isEmpty() && (nome != QLatin1String("Envelope") || ns != kSoap12))
                    violar(s, QStringLiteral("raiz do envelope ") + nome);
                if (caminho.size() == 1 && (nome != QLatin1String("Body") || ns != kSoap12))
                    violar(s, QStringLiteral("elemento fora do corpo ") + nome);
                if (nivel == 4 && caminho.size() == 2 && (nome != s.operacao || ns != wsdl))
                    violar(s, QStringLiteral("operação ") + nome + u' ' + ns);
                if (caminho.size() == nivel - 1 && (nome != QLatin1String("nfeDadosMsg") || ns != wsdl))
                    violar(s, QStringLiteral("invólucro ") + nome + u' ' + ns);
                // Just the first element at this depth is taken as the message; a later sibling
                // changes neither its start nor its end.
                if (caminho.size() == nivel && inicio < 0) {
                    inicio = texto.indexOf(u'<', antes);
                    if (nome != s.mensagem) violar(s, QStringLiteral("mensagem ") + nome);
                }
                caminho << nome;
            } else if (token == QXmlStreamReader::EndElement) {
                caminho.removeLast();
                // The name has been removed, so this size means that the message itself has just
                // closed, not one of its children.
                if (caminho.size() == nivel && fim < 0) fim = reader.characterOffset();
            }
        }
        // This exit and the next return a null string, which soap takes as "no message" and
        // answers with an empty result element. A message that was found is returned even when it
        // breaks the rules below.
        if (reader.hasError()) {
            violar(s, QStringLiteral("envelope mal formado: ") + reader.errorString());
            return {};
        }
        if (inicio < 0 || fim < 0) {
            violar(s, QStringLiteral("envelope sem mensagem"));
            return {};
        }
        // Cut from the received text and not rebuilt, so the signature is verified over what the
        // client really sent.
        const QString mensagem = texto.mid(inicio, fim - inicio);
        // Stored before the schema and signature checks, so a test can also look at a message that
        // goes on to violate them.
        mensagens[s.servico] << mensagem.toUtf8();

        // A machine without the schema package checks all the rest, as the schema tests skip there.
        const QString arquivoSchema = schemaDe(s, mensagem);
        if (QFile::exists(arquivoSchema)) {
            const XmllintValidation schema = validateWithXmllint(mensagem.toUtf8(), arquivoSchema);
            if (!schema.valid) violar(s, QStringLiteral("schema: ") + schema.output.trimmed());
        }

        // Names the element the signature covers. For the remaining services it stays null, and
        // both the signature and the CNPJ comparison below are skipped.
        const QString assinado = s.servico == SefazServico::Autorizacao ? QStringLiteral("infNFe")
                                 : s.servico == SefazServico::Evento || s.servico == SefazServico::EventoEconf
                                     ? QStringLiteral("infEvento")
                                 : s.servico == SefazServico::Inutilizacao ? QStringLiteral("infInut")
                                                                           : QString();
        if (!assinado.isEmpty()) {
            const XmlsecVerification assinatura =
                verifyWithXmlsec(mensagem.toUtf8(), caPath, {kNFe + u':' + assinado});
            if (!assinatura.verified) violar(s, QStringLiteral("assinatura: ") + assinatura.output.trimmed());
            const QString cnpj = s.servico == SefazServico::Autorizacao
                                     ? sefaz_server::texto(mensagem, {QStringLiteral("emit"), QStringLiteral("CNPJ")})
                                     : sefaz_server::texto(mensagem, {assinado, QStringLiteral("CNPJ")});
            // The first eight digits of a CNPJ name the company and the rest the establishment, so
            // a branch may send with the certificate of its head office.
            if (cnpj.left(8) != cnpjCertificado.left(8))
                violar(s, QStringLiteral("CNPJ %1 difere do certificado %2").arg(cnpj, cnpjCertificado));
        }
        return mensagem;
    }

    QString protocolo(const QString& chave, const QString& cStat, const QString& xMotivo, const QString& nProt,
                      const QString& digVal) const {
        QString prot = QStringLiteral("<protNFe versao=\"4.00\"><infProt><tpAmb>2</tpAmb><verAplic>SEFAZ_TESTE_4.00</verAplic>"
                                      "<chNFe>%1</chNFe><dhRecbto>%2</dhRecbto>")
                           .arg(chave, sefaz_server::agora());
        // A rejected document gets no protocol number, and one authorised without its message has
        // no digest; an element without a value is left out instead of being written empty.
        if (!nProt.isEmpty()) prot += QStringLiteral("<nProt>%1</nProt>").arg(nProt);
        if (!digVal.isEmpty()) prot += QStringLiteral("<digVal>%1</digVal>").arg(digVal);
        prot += QStringLiteral("<cStat>%1</cStat><xMotivo>%2</xMotivo></infProt></protNFe>").arg(cStat, sefaz_server::escapar(xMotivo));
        return prot;
    }

    QString cabecalho(const QString& cStat, const QString& xMotivo) const {
        return QStringLiteral("<tpAmb>2</tpAmb><verAplic>SEFAZ_TESTE_4.00</verAplic><cStat>%1</cStat><xMotivo>%2</xMotivo>"
                              "<cUF>%3</cUF><dhRecbto>%4</dhRecbto>")
            .arg(cStat, sefaz_server::escapar(xMotivo), opcoes.cUF, sefaz_server::agora());
    }

    // The document's outcome for an authorisation status: its protocol, and SEFAZ's state.
    QString processar(const QString& chave, const QString& cStat, const QString& xMotivo, const QString& digVal) {
        // A rejection stores nothing, so the client can correct the document and send it again
        // under the same key without meeting a duplicate.
        if (autorizaOuDenega(cStat)) {
            SefazNota nota;
            nota.situacao = sefaz_server::autoriza(cStat) ? SefazNota::Situacao::Autorizada : SefazNota::Situacao::Denegada;
            nota.cStat = cStat;
            nota.nProt = novoNumero(QStringLiteral("1"));
            nota.protNFe = protocolo(chave, cStat, xMotivo, nota.nProt, digVal);
            // Replaces an earlier note of the same key. A scripted 100 for a key already known
            // therefore gives it a new protocol and drops a recorded cancellation.
            notas.insert(chave, nota);
            return nota.protNFe;
        }
        return protocolo(chave, cStat, xMotivo, QString(), digVal);
    }

    static bool autorizaOuDenega(const QString& cStat) { return sefaz_server::autoriza(cStat) || sefaz_server::denega(cStat); }

    // Whether the document's number lies inside a range voided for its company, model, series
    // and year.
    bool numeroInutilizado(const QString& mensagem, const QString& chave) const {
        using namespace sefaz_server;
        // An access key starts with the state's two digits followed by the year, so a key
        // beginning 3525 gives 25, the form the voided range stores.
        const QString ano = chave.mid(2, 2);
        const QString cnpj = texto(mensagem, {QStringLiteral("emit"), QStringLiteral("CNPJ")});
        const QString mod = texto(mensagem, {QStringLiteral("ide"), QStringLiteral("mod")});
        const QString serie = texto(mensagem, {QStringLiteral("ide"), QStringLiteral("serie")});
        const qint64 nNF = texto(mensagem, {QStringLiteral("ide"), QStringLiteral("nNF")}).toLongLong();
        for (const QString& faixa : inutilizadas) {
            const QStringList c = faixa.split(u'|');
            // The series is compared as a number, so "001" equals "1". Both ends belong to the
            // range: 10 to 12 covers 10, 11 and 12.
            if (c[0] == ano && c[1] == cnpj && c[2] == mod && c[3].toInt() == serie.toInt() && c[4].toLongLong() <= nNF &&
                nNF <= c[5].toLongLong())
                return true;
        }
        return false;
    }

    // An NF-e issued in place of an NFC-e names it in refNFe: SEFAZ must know that key as an
    // authorised model-65 document.
    // A return (finNFe 4) or adjustment (finNFe 3) NF-e names purchase invoices the company
    // received: each must be in its DF-e log, and its totals must be its items' sums.
    void conferirReferencias(const sefaz_server::Servico& s, const QString& mensagem) {
        using namespace sefaz_server;
        // The Id attribute is the access key with "NFe" in front, and mid(3) drops those letters.
        const QString chave = atributo(mensagem, QStringLiteral("infNFe"), QStringLiteral("Id")).mid(3);
        const QString finNFe = texto(mensagem, {QStringLiteral("ide"), QStringLiteral("finNFe")});
        if (texto(mensagem, {QStringLiteral("ide"), QStringLiteral("mod")}) == QLatin1String("55") &&
            (finNFe == QLatin1String("3") || finNFe == QLatin1String("4"))) {
            // A reference can stand at document level or inside an item, so both places are read
            // into one list; a key named in both appears twice.
            const QStringList refs = textos(mensagem, {QStringLiteral("NFref"), QStringLiteral("refNFe")}) +
                                     textos(mensagem, {QStringLiteral("DFeReferenciado"), QStringLiteral("chaveAcesso")});
            referencias.insert(chave, refs);
            for (const QString& ref : refs)
                if (!distribuicao.publicada(opcoes.cnpjEmpresa, ref))
                    violar(s, QStringLiteral("refNFe %1 não está no NSU da empresa").arg(ref));
            if (const QString divergente = totalDivergente(mensagem); !divergente.isEmpty())
                violar(s, QStringLiteral("ICMSTot difere da soma dos itens: %1").arg(divergente));
            // The rule below asks for authorised NFC-e keys and would report the purchase invoices
            // that a return or adjustment names.
            return;
        }
        const QStringList refs = textos(mensagem, {QStringLiteral("NFref"), QStringLiteral("refNFe")});
        // Without references nothing is stored, so an earlier entry of the same key stays as it
        // was.
        if (refs.isEmpty()) return;
        referencias.insert(chave, refs);
        for (const QString& ref : refs) {
            const auto nota = notas.constFind(ref);
            // Characters 20 and 21 of an access key are the document model. The key must say 65
            // and also belong to a note this server authorised and has not since cancelled.
            if (ref.mid(20, 2) != QLatin1String("65") || nota == notas.cend() ||
                nota->situacao != SefazNota::Situacao::Autorizada)
                violar(s, QStringLiteral("refNFe %1 não é uma NFC-e autorizada").arg(ref));
        }
    }

    // Settles the status in a fixed order: the scripted one, unknown NCM, item value, payments,
    // voided number, duplicate key, then acceptance. A step runs just while the status is empty,
    // so the first to object decides and a scripted status skips them all.
    QString autorizacao(const QString& mensagem, const SefazRoteiro& roteiro) {
        using namespace sefaz_server;
        const QString chave = atributo(mensagem, QStringLiteral("infNFe"), QStringLiteral("Id")).mid(3);
        const QString digVal = texto(mensagem, {QStringLiteral("Reference"), QStringLiteral("DigestValue")});
        const bool sincrono = texto(mensagem, {QStringLiteral("enviNFe"), QStringLiteral("indSinc")}) == QLatin1String("1");
        QString cStat = roteiro.cStat;
        QString motivo = roteiro.xMotivo;
        const QString itemNcm = cStat.isEmpty() ? itemComNcm(mensagem, ncmsDesconhecidos) : QString();
        if (!itemNcm.isEmpty()) {
            cStat = QStringLiteral("778");
            // A scripted reason is kept. Otherwise the item's number is added to the standard
            // text, as in " [nItem:2]", so the client can point to the line.
            if (motivo.isEmpty()) motivo = motivoPadrao(cStat) + QStringLiteral(" [nItem:%1]").arg(itemNcm);
        }
        const QString itemDivergente = cStat.isEmpty() ? itemComValorDivergente(mensagem) : QString();
        if (!itemDivergente.isEmpty()) {
            cStat = QStringLiteral("629");
            if (motivo.isEmpty()) motivo = motivoPadrao(cStat) + QStringLiteral(" [nItem:%1]").arg(itemDivergente);
        }
        if (cStat.isEmpty()) cStat = pagamentosRecusados(mensagem);
        if (cStat.isEmpty() && numeroInutilizado(mensagem, chave)) cStat = QStringLiteral("206");
        // A new document is authorised at once when indSinc is 1. Otherwise it is received as a
        // batch, and its outcome is decided when retornoLote is asked.
        if (cStat.isEmpty()) cStat = notas.contains(chave) ? QStringLiteral("204") : sincrono ? QStringLiteral("100") : QStringLiteral("103");
        if (motivo.isEmpty()) motivo = motivoPadrao(cStat);
        QString corpo;
        if (cStat == QLatin1String("103")) {
            const QString nRec = novoNumero(QStringLiteral("1"));
            // Stored as the key, a bar and the digest, because the protocol is written later, when
            // the message is no longer at hand. retornoLote splits the value at the bar.
            lotes.insert(nRec, chave + u'|' + digVal);
            corpo = cabecalho(cStat, motivo) + QStringLiteral("<infRec><nRec>%1</nRec><tMed>1</tMed></infRec>").arg(nRec);
        } else if (doLote(cStat)) {
            corpo = cabecalho(cStat, motivo);
        } else {
            // The outer status says that the batch was processed; the document's own one, whether
            // 100 or a rejection such as 204, goes inside its protocol.
            corpo = cabecalho(QStringLiteral("104"), motivoPadrao(QStringLiteral("104"))) + processar(chave, cStat, motivo, digVal);
        }
        return QStringLiteral("<retEnviNFe xmlns=\"%1\" versao=\"4.00\">%2</retEnviNFe>").arg(kNFe, corpo);
    }

    QString retornoLote(const QString& mensagem, const SefazRoteiro& roteiro) {
        using namespace sefaz_server;
        const QString nRec = texto(mensagem, {QStringLiteral("consReciNFe"), QStringLiteral("nRec")});
        const QString lote = lotes.value(nRec);
        QString cStat = roteiro.cStat;
        // A receipt that is unknown or already settled gives 106. A waiting one is authorised,
        // because autorizacao made its checks before handing the receipt out.
        if (cStat.isEmpty()) cStat = lote.isEmpty() ? QStringLiteral("106") : QStringLiteral("100");
        const QString motivo = roteiro.xMotivo.isEmpty() ? motivoPadrao(cStat) : roteiro.xMotivo;
        const QString inicio = QStringLiteral("<tpAmb>2</tpAmb><verAplic>SEFAZ_TESTE_4.00</verAplic><nRec>%1</nRec>").arg(nRec);
        QString corpo;
        // Leaves out the batch header and gives the bare protocol. With a batch-level status there
        // is no protocol either, so the element comes back empty and the batch keeps waiting.
        if (roteiro.semCabecalhoLote) {
            if (!doLote(cStat)) {
                lotes.remove(nRec);
                corpo = processar(lote.section(u'|', 0, 0), cStat, motivo, lote.section(u'|', 1));
            }
        } else if (doLote(cStat)) {
            corpo = inicio + QStringLiteral("<cStat>%1</cStat><xMotivo>%2</xMotivo><cUF>%3</cUF><dhRecbto>%4</dhRecbto>")
                                 .arg(cStat, escapar(motivo), opcoes.cUF, agora());
        } else {
            // The receipt is used up once the document has an outcome, so asking again gives 106.
            // A scripted 105 takes the branch above and leaves the batch for the next query.
            lotes.remove(nRec);
            corpo = inicio + QStringLiteral("<cStat>104</cStat><xMotivo>Lote processado</xMotivo><cUF>%1</cUF><dhRecbto>%2</dhRecbto>")
                                 .arg(opcoes.cUF, agora()) +
                    processar(lote.section(u'|', 0, 0), cStat, motivo, lote.section(u'|', 1));
        }
        return QStringLiteral("<retConsReciNFe xmlns=\"%1\" versao=\"4.00\">%2</retConsReciNFe>").arg(kNFe, corpo);
    }

    QString consulta(const QString& mensagem, const SefazRoteiro& roteiro) {
        using namespace sefaz_server;
        const QString chave = texto(mensagem, {QStringLiteral("consSitNFe"), QStringLiteral("chNFe")});
        QString cStat = roteiro.cStat;
        // A scripted authorisation of an unknown key registers the note, so this answer can carry
        // a protocol and later calls agree with it. It has to come before the lookup below, since
        // inserting may invalidate an iterator.
        if (autoriza(cStat) && !notas.contains(chave)) processar(chave, cStat, motivoPadrao(cStat), QString());
        const auto nota = notas.constFind(chave);
        QString extra;
        if (cStat.isEmpty()) {
            if (nota == notas.cend()) {
                cStat = QStringLiteral("217");
            } else if (nota->situacao == SefazNota::Situacao::Cancelada) {
                cStat = QStringLiteral("101");
                // A cancelled note returns its protocol followed by the cancellation event; the
                // protocol is put in front further down.
                extra = nota->procEvento;
            } else {
                cStat = nota->cStat;
            }
        }
        // 217, 613 and 656 go out without a protocol even when the note exists, so a scripted one
        // does not contradict its own status.
        if (nota != notas.cend() && cStat != QLatin1String("217") && cStat != QLatin1String("613") && cStat != QLatin1String("656"))
            extra = nota->protNFe + extra;
        const QString motivo = roteiro.xMotivo.isEmpty() ? motivoPadrao(cStat) : roteiro.xMotivo;
        return QStringLiteral("<retConsSitNFe xmlns=\"%1\" versao=\"4.00\">%2<chNFe>%3</chNFe>%4</retConsSitNFe>")
            .arg(kNFe, cabecalho(cStat, motivo), chave, extra);
    }

    QString retEnvEvento(const QString& idLote, const QString& retEvento,
                         const QString& cStatLote = QStringLiteral("128")) const {
        // All values go in through a single arg call, which fills the places in one pass, so a
        // percent sign inside retEvento cannot be mistaken for a placeholder.
        return QStringLiteral("<retEnvEvento xmlns=\"%1\" versao=\"1.00\"><idLote>%2</idLote><tpAmb>2</tpAmb>"
                              "<verAplic>SEFAZ_TESTE_4.00</verAplic><cOrgao>%3</cOrgao><cStat>%5</cStat>"
                              "<xMotivo>%6</xMotivo>%4</retEnvEvento>")
            .arg(sefaz_server::kNFe, idLote, opcoes.cUF, retEvento, cStatLote,
                 cStatLote == QLatin1String("128") ? QStringLiteral("Lote de Evento Processado")
                                                   : sefaz_server::escapar(sefaz_server::motivoPadrao(cStatLote)));
    }

    // A financial reconciliation (110750) or its cancellation (110751), received by the state's
    // event service or by the virtual authoriser's, which only takes these and answers as body 92.
    QString econf(const QString& mensagem, const SefazRoteiro& roteiro, bool autorizadorVirtual) {
        using namespace sefaz_server;
        // Violations are filed under the service that received the event, as both addresses end up
        // in this method.
        const sefaz_server::Servico& s = servicoDe(autorizadorVirtual ? SefazServico::EventoEconf : SefazServico::Evento);
        const QString chave = texto(mensagem, {QStringLiteral("infEvento"), QStringLiteral("chNFe")});
        const QString tpEvento = texto(mensagem, {QStringLiteral("infEvento"), QStringLiteral("tpEvento")});
        const QString nSeq = texto(mensagem, {QStringLiteral("infEvento"), QStringLiteral("nSeqEvento")});
        const QString cOrgao = texto(mensagem, {QStringLiteral("infEvento"), QStringLiteral("cOrgao")});
        const QString idLote = texto(mensagem, {QStringLiteral("envEvento"), QStringLiteral("idLote")});
        const QString esperado = autorizadorVirtual ? QStringLiteral("92") : opcoes.cUF;
        if (cOrgao != esperado) violar(s, QStringLiteral("cOrgao %1, esperado %2").arg(cOrgao, esperado));
        if (!ehEconf(tpEvento)) violar(s, QStringLiteral("evento %1 fora da conciliação financeira").arg(tpEvento));
        const bool cancelamento = tpEvento == QLatin1String("110751");
        // Converting the sequence to a number makes "01" and "1" the same event, and matches the
        // key that SefazServer::econf builds from an int.
        const QString id = chave + u'|' + QString::number(nSeq.toInt());
        const auto nota = notas.constFind(chave);
        const auto registrada = econfs.find(id);
        QString cStat = roteiro.cStat;
        if (cStat.isEmpty()) {
            const QString nProtEvento = texto(mensagem, {QStringLiteral("detEvento"), QStringLiteral("nProtEvento")});
            // An unknown note gives 217 and one that is not authorised 218. Registering a live
            // sequence again gives 573, but after its cancellation it is accepted anew. A
            // cancellation must quote the protocol of the registration, else 222, and a second one
            // gives 573.
            cStat = nota == notas.cend()                                      ? QStringLiteral("217")
                    : nota->situacao != SefazNota::Situacao::Autorizada       ? QStringLiteral("218")
                    : !cancelamento                                           ? (registrada != econfs.end() && !registrada->cancelada
                                                                                     ? QStringLiteral("573")
                                                                                     : QStringLiteral("135"))
                    : registrada == econfs.end() || registrada->nProt != nProtEvento ? QStringLiteral("222")
                    : registrada->cancelada                                          ? QStringLiteral("573")
                                                                                     : QStringLiteral("135");
        }
        const QString motivo = roteiro.xMotivo.isEmpty() ? motivoPadrao(cStat) : roteiro.xMotivo;
        const bool aceito = cStat == QLatin1String("135") || cStat == QLatin1String("136");
        const QString nProt = aceito ? novoNumero(QStringLiteral("1")) : QString();
        QString infEvento = QStringLiteral("<infEvento><tpAmb>2</tpAmb><verAplic>SEFAZ_TESTE_4.00</verAplic><cOrgao>%1</cOrgao>"
                                           "<cStat>%2</cStat><xMotivo>%3</xMotivo><chNFe>%4</chNFe>")
                                .arg(cOrgao, cStat, escapar(motivo), chave);
        if (aceito) {
            infEvento += QStringLiteral("<tpEvento>%1</tpEvento><xEvento>%2</xEvento><nSeqEvento>%3</nSeqEvento>"
                                        "<dhRegEvento>%4</dhRegEvento><nProt>%5</nProt>")
                             .arg(tpEvento,
                                  cancelamento ? QStringLiteral("Cancelamento Conciliação Financeira")
                                               : QStringLiteral("Conciliação Financeira"),
                                  nSeq, agora(), nProt);
            if (cancelamento) {
                // A scripted acceptance may cancel something that was never registered; the answer
                // still goes out, but there is no entry to mark.
                if (registrada != econfs.end()) {
                    registrada->cancelada = true;
                    registrada->nProtCancelamento = nProt;
                }
            } else {
                SefazEconf novo;
                novo.nProt = nProt;
                novo.cOrgao = cOrgao;
                novo.detPag = textos(mensagem, {QStringLiteral("detEvento"), QStringLiteral("detPag")}).size();
                // Takes the place of a cancelled entry with the same key and sequence, so the new
                // registration starts out as not cancelled.
                econfs.insert(id, novo);
            }
        }
        infEvento += QStringLiteral("</infEvento>");
        return retEnvEvento(idLote, QStringLiteral("<retEvento versao=\"1.00\">") + infEvento + QStringLiteral("</retEvento>"));
    }

    QString evento(const QString& mensagem, const SefazRoteiro& roteiro) {
        using namespace sefaz_server;
        const QString chave = texto(mensagem, {QStringLiteral("infEvento"), QStringLiteral("chNFe")});
        const QString tpEvento = texto(mensagem, {QStringLiteral("infEvento"), QStringLiteral("tpEvento")});
        const QString idLote = texto(mensagem, {QStringLiteral("envEvento"), QStringLiteral("idLote")});
        // A state's event address takes the reconciliation as well (the NFC-e rows send it there).
        if (ehEconf(tpEvento)) return econf(mensagem, roteiro, false);
        // Answers with the batch header alone and leaves the note untouched: the client gets a
        // batch status, 135 unless scripted, but no event result.
        if (roteiro.semRetEvento)
            return retEnvEvento(idLote, QString(), roteiro.cStat.isEmpty() ? QStringLiteral("135") : roteiro.cStat);
        auto nota = notas.find(chave);
        QString cStat = roteiro.cStat;
        if (cStat.isEmpty()) {
            // Just an authorised note can be cancelled: an unknown key gives 217, one already
            // cancelled 573 and a denied one 218.
            cStat = nota == notas.end()                                     ? QStringLiteral("217")
                    : nota->situacao == SefazNota::Situacao::Cancelada ? QStringLiteral("573")
                    : nota->situacao == SefazNota::Situacao::Denegada  ? QStringLiteral("218")
                                                                        : QStringLiteral("135");
        }
        const QString motivo = roteiro.xMotivo.isEmpty() ? motivoPadrao(cStat) : roteiro.xMotivo;
        const bool registrado = cStat == QLatin1String("135") || cStat == QLatin1String("136");
        const QString nProt = registrado ? novoNumero(QStringLiteral("1")) : QString();
        QString infEvento = QStringLiteral("<infEvento><tpAmb>2</tpAmb><verAplic>SEFAZ_TESTE_4.00</verAplic><cOrgao>%1</cOrgao>"
                                           "<cStat>%2</cStat><xMotivo>%3</xMotivo><chNFe>%4</chNFe>")
                                .arg(opcoes.cUF, cStat, escapar(motivo), chave);
        if (registrado) {
            infEvento += QStringLiteral("<tpEvento>%1</tpEvento><xEvento>Cancelamento registrado</xEvento><nSeqEvento>1</nSeqEvento>"
                                        "<dhRegEvento>%2</dhRegEvento><nProt>%3</nProt>")
                             .arg(tpEvento, agora(), nProt);
        }
        infEvento += QStringLiteral("</infEvento>");
        const QString retEvento = QStringLiteral("<retEvento versao=\"1.00\">") + infEvento + QStringLiteral("</retEvento>");
        if (registrado) {
            // A scripted acceptance may name a key this server has not seen. A note is then
            // created for it, cancelled and without an authorisation protocol, so later queries
            // report the cancellation.
            SefazNota& cancelada = nota != notas.end() ? *nota : notas[chave];
            cancelada.situacao = SefazNota::Situacao::Cancelada;
            cancelada.tpEventoCancelamento = tpEvento;
            // As SEFAZ keeps it: the event exactly as received and the answer as sent.
            cancelada.procEvento = QStringLiteral("<procEventoNFe xmlns=\"%1\" versao=\"1.00\">").arg(kNFe) +
                                   comNamespaceNFe(elementoBruto(mensagem, QStringLiteral("evento"))) +
                                   comNamespaceNFe(retEvento) + QStringLiteral("</procEventoNFe>");
        }
        return retEnvEvento(idLote, retEvento);
    }

    QString inutilizacao(const QString& mensagem, const SefazRoteiro& roteiro) {
        using namespace sefaz_server;
        QStringList campos;
        // This order fixes both the stored range and the indexes used in the answer below.
        for (const char* nome : {"ano", "CNPJ", "mod", "serie", "nNFIni", "nNFFin"})
            campos << texto(mensagem, {QStringLiteral("infInut"), QString::fromLatin1(nome)});
        const QString faixa = campos.join(u'|');
        QString cStat = roteiro.cStat;
        // 563 needs the same six texts as an earlier request, so repeating the request is refused
        // while a range that differs in one field is a new one.
        if (cStat.isEmpty()) cStat = inutilizadas.contains(faixa) ? QStringLiteral("563") : QStringLiteral("102");
        // Recorded for a scripted 102 as well, so autorizacao will refuse the numbers in it from
        // then on.
        if (cStat == QLatin1String("102")) inutilizadas << faixa;
        const QString motivo = roteiro.xMotivo.isEmpty() ? motivoPadrao(cStat) : roteiro.xMotivo;
        QString inf = QStringLiteral("<infInut><tpAmb>2</tpAmb><verAplic>SEFAZ_TESTE_4.00</verAplic><cStat>%1</cStat>"
                                     "<xMotivo>%2</xMotivo><cUF>%3</cUF>")
                          .arg(cStat, escapar(motivo), opcoes.cUF);
        if (cStat == QLatin1String("102")) {
            inf += QStringLiteral("<ano>%1</ano><CNPJ>%2</CNPJ><mod>%3</mod><serie>%4</serie><nNFIni>%5</nNFIni><nNFFin>%6</nNFFin>"
                                  "<dhRecbto>%7</dhRecbto><nProt>%8</nProt>")
                       .arg(campos[0], campos[1], campos[2], campos[3], campos[4], campos[5], agora(), novoNumero(QStringLiteral("1")));
        }
        inf += QStringLiteral("</infInut>");
        return QStringLiteral("<retInutNFe xmlns=\"%1\" versao=\"4.00\">%2</retInutNFe>").arg(kNFe, inf);
    }

    LoopbackResponse soap(SefazServico servico, const LoopbackRequest& request, const QByteArray& envelope,
                          const QString& action, bool viaProxy) {
        // A unique_lock, because it has to be released before the hook runs at the end.
        std::unique_lock lock(mutex);
        const sefaz_server::Servico& s = sefaz_server::servicoDe(servico);
        // Taken before the message is checked, so a request with violations, or without a readable
        // message, uses up its scripted answer too.
        const SefazRoteiro roteiro = proximo(servico);
        const QString mensagem = conferir(s, request, envelope, action, viaProxy);
        LoopbackResponse response;
        // The scripted delay of this answer is added to the general one: 200 with
        // atrasarRespostas(300) waits 500 ms.
        response.delayMs = roteiro.delayMs + atrasoMs;
        response.held = roteiro.retida;
        // By now the message has been checked and stored, but no service has run. A scripted HTTP
        // failure or HTML page therefore leaves notes and batches as if the request had never been
        // processed.
        if (roteiro.httpStatus != 200) {
            response.status = roteiro.httpStatus;
            response.body = roteiro.httpBody;
            response.contentType = "application/soap+xml; charset=utf-8";
            return response;
        }
        if (!roteiro.paginaNaoSoap.isEmpty()) {
            response.body = roteiro.paginaNaoSoap;
            response.contentType = "text/html; charset=utf-8";
            return response;
        }
        QString resposta;
        // Without a message, or when the script asks for it, the result element goes out empty and
        // the services' state stays unchanged.
        if (!roteiro.semElementoResposta && !mensagem.isNull()) {
            switch (servico) {
            case SefazServico::Autorizacao:
                conferirReferencias(s, mensagem);
                resposta = autorizacao(mensagem, roteiro);
                break;
            case SefazServico::RetAutorizacao: resposta = retornoLote(mensagem, roteiro); break;
            case SefazServico::Consulta: resposta = consulta(mensagem, roteiro); break;
            case SefazServico::Evento: resposta = evento(mensagem, roteiro); break;
            case SefazServico::EventoEconf: resposta = econf(mensagem, roteiro, true); break;
            case SefazServico::Inutilizacao: resposta = inutilizacao(mensagem, roteiro); break;
            case SefazServico::DistribuicaoDFe:
                resposta = distribuicao.responder(mensagem, sefaz_server::cnpjDoCertificado(request.clientCertificateSubject),
                                                  roteiro, [&](const QString& o_que) { violar(s, o_que); });
                break;
            case SefazServico::RecepcaoEventoAN:
                resposta = recepcaoNacional.responder(mensagem, roteiro, caPath,
                                                      sefaz_server::cnpjDoCertificado(request.clientCertificateSubject),
                                                      [&](const QString& o_que) { violar(s, o_que); });
                break;
            }
        }
        const QString textoSoap = QStringLiteral("<?xml version=\"1.0\" encoding=\"utf-8\"?><soap:Envelope "
                                        "xmlns:soap=\"http://www.w3.org/2003/05/soap-envelope\" "
                                        "xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" "
                                        "xmlns:xsd=\"http://www.w3.org/2001/XMLSchema\"><soap:Body>"
                                        "%1</soap:Body></soap:Envelope>")
                                      .arg(resultado(s, resposta));
        // The encoding of the bytes and the charset announced below are set apart, so a test can
        // make the two disagree.
        response.body = roteiro.corpoLatin1 ? textoSoap.toLatin1() : textoSoap.toUtf8();
        response.contentType = "application/soap+xml; charset=" +
                               (roteiro.charsetAnunciado.isEmpty() ? QByteArray("utf-8") : roteiro.charsetAnunciado);
        // The connection is dropped halfway: a body of 1000 bytes ends after 500. The service has
        // already run, so the client loses the answer to something that did take effect.
        if (roteiro.cortarCorpo) response.dropAfterBytes = int(response.body.size() / 2);
        // Outside the lock, as what the hook feeds takes it.
        const QStringList ciencias = recepcaoNacional.tomarCiencias();
        const std::function<void(const QString&)> hook = aoRegistrarCiencia;
        // The hook was copied under the lock, so replacing it meanwhile does no harm. It may call
        // back into the server, for example publicarDfe, which takes this same mutex and would
        // deadlock if it were still held.
        lock.unlock();
        if (hook)
            for (const QString& chave : ciencias) hook(chave);
        return response;
    }

    // The answer in its result element: the operation's "<operation>Result" inside its
    // "<operation>Response" where the service has an operation element, nfeResultMsg elsewhere.
    static QString resultado(const sefaz_server::Servico& s, const QString& resposta) {
        const QString wsdl = sefaz_server::kNFe + QStringLiteral("/wsdl/") + s.nome;
        if (s.operacao.isEmpty())
            return QStringLiteral("<nfeResultMsg xmlns=\"%1\">%2</nfeResultMsg>").arg(wsdl, resposta);
        return QStringLiteral("<%1Response xmlns=\"%2\"><%1Result>%3</%1Result></%1Response>").arg(s.operacao, wsdl, resposta);
    }

    LoopbackResponse proxyCall(const LoopbackRequest& request) {
        using json = nlohmann::ordered_json;
        SefazServico servico = SefazServico::Autorizacao;
        QString action;
        QByteArray envelope;
        {
            // The block ends the lock before soap is called, as soap takes the same mutex.
            std::lock_guard lock(mutex);
            ++proxy;
            // A row made up just to label the violations below as the proxy's, apart from those of
            // the service behind it.
            const sefaz_server::Servico proxyServico{SefazServico::Autorizacao, QStringLiteral("Proxy"), QString(), QString()};
            if (!request.header("content-type").startsWith("application/json"))
                violar(proxyServico, QStringLiteral("content-type ") + QString::fromUtf8(request.header("content-type")));
            if (request.header("Chave") != qgetenv(DeploymentSettings::kFiscalProxyChave))
                violar(proxyServico, QStringLiteral("Chave diferente"));
            const json body = json::parse(request.body.toStdString(), nullptr, false);
            QStringList chaves;
            if (body.is_object())
                for (auto it = body.begin(); it != body.end(); ++it) chaves << QString::fromStdString(it.key());
            // ordered_json keeps the order of the text, so both the names and their order must
            // match. Passing this test also guarantees that the fields read below exist, which is
            // why a mismatch ends here with 400.
            if (chaves != QStringList{"url", "soap", "certificado", "senhaCertificado", "soapAction"}) {
                violar(proxyServico, QStringLiteral("chaves ") + chaves.join(u','));
                LoopbackResponse recusa;
                recusa.status = 400;
                recusa.body = "{}";
                return recusa;
            }
            if (QByteArray::fromBase64(QByteArray::fromStdString(body["certificado"].get<std::string>())) != pfx)
                violar(proxyServico, QStringLiteral("certificado diferente do PFX da empresa"));
            const QByteArray senha = sefaz_server::decifrar(QByteArray::fromStdString(body["senhaCertificado"].get<std::string>()),
                                                            qgetenv(DeploymentSettings::kFiscalProxyAesKey),
                                                            qgetenv(DeploymentSettings::kFiscalProxyAesIv));
            // The password arrives encrypted under the key and IV from the environment. A failed
            // decryption gives an empty text, which does not equal a non-empty password.
            if (QString::fromUtf8(senha) != senhaPfx) violar(proxyServico, QStringLiteral("senha do certificado não confere"));
            const QString caminho = QUrl(QString::fromStdString(body["url"].get<std::string>())).path();
            bool conhecido = false;
            // Finds the service by the path of the address the client wanted the proxy to call.
            // With no match the violation is recorded and the request goes on as an Autorizacao.
            for (const auto& s : sefaz_server::servicos()) {
                if (SefazServer::pathOf(s.servico) == caminho) {
                    servico = s.servico;
                    conhecido = true;
                }
            }
            if (!conhecido) violar(proxyServico, QStringLiteral("url desconhecida ") + caminho);
            action = QString::fromStdString(body["soapAction"].get<std::string>());
            envelope = QByteArray::fromStdString(body["soap"].get<std::string>());
        }
        // From here a proxied call is like a direct one: it shares the scripted answers, the state
        // and the violations.
        return soap(servico, request, envelope, action, true);
    }
};

SefazServer::SefazServer() : SefazServer(Opcoes{}) {}

SefazServer::SefazServer(const Opcoes& opcoes)
    : sefaz_server::Certificados(opcoes.cnpjEmpresa, opcoes.servidorDesconhecido),
      LoopbackHttpServer(LoopbackTlsOptions{servidor.certificatePemPath, servidor.privateKeyPemPath,
                                            authority.certificatePemPath()}),
      estado_(std::make_shared<Estado>()) {
    estado_->opcoes = opcoes;
    if (opcoes.agora) estado_->distribuicao.setRelogio(opcoes.agora);
    estado_->caPath = authority.certificatePemPath();
    estado_->pfx = empresa.pkcs12;
    estado_->senhaPfx = empresa.pkcs12Password;
    // The handlers hold the state by shared pointer instead of the server object, so it lives as
    // long as any of them does.
    for (const auto& s : sefaz_server::servicos()) {
        const SefazServico servico = s.servico;
        route(QStringLiteral("POST"), pathOf(servico), [estado = estado_, servico](const LoopbackRequest& request) {
            return estado->soap(servico, request, request.body, QString::fromUtf8(request.header("SOAPAction")), false);
        });
    }
    // The client adds "/Proxy" to proxyBaseUrl() to arrive here, so the two must change together.
    route(QStringLiteral("POST"), QStringLiteral("/sefaz/proxy/Proxy"),
          [estado = estado_](const LoopbackRequest& request) { return estado->proxyCall(request); });
    // Comes last, so the routes and the state are complete before the first request can arrive.
    start();
}

QString SefazServer::pathOf(SefazServico servico) {
    const sefaz_server::Servico& s = sefaz_server::servicoDe(servico);
    // Autorizacao gives /sefaz/NFeAutorizacao4 and EventoEconf gives
    // /sefaz/SVRS/NFeRecepcaoEvento4. The constructor, url() and proxyCall all use this method, so
    // they cannot drift apart.
    return QStringLiteral("/sefaz/") + (s.caminho.isEmpty() ? s.nome : s.caminho);
}

QString SefazServer::url(SefazServico servico) const { return baseUrl() + pathOf(servico); }

QString SefazServer::proxyBaseUrl() const { return baseUrl() + QStringLiteral("/sefaz/proxy"); }

void SefazServer::roteirizar(SefazServico servico, const SefazRoteiro& roteiro) {
    std::lock_guard lock(estado_->mutex);
    // Appended to the queue, so several calls script several successive requests to the service,
    // whether they come directly or through the proxy.
    estado_->roteiros[servico] << roteiro;
}

void SefazServer::roteirizar(SefazServico servico, const QString& cStat) {
    SefazRoteiro roteiro;
    roteiro.cStat = cStat;
    // No lock here: the overload called takes the mutex, and locking it twice on one thread would
    // deadlock.
    roteirizar(servico, roteiro);
}

QStringList SefazServer::violations() const {
    // Requests are served while the test reads, so a copy is returned under the lock instead of a
    // reference to the live list.
    std::lock_guard lock(estado_->mutex);
    return estado_->violacoes;
}

void SefazServer::atrasarRespostas(int ms) {
    std::lock_guard lock(estado_->mutex);
    // Applies to each answer made from now on until it is set again; 0 turns it off.
    estado_->atrasoMs = ms;
}

void SefazServer::desconhecerNcms(const QStringList& ncms) {
    std::lock_guard lock(estado_->mutex);
    // Replaces the earlier list, and an empty one accepts all codes again. A scripted status skips
    // this check.
    estado_->ncmsDesconhecidos = ncms;
}

QStringList SefazServer::referencias(const QString& chave) const {
    std::lock_guard lock(estado_->mutex);
    // An unknown key and a document without references both give an empty list.
    return estado_->referencias.value(chave);
}

std::optional<SefazNota> SefazServer::nota(const QString& chave) const {
    std::lock_guard lock(estado_->mutex);
    const auto found = estado_->notas.constFind(chave);
    if (found == estado_->notas.cend()) return std::nullopt;
    return *found;
}

void SefazServer::autorizarSemResposta(const QString& chave) {
    std::lock_guard lock(estado_->mutex);
    // Leaves the server as if the client had lost the answer: without a script, sending the key
    // again gives 204 and a query gives 100 with the protocol. That protocol has no digest, as
    // there was no message to take it from.
    estado_->processar(chave, QStringLiteral("100"), sefaz_server::motivoPadrao(QStringLiteral("100")), QString());
}

std::optional<SefazEconf> SefazServer::econf(const QString& chave, int nSeqEvento) const {
    std::lock_guard lock(estado_->mutex);
    // The sequence is written without leading zeros, exactly as the event method builds its key.
    const auto found = estado_->econfs.constFind(chave + u'|' + QString::number(nSeqEvento));
    if (found == estado_->econfs.cend()) return std::nullopt;
    return *found;
}

QList<QByteArray> SefazServer::mensagens(SefazServico servico) const {
    std::lock_guard lock(estado_->mutex);
    // These are the messages cut out of their envelopes, in order of arrival, including those that
    // caused violations.
    return estado_->mensagens.value(servico);
}

int SefazServer::chamadasProxy() const {
    std::lock_guard lock(estado_->mutex);
    return estado_->proxy;
}

qint64 SefazServer::publicarDfe(const QString& schema, const QByteArray& xml) {
    std::lock_guard lock(estado_->mutex);
    // Filed under the company's CNPJ, the same one conferirReferencias asks with, so an invoice
    // published here can be named by a return or adjustment note.
    return estado_->distribuicao.publicar(estado_->opcoes.cnpjEmpresa, schema, xml);
}

qint64 SefazServer::publicarDfe(const QString& schema, DocumentoDfeEstragado estrago) {
    std::lock_guard lock(estado_->mutex);
    return estado_->distribuicao.publicar(estado_->opcoes.cnpjEmpresa, schema, estrago);
}

void SefazServer::falharProximaDistribuicao(FalhaDistribuicaoDfe falha) {
    std::lock_guard lock(estado_->mutex);
    estado_->distribuicao.falharProxima(falha);
}

void SefazServer::roteirizarManifestacao(const QString& chave, const QString& cStat) {
    std::lock_guard lock(estado_->mutex);
    estado_->recepcaoNacional.roteirizar(chave, cStat);
}

QStringList SefazServer::manifestacoes(const QString& chave) const {
    std::lock_guard lock(estado_->mutex);
    return estado_->recepcaoNacional.registrados(chave);
}

void SefazServer::aoRegistrarCiencia(std::function<void(const QString& chave)> hook) {
    // The hook runs on the thread that serves the request, after the state is unlocked and before
    // the answer is returned, once for each key collected. An empty function switches it off.
    std::lock_guard lock(estado_->mutex);
    estado_->aoRegistrarCiencia = std::move(hook);
}
