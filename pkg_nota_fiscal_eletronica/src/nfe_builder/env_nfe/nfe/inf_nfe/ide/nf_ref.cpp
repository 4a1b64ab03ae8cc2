/*
 * Wraps one referenced document in an NFref element and leaves the item's content to NfRefItem, in
 * both directions.
 */
#include "pkg_nota_fiscal_eletronica/src/nfe_builder/env_nfe/nfe/inf_nfe/ide/nf_ref.h"

XmlElement NFref::build(const XmlElement*) const {
    XmlElement element(QStringLiteral("NFref"));
    if (item)
        element.appendChild(item->build(&element));
    return element;
}

void NFref::parse(const XmlElement& element) {
    // Skips text nodes such as indentation; with no child element, item becomes null.
    const XmlElement* first = element.firstChildElement();
    item = first ? NfRefItem::fromElement(*first) : nullptr;
}
