#pragma once

#include "pkg_nota_fiscal_eletronica/src/nfe_builder/env_nfe/nfe/inf_nfe/transp/lacres.h"

#include <QList>

// A set of transported volumes (element vol); only read from received documents.
class Vol : public IXmlObjectBuilder {
public:
    XmlElement build(const XmlElement* parent = nullptr) const override;
    void parse(const XmlElement& element) override;

    QString qVol;
    QString esp;
    QString marca;
    QString nVol;
    QString pesoL;
    QString pesoB;
    QList<Lacres> lacres;
};
