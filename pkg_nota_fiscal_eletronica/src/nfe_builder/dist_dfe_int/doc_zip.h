#pragma once

#include "pkg_nota_fiscal_eletronica/src/nfe_builder/dist_dfe_int/res_evento.h"
#include "pkg_nota_fiscal_eletronica/src/nfe_builder/dist_dfe_int/res_nfe.h"
#include "pkg_nota_fiscal_eletronica/src/nfe_builder/ret_env_nfe/nfe_proc.h"

#include <optional>

// One distributed document (element docZip): base64 of gzip of its XML, decoded by the kind
// its schema names. At most one of the three documents holds a value.
class DocZip : public IXmlObjectBuilder {
public:
    // Only read; written back as its schema and no content.
    XmlElement build(const XmlElement* parent = nullptr) const override;
    // Raises for content of a known kind that cannot be decoded or read.
    void parse(const XmlElement& element) override;
    // The same with the content allowed at most `limite` bytes once inflated.
    void parse(const XmlElement& element, qsizetype limite);

    // The schema name without its version ("resNFe" of "resNFe_v1.01.xsd"); null without schema.
    QString schemaSemVersao() const;

    QString schema;
    // Its sequence number in the recipient's distribution, as SEFAZ wrote it.
    QString NSU;
    std::optional<ResNfe> resNfe;
    std::optional<NFeProc> nfeProc;
    std::optional<ResEvento> resEvento;
    // The inflated document exactly as its issuer wrote it (what is stored and shared, never
    // the model written again); empty for a kind not read.
    QByteArray conteudo;
    // Why a reply's document could not be read (its content not Base64, not gzip, past the
    // allowance, not well-formed or not the document its schema names), in words free of the
    // content; empty when it was read. Such a document keeps its schema and NSU and nothing
    // else.
    QString falha;
    // Its size in bytes, which the reply's allowance counts.
    qsizetype tamanhoDescompactado() const { return conteudo.size(); }
};
