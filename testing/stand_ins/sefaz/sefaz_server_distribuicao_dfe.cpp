/*
 * Plays the DF-e distribution for the SOAP server: keeps a numbered log of documents per CNPJ and
 * builds the retDistDFeInt for a query on it. Publishing compresses and encodes a document, or
 * prepares a spoiled one, before it enters the log, so a reply just copies stored text. Answering
 * also changes state: it remembers the last query, for the one-hour rule, and uses up a pending
 * failure in falha_. Documents must therefore be published, and failures set, before the query
 * meant to see them.
 */
#include "testing/stand_ins/sefaz/sefaz_server_distribuicao_dfe.h"

#include <QRegularExpression>
#include <QXmlStreamReader>
#include <zlib.h>

#include "testing/stand_ins/sefaz/sefaz_server.h"

namespace sefaz_server {
namespace {

// Matches the local name, whatever the prefix, and takes the first hit. An absent element and XML
// that breaks before it both give an empty string, since atEnd() is also true after a parse error.
QString elemento(const QString& xml, const QString& nome) {
    QXmlStreamReader reader(xml);
    while (!reader.atEnd())
        if (reader.readNext() == QXmlStreamReader::StartElement && reader.name() == nome) return reader.readElementText();
    return {};
}

// SEFAZ's time form, with its offset written out ("-03:00", never "Z").
QString comFuso(const QDateTime& hora) {
    // The sign is taken from the whole offset because the hour part can lose it: -10800 s is -180
    // minutes, giving "-03:00", while -30 minutes has an hour part of 0.
    const int minutos = hora.offsetFromUtc() / 60;
    return hora.toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss")) +
           QStringLiteral("%1%2:%3")
               .arg(minutos < 0 ? QStringLiteral("-") : QStringLiteral("+"))
               .arg(std::abs(minutos) / 60, 2, 10, QLatin1Char('0'))
               .arg(std::abs(minutos) % 60, 2, 10, QLatin1Char('0'));
}

QString nsu(qint64 numero) { return QStringLiteral("%1").arg(numero, 15, 10, QLatin1Char('0')); }

// gzip of `tamanho` bytes taken from `pedaco` over and over, made a piece at a time so that a
// document past the client's limit never sits whole in memory here.
QByteArray gzip(const QByteArray& pedaco, qint64 tamanho) {
    // Adding 16 to the window bits makes zlib write a gzip header and trailer instead of its own.
    // `pedaco` may be empty only when `tamanho` is 0, or `restante` would never fall.
    z_stream stream{};
    deflateInit2(&stream, Z_BEST_COMPRESSION, Z_DEFLATED, 16 + MAX_WBITS, 8, Z_DEFAULT_STRATEGY);
    QByteArray saida;
    char buffer[64 * 1024];
    qint64 restante = tamanho;
    // The body runs once even for 0 bytes, so that empty content still ends as a complete gzip
    // stream.
    do {
        const qint64 agora = std::min<qint64>(restante, pedaco.size());
        stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(pedaco.constData()));
        stream.avail_in = static_cast<uInt>(agora);
        restante -= agora;
        const int flush = restante > 0 ? Z_NO_FLUSH : Z_FINISH;
        // A full buffer means deflate may hold more output, so it is called again until it leaves
        // room; only then may next_in move to the next piece.
        do {
            stream.next_out = reinterpret_cast<Bytef*>(buffer);
            stream.avail_out = sizeof buffer;
            deflate(&stream, flush);
            saida.append(buffer, qsizetype(sizeof buffer - stream.avail_out));
        } while (stream.avail_out == 0);
    } while (restante > 0);
    deflateEnd(&stream);
    return saida;
}

QString motivo(const QString& cStat) {
    if (cStat == QLatin1String("137")) return QStringLiteral("Nenhum documento localizado");
    if (cStat == QLatin1String("138")) return QStringLiteral("Documento localizado");
    if (cStat == QLatin1String("656")) return QStringLiteral("Rejeição: Consumo Indevido");
    if (cStat == QLatin1String("589")) return QStringLiteral("Rejeição: Número do NSU informado superior ao maior NSU da base de dados da SEFAZ");
    return QStringLiteral("Rejeição: Status de teste");
}

// `conteudo` goes in unescaped, so it must hold no XML markup characters.
QString docZip(const QString& numero, const QString& schema, const QByteArray& conteudo) {
    return QStringLiteral("<docZip NSU=\"%1\" schema=\"%2\">%3</docZip>").arg(numero, schema, QString::fromLatin1(conteudo));
}

}  // namespace

// Records the access keys found in chNFe or in an NFe Id, which publicada() looks up later. The
// spoiled documents of the other overload record none.
qint64 DistribuicaoDfe::publicar(const QString& cnpj, const QString& schema, const QByteArray& xml) {
    static const QRegularExpression chave(QStringLiteral("(?:<chNFe>|Id=[\"']NFe)(\\d{44})"));
    Destinatario& destinatario = destinatarios_[cnpj];
    for (const QRegularExpressionMatch& m : chave.globalMatch(QString::fromUtf8(xml))) destinatario.chaves.insert(m.captured(1));
    return publicarConteudo(cnpj, schema, gzip(xml, xml.size()).toBase64());
}

qint64 DistribuicaoDfe::publicar(const QString& cnpj, const QString& schema, DocumentoDfeEstragado estrago) {
    switch (estrago) {
        case DocumentoDfeEstragado::base64Invalido:
            // Stored without gzip: '*' and '#' lie outside the Base64 alphabet but leave the
            // surrounding XML well formed.
            return publicarConteudo(cnpj, schema, "H4sI*n#o-base64*");
        case DocumentoDfeEstragado::acimaDe64MiB:
            // 64 full pieces of 1 MiB and a last one of a single byte, one byte past the limit.
            return publicarConteudo(cnpj, schema, gzip(QByteArray(1024 * 1024, ' '), 64LL * 1024 * 1024 + 1).toBase64());
        case DocumentoDfeEstragado::xmlMalFormado: {
            const QByteArray cortado = "<resNFe xmlns=\"http://www.portalfiscal.inf.br/nfe\"><chNFe>";
            return publicarConteudo(cnpj, schema, gzip(cortado, cortado.size()).toBase64());
        }
    }
    return 0;
}

// Numbers run from 1 without gaps and in list order; responder() relies on this when it takes the
// last entry as maxNSU.
qint64 DistribuicaoDfe::publicarConteudo(const QString& cnpj, const QString& schema, QByteArray conteudo) {
    QList<Documento>& documentos = destinatarios_[cnpj].documentos;
    const qint64 numero = documentos.isEmpty() ? 1 : documentos.last().nsu + 1;
    documentos.append(Documento{numero, schema, std::move(conteudo)});
    return numero;
}

bool DistribuicaoDfe::publicada(const QString& cnpj, const QString& chave) const {
    const auto destinatario = destinatarios_.constFind(cnpj);
    return destinatario != destinatarios_.cend() && destinatario->chaves.contains(chave);
}

QString DistribuicaoDfe::responder(const QString& mensagem, const QString& cnpjCertificado, const SefazRoteiro& roteiro,
                                   const std::function<void(const QString&)>& violar) {
    const QString cnpj = elemento(mensagem, QStringLiteral("CNPJ"));
    if (cnpj != cnpjCertificado) violar(QStringLiteral("CNPJ %1 difere do certificado %2").arg(cnpj, cnpjCertificado));
    const QString ultNSUTexto = elemento(mensagem, QStringLiteral("ultNSU"));
    static const QRegularExpression quinzeDigitos(QStringLiteral("^\\d{15}$"));
    // A violation does not stop the answer: text that is not a number converts to 0, and the query
    // is served from the start of the log.
    if (!quinzeDigitos.match(ultNSUTexto).hasMatch()) violar(QStringLiteral("ultNSU sem 15 dígitos: ") + ultNSUTexto);
    const qint64 ultNSU = ultNSUTexto.toLongLong();

    Destinatario& destinatario = destinatarios_[cnpj];
    const qint64 maxNSU = destinatario.documentos.isEmpty() ? 0 : destinatario.documentos.last().nsu;
    const QDateTime agora = agora_();
    // Must be worked out before the two assignments below, or any query would look like a repeat.
    // A refused query restarts the hour too: the same NSU asked at 10:00, 10:59 and 11:30 gets 656
    // the last two times.
    const bool repetida = destinatario.ultimoNsuConsultado == ultNSU && destinatario.consultadoEm.isValid() &&
                          destinatario.consultadoEm.secsTo(agora) < 60 * 60;
    destinatario.ultimoNsuConsultado = ultNSU;
    destinatario.consultadoEm = agora;

    QList<const Documento*> seguintes;
    for (const Documento& documento : destinatario.documentos)
        if (documento.nsu > ultNSU && seguintes.size() < kDocumentosPorResposta) seguintes << &documento;

    QString cStat = roteiro.cStat;
    // A scripted status wins over the hour rule, and the hour rule over waiting documents.
    if (cStat.isEmpty()) cStat = repetida ? QStringLiteral("656") : seguintes.isEmpty() ? QStringLiteral("137") : QStringLiteral("138");
    const bool comDocumentos = cStat == QLatin1String("138");
    // With 120 documents and a query after 0, a page of 50 answers ultNSU 50 and maxNSU 120, so
    // the client knows to go on. Without documents it jumps to maxNSU, but never below what the
    // client sent.
    const qint64 respondido = comDocumentos && !seguintes.isEmpty() ? seguintes.last()->nsu : std::max(ultNSU, maxNSU);
    // Both failures are copied to flags before falha_ is cleared, because the reply text that
    // needs them is built last.
    const bool parado = (comDocumentos || cStat == QLatin1String("137")) && falha_ == FalhaDistribuicaoDfe::ultNsuParado;
    if (parado) falha_.reset();
    const bool semUltNsu = falha_ == FalhaDistribuicaoDfe::semUltNsu;
    if (semUltNsu) falha_.reset();
    QString lote;
    // A scripted 138 with nothing after ultNSU sends an empty batch element.
    if (comDocumentos) {
        lote = QStringLiteral("<loteDistDFeInt>");
        for (const Documento* documento : seguintes) lote += docZip(nsu(documento->nsu), documento->schema, documento->conteudo);
        lote += QStringLiteral("</loteDistDFeInt>");
        falha_.reset();
    }
    // A 656 or a stuck reply repeats the client's own ultNSU, while maxNSU keeps its real value.
    return QStringLiteral("<retDistDFeInt xmlns=\"http://www.portalfiscal.inf.br/nfe\" versao=\"1.01\"><tpAmb>2</tpAmb>"
                          "<verAplic>1.5.11</verAplic><cStat>%1</cStat><xMotivo>%2</xMotivo><dhResp>%3</dhResp>"
                          "%4<maxNSU>%5</maxNSU>%6</retDistDFeInt>")
        .arg(cStat, roteiro.xMotivo.isEmpty() ? motivo(cStat) : roteiro.xMotivo, comFuso(agora),
             semUltNsu ? QString()
                       : QStringLiteral("<ultNSU>%1</ultNSU>").arg(nsu(cStat == QLatin1String("656") || parado ? ultNSU : respondido)),
             nsu(maxNSU), lote);
}

}  // namespace sefaz_server
