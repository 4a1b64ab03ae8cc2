#pragma once

#include "pkg_nota_fiscal_eletronica/src/nfe_builder/xml_object_builder.h"

#include <optional>

// The document's municipal IBS total (element gIBSMun of gIBS); always zero in our documents.
class GIbsMunTot : public IXmlObjectBuilder {
public:
    // Every amount zero, as in the documents the system builds; parse replaces them all.
    GIbsMunTot();

    XmlElement build(const XmlElement* parent = nullptr) const override;
    void parse(const XmlElement& element) override;

    QString vDif;
    QString vDevTrib;
    QString vIBSMun;
};
