#pragma once

#include "pkg_nota_fiscal_eletronica/src/nfe_builder/xml_object_builder.h"

// The item of another electronic document this item refers to (element DFeReferenciado):
// in a return to a supplier, the purchase invoice's key and the item's number in it.
class DFeReferenciado : public IXmlObjectBuilder {
public:
    DFeReferenciado() = default;
    // Either value may be null, which leaves it out.
    DFeReferenciado(const QString& chaveAcesso, const QString& nItem);

    XmlElement build(const XmlElement* parent = nullptr) const override;
    void parse(const XmlElement& element) override;

    QString chaveAcesso;
    QString nItem;
};
