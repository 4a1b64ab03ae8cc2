#pragma once

#include "pkg_nota_fiscal_eletronica/src/nfe_builder/xml_object_builder.h"

// The batch-result query by receipt number (element consReciNFe); always of version 4.00.
class ConsReciNFe : public IXmlObjectBuilder {
public:
    ConsReciNFe() = default;
    ConsReciNFe(QString versao, QString tpAmb, QString nRec);

    XmlElement build(const XmlElement* parent = nullptr) const override;
    // Queries are only sent; reading one keeps its texts.
    void parse(const XmlElement& element) override;

    QString versao;
    QString tpAmb;
    QString nRec;
};
