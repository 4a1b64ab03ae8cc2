/*
 * Keeps the CBS totals as ready-made text, so amounts are formatted once, on construction, and
 * read ones keep their form.
 */
#pragma once

#include "pkg_nota_fiscal_eletronica/src/nfe_builder/xml_object_builder.h"

#include <optional>

// The document's CBS totals (element gCBS of IBSCBSTot).
class GCbsTot : public IXmlObjectBuilder {
public:
    // Leaves the texts null until parse fills them.
    GCbsTot() = default;
    explicit GCbsTot(double vCBS);

    XmlElement build(const XmlElement* parent = nullptr) const override;
    void parse(const XmlElement& element) override;

    QString vDif;
    QString vDevTrib;
    QString vCBS;
    QString vCredPres;
    QString vCredPresCondSus;
};
