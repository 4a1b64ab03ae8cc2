/*
 * Combines the state and municipal IBS groups with the overall IBS amounts. The subgroups are held
 * by value in optionals, where an empty one means the element is absent, not that its amounts are
 * zero.
 */
#pragma once

#include "pkg_nota_fiscal_eletronica/src/nfe_builder/env_nfe/nfe/inf_nfe/total/ibs_cbs_tot/g_ibs_mun_tot.h"
#include "pkg_nota_fiscal_eletronica/src/nfe_builder/env_nfe/nfe/inf_nfe/total/ibs_cbs_tot/g_ibs_uf_tot.h"

#include <optional>

// The document's IBS totals (element gIBS).
class GIbsTot : public IXmlObjectBuilder {
public:
    GIbsTot() = default;
    GIbsTot(double vIBS, std::optional<GIbsUfTot> gIBSUF, std::optional<GIbsMunTot> gIBSMun);

    XmlElement build(const XmlElement* parent = nullptr) const override;
    void parse(const XmlElement& element) override;

    std::optional<GIbsUfTot> gIBSUF;
    std::optional<GIbsMunTot> gIBSMun;
    QString vIBS;
    QString vCredPres;
    QString vCredPresCondSus;
};
