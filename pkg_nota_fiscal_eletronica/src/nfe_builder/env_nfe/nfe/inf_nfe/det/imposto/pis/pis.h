#pragma once

#include "pkg_nota_fiscal_eletronica/src/nfe_builder/env_nfe/nfe/inf_nfe/det/imposto/pis/pis_item.h"

// An item's PIS element, holding its one situation group.
class Pis : public IXmlObjectBuilder {
public:
    Pis() = default;
    explicit Pis(std::shared_ptr<PisItem> item) : item(std::move(item)) {}

    XmlElement build(const XmlElement* parent = nullptr) const override;
    // Raises FormatException when the element holds no situation group or an unknown one.
    void parse(const XmlElement& element) override;

    std::shared_ptr<PisItem> item;
};
