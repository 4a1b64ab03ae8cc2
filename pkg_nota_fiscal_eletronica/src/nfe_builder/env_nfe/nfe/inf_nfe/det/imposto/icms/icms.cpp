/*
 * Wraps an item's ICMS subgroup: build nests it when one is set, and parse lets IcmsItem choose
 * the class by element name.
 */
#include "pkg_nota_fiscal_eletronica/src/nfe_builder/env_nfe/nfe/inf_nfe/det/imposto/icms/icms.h"

#include "pkg_utils/exceptions/app_exception.h"

XmlElement Icms::build(const XmlElement*) const {
    XmlElement e(QStringLiteral("ICMS"));
    if (item)
        e.appendChild(item->build(&e));
    return e;
}

void Icms::parse(const XmlElement& element) {
    const XmlElement* subgrupo = element.firstChildElement();
    if (!subgrupo)
        throw FormatException(QStringLiteral("Grupo de ICMS sem a situação tributária do item."));
    // Reached only with a child present; an unknown name raises and leaves the earlier item in
    // place.
    item = IcmsItem::fromElement(*subgrupo);
}
