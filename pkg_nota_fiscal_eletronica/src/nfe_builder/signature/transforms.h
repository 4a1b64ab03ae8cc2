/*
 * Declares the list of Transform elements of a Reference; an empty list still builds an empty
 * Transforms element.
 */
#pragma once

#include "pkg_nota_fiscal_eletronica/src/nfe_builder/signature/algorithm_element.h"

#include <QList>

class Transforms : public IXmlObjectBuilder {
public:
    XmlElement build(const XmlElement* parent = nullptr) const override;
    void parse(const XmlElement& element) override;

    // In document order.
    QList<::Transform> Transform;
};
