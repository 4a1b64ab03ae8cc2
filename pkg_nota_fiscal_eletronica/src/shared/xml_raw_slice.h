#pragma once

#include <QString>
#include <optional>

// Cuts one element out of a document exactly as it was written, so a part received from SEFAZ
// (an answer, its protNFe) or our own signed NFe is stored and shared byte for byte instead of
// being written again by the model. The namespace declarations the element inherits from its
// ancestors, and uses, are added to its start tag, so the cut text stands as a document of its
// own and means what it meant in place.
namespace XmlRawSlice {

// The first element, anywhere in `document`, whose local name is `localName` (any prefix);
// none when there is none or the document is not well-formed up to its end.
std::optional<QString> firstElement(const QString& document, const QString& localName);
// The first such element among the children of the document's root: the one a model that
// reads the root's groups reads, whatever its descendants hold.
std::optional<QString> firstChildOfRoot(const QString& document, const QString& localName);

}  // namespace XmlRawSlice
