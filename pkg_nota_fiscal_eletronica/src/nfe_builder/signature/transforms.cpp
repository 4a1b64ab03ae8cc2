/*
 * Writes and reads a list of Transform elements, keeping their order because it is the order in
 * which they are applied.
 */
#include "pkg_nota_fiscal_eletronica/src/nfe_builder/signature/transforms.h"

XmlElement Transforms::build(const XmlElement*) const {
    XmlElement e(QStringLiteral("Transforms"));
    for (const ::Transform& transform : Transform)
        e.appendChild(transform.build(&e));
    return e;
}

void Transforms::parse(const XmlElement& element) {
    // Cleared first, so parsing twice replaces the list instead of adding to it.
    Transform.clear();
    for (const XmlElement* child : element.childElements(QStringLiteral("Transform"))) {
        ::Transform transform;
        transform.parse(*child);
        Transform.append(transform);
    }
}
