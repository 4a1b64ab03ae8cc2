/*
 * Declares the municipal IBS share, whose constructor takes an amount and a reduction but no rate,
 * because the rate is fixed inside it.
 */
#pragma once

#include "pkg_nota_fiscal_eletronica/src/nfe_builder/env_nfe/nfe/inf_nfe/det/imposto/ibs_cbs/g_red.h"

#include <optional>

// The municipal share of an item's IBS (element gIBSMun).
class GIbsMun : public IXmlObjectBuilder {
public:
    GIbsMun() = default;
    GIbsMun(double vIBSMun, std::optional<GRed> gRed);

    XmlElement build(const XmlElement* parent = nullptr) const override;
    void parse(const XmlElement& element) override;

    QString pIBSMun;
    std::optional<GRed> gRed;
    QString vIBSMun;
};
