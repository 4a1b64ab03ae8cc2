#pragma once

#include "pkg_nota_fiscal_eletronica/src/nfe_builder/env_nfe/nfe/nfe.h"

#include <QList>

// The authorisation batch sent to SEFAZ (element enviNFe).
class EnviNFe : public IXmlObjectBuilder {
public:
    XmlElement build(const XmlElement* parent = nullptr) const override;
    void parse(const XmlElement& element) override;

    QString versao;
    QString idLote;
    QString indSinc;
    QList<NFe> nfe;
};
