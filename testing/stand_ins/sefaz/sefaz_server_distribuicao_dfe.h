#pragma once

#include <QSet>

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QMap>
#include <QString>
#include <functional>
#include <optional>

struct SefazRoteiro;

// What the next distribution reply with documents (or, for ultNsuParado, with 137 too) gets
// wrong, on request.
enum class FalhaDistribuicaoDfe {
    // Its ultNSU is the one asked for, not its last document's, while maxNSU lies beyond.
    ultNsuParado,
    // It has no ultNSU.
    semUltNsu,
};

// A document that SEFAZ holds spoiled: it goes out the same way, at its NSU, to every query.
enum class DocumentoDfeEstragado {
    // Its content is not Base64.
    base64Invalido,
    // Its content inflates past 64 MiB.
    acimaDe64MiB,
    // Its content inflates to text that is not well-formed XML.
    xmlMalFormado,
};

namespace sefaz_server {

// The national DF-e distribution of SefazServer: per recipient CNPJ, the log of the documents
// addressed to it, each under the next NSU, and the replies to its queries. Not thread-safe: the
// server calls it under its own lock.
class DistribuicaoDfe {
public:
    // A reply holds at most this many documents, as SEFAZ's does.
    static constexpr int kDocumentosPorResposta = 50;

    // Appends a document to the CNPJ's log; answers its NSU.
    qint64 publicar(const QString& cnpj, const QString& schema, const QByteArray& xml);
    qint64 publicar(const QString& cnpj, const QString& schema, DocumentoDfeEstragado estrago);
    // Whether a document of that access key went into the CNPJ's log.
    bool publicada(const QString& cnpj, const QString& chave) const;
    void falharProxima(FalhaDistribuicaoDfe falha) { falha_ = falha; }
    // The time the hour between queries of one NSU counts on.
    void setRelogio(std::function<QDateTime()> agora) { agora_ = std::move(agora); }

    // The retDistDFeInt answering a distDFeInt (already checked against its schema) sent with
    // the certificate of `cnpjCertificado`; what SEFAZ would refuse goes to `violar`.
    QString responder(const QString& mensagem, const QString& cnpjCertificado, const SefazRoteiro& roteiro,
                      const std::function<void(const QString&)>& violar);

private:
    struct Documento {
        qint64 nsu = 0;
        QString schema;
        // The content as it goes out (Base64 of the gzipped document, or what a spoiled one holds
        // instead): made once, when it is published.
        QByteArray conteudo;
    };
    struct Destinatario {
        QList<Documento> documentos;
        // The access keys its documents name (chNFe, or their infNFe's Id).
        QSet<QString> chaves;
        // The NSU last asked for and when: asked again within the hour, it is refused (656).
        qint64 ultimoNsuConsultado = -1;
        QDateTime consultadoEm;
    };

    qint64 publicarConteudo(const QString& cnpj, const QString& schema, QByteArray conteudo);

    QMap<QString, Destinatario> destinatarios_;
    std::optional<FalhaDistribuicaoDfe> falha_;
    std::function<QDateTime()> agora_ = [] { return QDateTime::currentDateTime(); };
};

}  // namespace sefaz_server
