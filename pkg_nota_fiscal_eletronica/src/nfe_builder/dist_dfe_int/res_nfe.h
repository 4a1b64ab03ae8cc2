#pragma once

#include "pkg_nota_fiscal_eletronica/src/nfe_builder/xml_object_builder.h"

// The summary of an NF-e handed out by the distribution (element resNFe).
class ResNfe : public IXmlObjectBuilder {
public:
    XmlElement build(const XmlElement* parent = nullptr) const override;
    void parse(const XmlElement& element) override;

    QString chNFe;
    QString CNPJ;
    QString CPF;
    QString xNome;
    QString xFant;
    QString dhEmi;
    // "1" for the issuer's sales, the only summaries the import takes.
    QString tpNF;
    QString vNF;
};
