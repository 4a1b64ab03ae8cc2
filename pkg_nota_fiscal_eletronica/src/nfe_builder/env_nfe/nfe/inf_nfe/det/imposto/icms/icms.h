#pragma once

#include "pkg_nota_fiscal_eletronica/src/nfe_builder/env_nfe/nfe/inf_nfe/det/imposto/icms/icms_item.h"

// An item's ICMS element, holding its one situation subgroup.
class Icms : public IXmlObjectBuilder {
public:
    Icms() = default;
    explicit Icms(std::shared_ptr<IcmsItem> item) : item(std::move(item)) {}

    XmlElement build(const XmlElement* parent = nullptr) const override;
    // Raises FormatException when the element holds no subgroup or an unknown one.
    void parse(const XmlElement& element) override;

    std::shared_ptr<IcmsItem> item;
};
