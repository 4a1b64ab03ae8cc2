/*
 * Declares the group that joins an item's IBS shares and its CBS under one common base. An empty
 * optional means that the nested element is not written.
 */
#pragma once

#include "pkg_nota_fiscal_eletronica/src/nfe_builder/env_nfe/nfe/inf_nfe/det/imposto/ibs_cbs/g_cbs.h"
#include "pkg_nota_fiscal_eletronica/src/nfe_builder/env_nfe/nfe/inf_nfe/det/imposto/ibs_cbs/g_ibs_mun.h"
#include "pkg_nota_fiscal_eletronica/src/nfe_builder/env_nfe/nfe/inf_nfe/det/imposto/ibs_cbs/g_ibs_uf.h"

#include <optional>

// Base and amounts of an item's IBS and CBS (element gIBSCBS).
class GIbsCbs : public IXmlObjectBuilder {
public:
    GIbsCbs() = default;
    GIbsCbs(double vBC, double vIBS, std::optional<GIbsUf> gIBSUF, std::optional<GIbsMun> gIBSMun, std::optional<GCbs> gCBS);

    XmlElement build(const XmlElement* parent = nullptr) const override;
    void parse(const XmlElement& element) override;

    // This text and vIBS are null until set; a null text is left out, while an empty one is
    // written as an empty element.
    QString vBC;
    std::optional<GIbsUf> gIBSUF;
    std::optional<GIbsMun> gIBSMun;
    QString vIBS;
    std::optional<GCbs> gCBS;
};
