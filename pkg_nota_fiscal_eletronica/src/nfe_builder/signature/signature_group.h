#pragma once

#include "pkg_nota_fiscal_eletronica/src/shared/xml_element.h"

#include <optional>

// How the signature's groups are kept: read from the first direct child of their name and
// absent without one, written only when present.
namespace SignatureGroup {

template <typename Group>
void read(const XmlElement& parent, const QString& name, std::optional<Group>& group) {
    group.reset();
    if (const XmlElement* child = parent.firstChild(name)) {
        group.emplace();
        group->parse(*child);
    }
}

template <typename Group>
void append(XmlElement& parent, const std::optional<Group>& group) {
    if (group)
        parent.appendChild(group->build(&parent));
}

} // namespace SignatureGroup
