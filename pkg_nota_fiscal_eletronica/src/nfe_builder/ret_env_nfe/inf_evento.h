#pragma once

#include "pkg_nota_fiscal_eletronica/src/nfe_builder/xml_object_builder.h"

namespace Resposta {

// The event information of an event reply (element infEvento inside retEvento), as read.
class InfEvento : public IXmlObjectBuilder {
public:
    XmlElement build(const XmlElement* parent = nullptr) const override;
    void parse(const XmlElement& element) override;
    // A new group read from the element.
    static InfEvento fromElement(const XmlElement& element);

    QString id;
    QString tpAmb;
    QString verAplic;
    QString cOrgao;
    QString cStat;
    QString xMotivo;
    QString chNFe;
    QString tpEvento;
    QString xEvento;
    QString nSeqEvento;
    QString emailDest;
    QString dhRegEvento;
    QString nProt;
};

} // namespace Resposta
