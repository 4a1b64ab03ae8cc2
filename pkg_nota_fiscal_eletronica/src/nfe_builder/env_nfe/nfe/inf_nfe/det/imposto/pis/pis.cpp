/*
 * Wraps an item's one situation group in the PIS element: build nests the group's own element, and
 * parse leaves the choice of type to PisItem::fromElement.
 */
#include "pkg_nota_fiscal_eletronica/src/nfe_builder/env_nfe/nfe/inf_nfe/det/imposto/pis/pis.h"

#include "pkg_utils/exceptions/app_exception.h"

XmlElement Pis::build(const XmlElement*) const {
    XmlElement e(QStringLiteral("PIS"));
    if (item)
        e.appendChild(item->build(&e));
    return e;
}

void Pis::parse(const XmlElement& element) {
    const XmlElement* grupo = element.firstChildElement();
    if (!grupo)
        throw FormatException(QStringLiteral("Grupo de PIS sem a situação tributária do item."));
    // Assigned only once fromElement has returned, so an exception leaves the previous item in
    // place.
    item = PisItem::fromElement(*grupo);
}
