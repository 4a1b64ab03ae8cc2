/*
 * Declares the root of an item's IBS and CBS tree; the amounts are optional, so a situation can be
 * stated by its codes alone.
 */
#pragma once

#include "pkg_nota_fiscal_eletronica/src/nfe_builder/env_nfe/nfe/inf_nfe/det/imposto/ibs_cbs/g_ibs_cbs.h"

#include <optional>

// An item's IBS and CBS (element IBSCBS).
class IbsCbs : public IXmlObjectBuilder {
public:
    IbsCbs() = default;
    IbsCbs(const QString& CST, const QString& cClassTrib, std::optional<GIbsCbs> gIBSCBS);

    XmlElement build(const XmlElement* parent = nullptr) const override;
    void parse(const XmlElement& element) override;

    QString CST;
    QString cClassTrib;
    std::optional<GIbsCbs> gIBSCBS;
};
