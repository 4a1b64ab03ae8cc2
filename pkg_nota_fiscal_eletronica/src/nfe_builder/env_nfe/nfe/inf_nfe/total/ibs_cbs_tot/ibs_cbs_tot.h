/*
 * Root of the IBS and CBS totals: one tax base as text and two groups that can each be missing.
 * Copying the object copies the whole tree, because the groups are held by value.
 */
#pragma once

#include "pkg_nota_fiscal_eletronica/src/nfe_builder/env_nfe/nfe/inf_nfe/total/ibs_cbs_tot/g_cbs_tot.h"
#include "pkg_nota_fiscal_eletronica/src/nfe_builder/env_nfe/nfe/inf_nfe/total/ibs_cbs_tot/g_ibs_tot.h"

#include <optional>

// The document's IBS and CBS totals (element IBSCBSTot).
class IbsCbsTot : public IXmlObjectBuilder {
public:
    IbsCbsTot() = default;
    IbsCbsTot(double vBCIBSCBS, std::optional<GIbsTot> gIBS, std::optional<GCbsTot> gCBS);

    XmlElement build(const XmlElement* parent = nullptr) const override;
    void parse(const XmlElement& element) override;

    QString vBCIBSCBS;
    std::optional<GIbsTot> gIBS;
    std::optional<GCbsTot> gCBS;
};
