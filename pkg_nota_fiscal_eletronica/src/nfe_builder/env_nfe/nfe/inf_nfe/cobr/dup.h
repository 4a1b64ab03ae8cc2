#pragma once

#include "pkg_nota_fiscal_eletronica/src/nfe_builder/xml_object_builder.h"

// An instalment of a billing group (element dup); only read from received documents.
class Dup : public IXmlObjectBuilder {
public:
    XmlElement build(const XmlElement* parent = nullptr) const override;
    void parse(const XmlElement& element) override;

    QString nDup;
    QString dVenc;
    QString vDup;
};
