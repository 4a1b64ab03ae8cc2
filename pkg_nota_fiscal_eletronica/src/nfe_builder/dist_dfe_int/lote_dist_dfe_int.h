#pragma once

#include "pkg_nota_fiscal_eletronica/src/nfe_builder/dist_dfe_int/doc_zip.h"

#include <QList>

// The documents of a distribution reply (element loteDistDFeInt), in document order.
class LoteDistDFeInt : public IXmlObjectBuilder {
public:
    XmlElement build(const XmlElement* parent = nullptr) const override;
    void parse(const XmlElement& element) override;

    QList<DocZip> docZip;
};
