/*
 * Answers an envEvento the way the national reception would, while reporting each departure from
 * the layout through a callback. The message is first split into events, then each event is
 * checked on its own, and the reply is built last. The checks do not influence the reply: an event
 * with violations is still answered and may still be registered. Statuses scripted per key, the
 * types already registered per key and a running protocol counter live in the object, so the
 * answer depends on the earlier batches.
 */
#include "testing/stand_ins/sefaz/sefaz_server_recepcao_evento.h"

#include <QXmlStreamReader>

#include "testing/xml_command_line_tools.h"

namespace sefaz_server {
namespace {

// The same value serves the declaration put on a detached event, the node name given to xmlsec1
// and the reply's root.
const QString kNamespaceNFe = QStringLiteral("http://www.portalfiscal.inf.br/nfe");
const QString kCiencia = QStringLiteral("210210");
const QString kConfirmacao = QStringLiteral("210200");
constexpr int kEventosPorLote = 20;

// The fields of infEvento and detEvento share one flat map, so a name found twice keeps its last
// text, and an absent field reads as an empty string and fails its check.
struct EventoRecebido {
    QString bruto;                  // the evento element as it was sent
    QString id;                     // infEvento's Id
    QMap<QString, QString> campos;  // the texts of infEvento's and detEvento's fields
};

struct LoteRecebido {
    QString idLote;
    QList<EventoRecebido> eventos;
};

// The events of an envEvento, each read apart as SEFAZ registers each on its own.
LoteRecebido lerLote(const QString& mensagem) {
    LoteRecebido lote;
    QXmlStreamReader reader(mensagem);
    while (!reader.atEnd()) {
        // Taken before the read, this offset lies no further than the coming tag, so the first '<'
        // from it opens the evento element. Taken after the read it would already be past that
        // tag.
        const qint64 antes = reader.characterOffset();
        if (reader.readNext() != QXmlStreamReader::StartElement) continue;
        if (reader.name() == QLatin1String("idLote")) {
            lote.idLote = reader.readElementText();
            continue;
        }
        if (reader.name() != QLatin1String("evento")) continue;
        EventoRecebido evento;
        const qint64 inicio = mensagem.indexOf(u'<', antes);
        // The stack of open elements starts with evento, whose start tag is already read; its end
        // tag empties the stack and ends the loop. On malformed XML the reader reaches its end
        // instead, and the event is kept with what was read so far.
        QStringList abertos{QStringLiteral("evento")};
        while (!reader.atEnd() && !abertos.isEmpty()) {
            const QXmlStreamReader::TokenType token = reader.readNext();
            if (token == QXmlStreamReader::EndElement) abertos.removeLast();
            if (token != QXmlStreamReader::StartElement) continue;
            const QString nome = reader.name().toString();
            if (nome == QLatin1String("infEvento")) evento.id = reader.attributes().value(QStringLiteral("Id")).toString();
            // Only direct children of infEvento and detEvento become fields, which keeps the
            // signature's elements out of the map. readElementText also consumes the field's end
            // tag, so a field must not be pushed: its end would never come to pop it. detEvento is
            // pushed so that its own children are seen.
            const QString& pai = abertos.last();
            if ((pai == QLatin1String("infEvento") || pai == QLatin1String("detEvento")) && nome != QLatin1String("detEvento"))
                evento.campos.insert(nome, reader.readElementText(QXmlStreamReader::IncludeChildElements));
            else
                abertos << nome;
        }
        evento.bruto = mensagem.mid(inicio, reader.characterOffset() - inicio);
        lote.eventos << evento;
    }
    return lote;
}

// The event as a document of its own, its namespace declared on it as its batch declared it
// above it: the canonical form its signature covers is the same.
QByteArray avulso(const QString& bruto) {
    // Only the opening tag is searched, since a declaration further in, such as the signature's,
    // says nothing about evento itself. For example, <evento versao="1.00"> gains the xmlns
    // attribute right after its name.
    QString evento = bruto;
    if (!evento.left(evento.indexOf(u'>')).contains(QStringLiteral("xmlns=")))
        evento.insert(int(QStringLiteral("<evento").size()), QStringLiteral(" xmlns=\"%1\"").arg(kNamespaceNFe));
    return evento.toUtf8();
}

QString descricaoDe(const QString& tpEvento) {
    // Every code but 210210 gets the confirmation's text, so conferirEvento rules out other types
    // before comparing descriptions.
    return tpEvento == kCiencia ? QStringLiteral("Ciencia da Operacao") : QStringLiteral("Confirmacao da Operacao");
}

// The checks do not stop at the first failure, so one event can leave several violations, each
// prefixed with its access key.
void conferirEvento(const EventoRecebido& evento, const QString& caPath, const QString& cnpjCertificado,
                    const std::function<void(const QString&)>& violar) {
    const QString chave = evento.campos.value(QStringLiteral("chNFe"));
    const QString tpEvento = evento.campos.value(QStringLiteral("tpEvento"));
    const auto falha = [&](const QString& o_que) { violar(QStringLiteral("evento da chave %1: %2").arg(chave, o_que)); };
    if (tpEvento != kCiencia && tpEvento != kConfirmacao) falha(QStringLiteral("tpEvento ") + tpEvento);
    else if (evento.campos.value(QStringLiteral("descEvento")) != descricaoDe(tpEvento))
        falha(QStringLiteral("descEvento ") + evento.campos.value(QStringLiteral("descEvento")));
    if (evento.campos.value(QStringLiteral("cOrgao")) != QLatin1String("91"))
        falha(QStringLiteral("cOrgao ") + evento.campos.value(QStringLiteral("cOrgao")));
    if (evento.campos.value(QStringLiteral("nSeqEvento")) != QLatin1String("1"))
        falha(QStringLiteral("nSeqEvento ") + evento.campos.value(QStringLiteral("nSeqEvento")));
    // The closing 01 is the sequence in two digits, matching the nSeqEvento of 1 required above.
    if (evento.id != QStringLiteral("ID") + tpEvento + chave + QStringLiteral("01")) falha(QStringLiteral("Id ") + evento.id);
    const QString autor = evento.campos.contains(QStringLiteral("CNPJ")) ? evento.campos.value(QStringLiteral("CNPJ"))
                                                                           : evento.campos.value(QStringLiteral("CPF"));
    // Only the first eight digits, the company's root, are compared: author 12345678000276 passes
    // with a certificate of 12345678000195, as another branch of the same company.
    if (autor.left(8) != cnpjCertificado.left(8))
        falha(QStringLiteral("autor %1 difere do certificado %2").arg(autor, cnpjCertificado));
    const XmlsecVerification assinatura =
        verifyWithXmlsec(avulso(evento.bruto), caPath, {kNamespaceNFe + QStringLiteral(":infEvento")});
    if (!assinatura.verified) falha(QStringLiteral("assinatura: ") + assinatura.output.trimmed());
}

// The batch's answer; without its reason when `xMotivo` is null.
QString retEnvEvento(const QString& idLote, const QString& cStat, const QString& xMotivo, const QString& retEventos) {
    // Null and empty differ here: an empty, non-null reason still produces an xMotivo element.
    const QString motivo = xMotivo.isNull() ? QString() : QStringLiteral("<xMotivo>%1</xMotivo>").arg(escapar(xMotivo));
    // All the texts go into one arg call, so a percent sign followed by a digit inside a reason is
    // not taken for a placeholder.
    return QStringLiteral("<retEnvEvento xmlns=\"%1\" versao=\"1.00\"><idLote>%2</idLote><tpAmb>2</tpAmb>"
                          "<verAplic>SEFAZ_TESTE_AN_1.00</verAplic><cOrgao>91</cOrgao><cStat>%3</cStat>%4%5</retEnvEvento>")
        .arg(kNamespaceNFe, idLote, cStat, motivo, retEventos);
}

}  // namespace

QString RecepcaoEventoNacional::responder(const QString& mensagem, const SefazRoteiro& roteiro, const QString& caPath,
                                          const QString& cnpjCertificado,
                                          const std::function<void(const QString&)>& violar) {
    const LoteRecebido lote = lerLote(mensagem);
    // An empty batch is a violation too, not only one of 21 events or more.
    if (lote.eventos.isEmpty() || lote.eventos.size() > kEventosPorLote)
        violar(QStringLiteral("%1 eventos no lote").arg(lote.eventos.size()));
    // A batch the script refuses was still sent by the client: its events are held to the layout too.
    for (const EventoRecebido& evento : lote.eventos) conferirEvento(evento, caPath, cnpjCertificado, violar);
    // A scripted refusal returns before the loop below, so it registers nothing and leaves the
    // statuses scripted per key waiting for a later batch.
    if (!roteiro.cStat.isEmpty()) {
        const QString motivo = roteiro.semXMotivo          ? QString()
                               : roteiro.xMotivo.isEmpty() ? motivoPadrao(roteiro.cStat)
                                                           : roteiro.xMotivo;
        return retEnvEvento(lote.idLote, roteiro.cStat, motivo, QString());
    }
    QString retEventos;
    for (const EventoRecebido& evento : lote.eventos) {
        const QString chave = evento.campos.value(QStringLiteral("chNFe"));
        const QString tpEvento = evento.campos.value(QStringLiteral("tpEvento"));
        // Each event uses up one scripted status of its key, in the order they were scripted.
        QStringList& roteiroDaChave = roteiros_[chave];
        QString cStat = roteiroDaChave.isEmpty() ? QString() : roteiroDaChave.takeFirst();
        // The status is already used up, but the event gets no retEvento and is not registered,
        // while the batch still answers 128.
        if (cStat == SefazServer::kSemRetEvento) continue;
        QStringList& registrados = registrados_[chave];
        // Unscripted, a key's first 210210 gets 135 and a repeat gets 573, while a 210200 for the
        // same key still gets 135, because duplicates are judged by type.
        if (cStat.isEmpty()) cStat = registrados.contains(tpEvento) ? QStringLiteral("573") : QStringLiteral("135");
        QString inf = QStringLiteral("<infEvento><tpAmb>%1</tpAmb><verAplic>SEFAZ_TESTE_AN_1.00</verAplic><cOrgao>91</cOrgao>"
                                     "<cStat>%2</cStat><xMotivo>%3</xMotivo><chNFe>%4</chNFe>")
                          .arg(evento.campos.value(QStringLiteral("tpAmb")), cStat, escapar(motivoPadrao(cStat)), chave);
        if (cStat == QLatin1String("135") || cStat == QLatin1String("136")) {
            registrados << tpEvento;
            // A 136 is tied to no NF-e SEFAZ holds: there is no document for the distribution to hand out.
            if (tpEvento == kCiencia && cStat == QLatin1String("135")) ciencias_ << chave;
            // The first arg call fills %1 to %3, leaving %4 for the counter, padded to twelve
            // digits: the first protocol is 891000000000001. The counter is shared by all keys.
            inf += QStringLiteral("<tpEvento>%1</tpEvento><xEvento>%2</xEvento><nSeqEvento>1</nSeqEvento>"
                                  "<dhRegEvento>%3</dhRegEvento><nProt>891%4</nProt>")
                       .arg(tpEvento, descricaoDe(tpEvento), agora())
                       .arg(++protocolos_, 12, 10, QLatin1Char('0'));
        }
        retEventos += QStringLiteral("<retEvento versao=\"1.00\">") + inf + QStringLiteral("</infEvento></retEvento>");
    }
    return retEnvEvento(lote.idLote, QStringLiteral("128"), QStringLiteral("Lote de Evento Processado"), retEventos);
}

// Taking the keys empties the list, so each is handed over once; registrados_ is untouched, and a
// repeated event is still a duplicate.
QStringList RecepcaoEventoNacional::tomarCiencias() { return std::exchange(ciencias_, {}); }

}  // namespace sefaz_server
