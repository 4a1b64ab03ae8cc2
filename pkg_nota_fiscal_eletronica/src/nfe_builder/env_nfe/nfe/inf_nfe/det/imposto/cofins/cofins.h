#pragma once

#include "pkg_nota_fiscal_eletronica/src/nfe_builder/env_nfe/nfe/inf_nfe/det/imposto/cofins/cofins_item.h"

// An item's COFINS element, holding its one situation group.
class Cofins : public IXmlObjectBuilder {
public:
    Cofins() = default;
    explicit Cofins(std::shared_ptr<CofinsItem> item) : item(std::move(item)) {}

    XmlElement build(const XmlElement* parent = nullptr) const override;
    // Raises FormatException when the element holds no situation group or an unknown one.
    void parse(const XmlElement& element) override;

    std::shared_ptr<CofinsItem> item;
};
