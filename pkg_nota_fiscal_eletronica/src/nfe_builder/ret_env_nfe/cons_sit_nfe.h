#pragma once

#include "pkg_nota_fiscal_eletronica/src/nfe_builder/xml_object_builder.h"

// The state query of one document by its access key (element consSitNFe); always of
// version 4.00 and service "CONSULTAR".
class ConsSitNFe : public IXmlObjectBuilder {
public:
    ConsSitNFe() = default;
    ConsSitNFe(QString versao, QString tpAmb, QString xServ, QString chNFe);

    XmlElement build(const XmlElement* parent = nullptr) const override;
    // Queries are only sent; reading one keeps its texts.
    void parse(const XmlElement& element) override;

    QString versao;
    QString tpAmb;
    QString xServ;
    QString chNFe;
};
