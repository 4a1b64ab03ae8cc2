#pragma once

#include "pkg_nota_fiscal_eletronica/src/nfe_builder/xml_object_builder.h"

// The invoice of a billing group (element fat); only read from received documents.
class Fat : public IXmlObjectBuilder {
public:
    XmlElement build(const XmlElement* parent = nullptr) const override;
    void parse(const XmlElement& element) override;

    QString nFat;
    QString vOrig;
    QString vDesc;
    QString vLiq;
};
