/*
 * Wraps an item's COFINS situation group: build nests it when one is set, and parse chooses its
 * class from the first child's name.
 */
#include "pkg_nota_fiscal_eletronica/src/nfe_builder/env_nfe/nfe/inf_nfe/det/imposto/cofins/cofins.h"

#include "pkg_utils/exceptions/app_exception.h"

XmlElement Cofins::build(const XmlElement*) const {
    XmlElement e(QStringLiteral("COFINS"));
    if (item)
        e.appendChild(item->build(&e));
    return e;
}

void Cofins::parse(const XmlElement& element) {
    const XmlElement* grupo = element.firstChildElement();
    if (!grupo)
        throw FormatException(QStringLiteral("Grupo de COFINS sem a situação tributária do item."));
    // Assigned last, so an unknown name raises before the previous group is replaced.
    item = CofinsItem::fromElement(*grupo);
}
