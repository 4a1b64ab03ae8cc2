#pragma once

#include "pkg_nota_fiscal_eletronica/src/shared/xml_element.h"
#include "pkg_utils/exceptions/app_exception.h"

// The first direct child of that name of a received message, which must be there: a reply
// without it cannot be read at all.
inline const XmlElement& requiredChild(const XmlElement& parent, const QString& name) {
    const XmlElement* child = parent.firstChild(name);
    if (!child)
        throw FormatException(QStringLiteral("O elemento \"%1\" não foi encontrado em \"%2\".").arg(name, parent.name()));
    return *child;
}
