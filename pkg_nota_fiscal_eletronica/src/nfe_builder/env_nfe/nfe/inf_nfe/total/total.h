#pragma once

#include "pkg_nota_fiscal_eletronica/src/nfe_builder/env_nfe/nfe/inf_nfe/total/ibs_cbs_tot/ibs_cbs_tot.h"
#include "pkg_nota_fiscal_eletronica/src/nfe_builder/env_nfe/nfe/inf_nfe/total/icms_tot.h"

#include <optional>

// The totals of a document (element total). May be empty: readers of a document without
// totals use an empty group.
class Total : public IXmlObjectBuilder {
public:
    Total() = default;
    explicit Total(std::optional<::ICMSTot> icmsTot, std::optional<IbsCbsTot> ibsCbsTot = std::nullopt);

    XmlElement build(const XmlElement* parent = nullptr) const override;
    void parse(const XmlElement& element) override;

    // Named like its element; the type is qualified because the field hides the class.
    std::optional<::ICMSTot> ICMSTot;
    std::optional<IbsCbsTot> IBSCBSTot;
};
