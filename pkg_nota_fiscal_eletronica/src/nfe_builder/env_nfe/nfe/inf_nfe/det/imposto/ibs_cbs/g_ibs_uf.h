/*
 * Declares the state IBS share; its members stand in the order in which build writes them, with
 * the optional reduction between rate and amount.
 */
#pragma once

#include "pkg_nota_fiscal_eletronica/src/nfe_builder/env_nfe/nfe/inf_nfe/det/imposto/ibs_cbs/g_red.h"

#include <optional>

// The state share of an item's IBS (element gIBSUF).
class GIbsUf : public IXmlObjectBuilder {
public:
    GIbsUf() = default;
    GIbsUf(double pIBSUF, double vIBSUF, std::optional<GRed> gRed);

    XmlElement build(const XmlElement* parent = nullptr) const override;
    void parse(const XmlElement& element) override;

    QString pIBSUF;
    std::optional<GRed> gRed;
    QString vIBSUF;
};
