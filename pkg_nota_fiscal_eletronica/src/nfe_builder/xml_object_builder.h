#pragma once

#include "pkg_nota_fiscal_eletronica/src/shared/xml_element.h"

// What every group of the fiscal XML model does: its constructor checks and normalises the
// values, build writes them in the layout's order, parse reads a received or stored
// element back without checking it.
class IXmlObjectBuilder {
public:
    virtual ~IXmlObjectBuilder() = default;

    // `parent` is the element the group will be placed under, when the group needs it.
    virtual XmlElement build(const XmlElement* parent = nullptr) const = 0;
    virtual void parse(const XmlElement& element) = 0;
};
