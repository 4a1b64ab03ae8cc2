#pragma once

#include "pkg_nota_fiscal_eletronica/src/nfe_builder/xml_object_builder.h"

#include <memory>

// A document referred to by another one: an NF-e/NFC-e key, a paper invoice or a fiscal
// printer's coupon.
class NfRefItem : public IXmlObjectBuilder {
public:
    // Creates the kind the element names and fills it; any other element is refused with
    // "Tipo de documento fiscal referenciado inválido. Tipo: <name>.".
    static std::shared_ptr<NfRefItem> fromElement(const XmlElement& element);
};
