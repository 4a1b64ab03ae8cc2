#pragma once

#include "pkg_xml_signature/src/xml_node.h"

#include <QMap>
#include <vector>

// Canonical XML 1.0 (without comments) of one element of a document, as a verifier computes
// it for a same-document reference: the element receives every namespace in scope where it
// stands and the xml: attributes it inherits, declarations that repeat the parent's are
// dropped below it, attributes are put in canonical order and empty elements get an end tag.
// The canonical text is written straight from the document, without a copy of it.
class C14N {
public:
    // The canonical text (UTF-8) of `element` itself when its local name is `name`, else of
    // the first descendant, in document order, with that local name in any namespace. Raises
    // XmlSignatureException when there is none. `element` is not changed.
    static QByteArray canonalize(const XmlNode& element, const QString& name);

    // The canonical text (UTF-8) of `target`, whose ancestors, outermost first, are `ancestors`.
    static QByteArray canonicalText(const std::vector<const XmlNode*>& ancestors, const XmlNode& target);

    // What an element standing alone in its canonical text declares of its ancestors (outermost
    // first; only their attributes are read): every namespace in scope, by prefix ("" the
    // default one), and the xml: attributes, nearest ancestor first.
    struct Inherited {
        QMap<QString, QString> namespaces;
        QList<XmlNode::Attribute> xmlAttributes;
    };
    static Inherited inherited(const std::vector<const XmlNode*>& ancestors);

    // Where `element` itself or its first descendant with local name `name` is: the child
    // indices from `element` down (empty for `element` itself); false when there is none.
    static bool find(const XmlNode& element, const QString& name, std::vector<size_t>& path);
    // The ancestors, outermost first, of the node at `path` below `element`.
    static std::vector<const XmlNode*> ancestorsAt(const XmlNode& element, const std::vector<size_t>& path);

    static QString notFoundMessage(const QString& name);
};
