#pragma once

#include "pkg_nota_fiscal_eletronica/src/nfe_builder/env_nfe/nfe/nfe.h"
#include "pkg_nota_fiscal_eletronica/src/nfe_builder/ret_env_nfe/inf_prot.h"

#include <QDateTime>
#include <optional>

// The DANFE of one issued document as a PDF: the roll layout for an NFC-e (model "65"), the A4
// layout for an NF-e (model "55"). Built by the caller from the stored document and its
// protocol, read-only afterwards, good for one generate.
class Danfe {
public:
    enum class Layout { Rolo, A4 };

    // The document parsed from its stored XML.
    NFe nfe;
    // The authorisation protocol; absent when the document has none.
    std::optional<InfProt> infProt;
    // Where the approximate tax figures come from; empty when not set.
    QString fonteTributos;
    // The texts below are left out when null.
    QString observacao;
    // SEFAZ's message for the consumer, given only for issuers in MS.
    QString mensagemSefaz;
    QString numeroAtendimento;

    // The layout of the document's model; fails with "Modelo não implementado." for any other
    // model or a document without infNFe.
    Layout layout() const;

    // Writes the PDF into the program's temporary folder, replacing a file of the same name,
    // and returns its path. Synchronous: callers run it off the screen's thread. `agora` is
    // the moment of generation that stands in for the dates the document lacks. The model is
    // checked before anything is written; the file appears whole or not at all.
    QString generate(const QDateTime& agora = QDateTime::currentDateTime()) const;

    // The access key of the document; empty when its fields make none.
    QString chaveAcesso() const;

    // The file's name: "NFe", the access key and "-via-consumidor.pdf". A key that is not 44
    // letters or digits never reaches the name: the series and number digits stand in for it.
    QString nomeArquivo() const;

private:
    QByteArray modelo65(const QDateTime& agora) const;
    QByteArray modelo55(const QDateTime& agora) const;
};
