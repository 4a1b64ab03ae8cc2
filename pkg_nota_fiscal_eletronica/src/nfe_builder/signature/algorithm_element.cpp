/*
 * Writes and reads an element whose whole content is one Algorithm attribute; other attributes and
 * children are dropped on reading.
 */
#include "pkg_nota_fiscal_eletronica/src/nfe_builder/signature/algorithm_element.h"

XmlElement AlgorithmElement::build(const XmlElement*) const {
    XmlElement e(QString::fromLatin1(elementName_));
    e.setAttribute(QStringLiteral("Algorithm"), Algorithm);
    return e;
}

void AlgorithmElement::parse(const XmlElement& element) {
    Algorithm = element.attribute(QStringLiteral("Algorithm"));
}
