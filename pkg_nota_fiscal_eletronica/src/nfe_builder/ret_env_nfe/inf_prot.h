#pragma once

#include "pkg_nota_fiscal_eletronica/src/nfe_builder/xml_object_builder.h"

// The protocol of one document (element infProt). Its Id attribute is not kept.
class InfProt : public IXmlObjectBuilder {
public:
    XmlElement build(const XmlElement* parent = nullptr) const override;
    void parse(const XmlElement& element) override;

    QString tpAmb;
    QString verAplic;
    QString chNFe;
    QString dhRecbto;
    QString nProt;
    QString digVal;
    QString cStat;
    QString xMotivo;
    QString cMsg;
    QString xMsg;
};
