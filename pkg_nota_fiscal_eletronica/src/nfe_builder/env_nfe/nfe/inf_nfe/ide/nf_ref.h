/*
 * Holds one referenced document of whichever kind, so that a list can mix them.
 */
#pragma once

#include "pkg_nota_fiscal_eletronica/src/nfe_builder/env_nfe/nfe/inf_nfe/ide/nf_ref_item.h"

#include <memory>

class NFref : public IXmlObjectBuilder {
public:
    NFref() = default;
    explicit NFref(std::shared_ptr<NfRefItem> item) : item(std::move(item)) {}

    XmlElement build(const XmlElement* parent = nullptr) const override;
    void parse(const XmlElement& element) override;

    /* May be null, as after default construction; copies of an NFref share the same item. */
    std::shared_ptr<NfRefItem> item;
};
