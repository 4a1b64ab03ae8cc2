#pragma once

#include "pkg_nota_fiscal_eletronica/src/nfe_builder/xml_object_builder.h"

namespace Resposta {

// The voiding information of SEFAZ's reply (element infInut inside retInutNFe), as read;
// cStat "102" means the numbers were voided.
class InfInut : public IXmlObjectBuilder {
public:
    XmlElement build(const XmlElement* parent = nullptr) const override;
    void parse(const XmlElement& element) override;
    // A new group read from the element.
    static InfInut fromElement(const XmlElement& element);

    QString id;
    QString tpAmb;
    QString verAplic;
    QString cStat;
    QString xMotivo;
    QString cUF;
    QString ano;
    QString CNPJ;
    QString mod;
    QString serie;
    QString nNFIni;
    QString nNFFin;
    QString xJust;
    QString dhRecbto;
    QString nProt;
};

} // namespace Resposta
