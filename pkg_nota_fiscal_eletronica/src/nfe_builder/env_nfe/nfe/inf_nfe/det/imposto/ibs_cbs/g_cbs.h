/*
 * Holds the CBS rate and amount as the texts that go into the XML, so a document that was read
 * keeps its own number format.
 */
#pragma once

#include "pkg_nota_fiscal_eletronica/src/nfe_builder/env_nfe/nfe/inf_nfe/det/imposto/ibs_cbs/g_red.h"

#include <optional>

// An item's CBS (element gCBS).
class GCbs : public IXmlObjectBuilder {
public:
    GCbs() = default;
    GCbs(double pCBS, double vCBS, std::optional<GRed> gRed);

    XmlElement build(const XmlElement* parent = nullptr) const override;
    void parse(const XmlElement& element) override;

    QString pCBS;
    std::optional<GRed> gRed;
    QString vCBS;
};
