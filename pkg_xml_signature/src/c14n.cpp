/*
 * Finds an element by local name, gathers what it inherits from its ancestors and hands both to
 * the shared canonical writer. A search yields a path of child indices, which is then walked to
 * get the ancestors and the target. The ancestor pointers refer into the caller's tree, so that
 * tree must stay unchanged while they are in use.
 */
#include "pkg_xml_signature/src/c14n.h"

#include "pkg_xml_signature/src/xml_signature_exception.h"

#include "pkg_xml_signature/src/c14n_writer.h"

#include <algorithm>

namespace c14n_impl {

// How the signer's tree reads for the canonical writer.
struct SignerTree {
    static const QString& name(const XmlNode& node) { return node.qualifiedName(); }
    template <typename F>
    static void forEachAttribute(const XmlNode& node, F f) {
        for (const XmlNode::Attribute& a : node.attributes())
            f(a.qualifiedName, a.value);
    }
    static const std::vector<XmlNode>& children(const XmlNode& node) { return node.children(); }
    static bool isElement(const XmlNode& node) { return node.isElement(); }
    // Namespace declarations count as attributes here, so a child with nothing but an xmlns still
    // takes the writer's path that looks for declarations.
    static bool hasAttributes(const XmlNode& node) { return !node.attributes().isEmpty(); }
    // Canonical XML has no character-data sections: their content is written as text.
    static void writeText(XmlUtf8Writer& out, const XmlNode& node) {
        out.appendEscaped(node.value(), XmlUtf8Writer::canonicalText());
    }
    static const XmlUtf8Writer::Escapes& attributeEscapes() { return XmlUtf8Writer::canonicalAttribute(); }
};

// Depth first, testing a child before its descendants, which gives document order. `path` works as
// a stack: an index is pushed on the way down and popped when its branch has no match, so a failed
// search leaves the path as it was on entry.
bool findPath(const XmlNode& node, const QString& name, std::vector<size_t>& path) {
    const auto& children = node.children();
    for (size_t i = 0; i < children.size(); ++i) {
        if (!children[i].isElement())
            continue;
        path.push_back(i);
        if (children[i].localName() == name || findPath(children[i], name, path))
            return true;
        path.pop_back();
    }
    return false;
}

} // namespace c14n_impl

QString C14N::notFoundMessage(const QString& name) {
    return QStringLiteral("Elemento raiz \"%1\" não foi encontrado").arg(name);
}

bool C14N::find(const XmlNode& element, const QString& name, std::vector<size_t>& path) {
    path.clear();
    return element.localName() == name || c14n_impl::findPath(element, name, path);
}

// The node the path leads to is left out: for {0, 2} the result is `element` and its child 0. An
// empty path gives an empty list.
std::vector<const XmlNode*> C14N::ancestorsAt(const XmlNode& element, const std::vector<size_t>& path) {
    std::vector<const XmlNode*> ancestors;
    const XmlNode* node = &element;
    for (size_t index : path) {
        ancestors.push_back(node);
        node = &node->children()[index];
    }
    return ancestors;
}

C14N::Inherited C14N::inherited(const std::vector<const XmlNode*>& ancestors) {
    Inherited inherited;
    // Going outermost first lets a nearer declaration overwrite an outer one: xmlns="urn:a" and
    // then xmlns="urn:b" leave "urn:b".
    for (const XmlNode* ancestor : ancestors)
        C14NWriter::addDeclarations<c14n_impl::SignerTree>(inherited.namespaces, *ancestor);
    // Here the walk is reversed and the first attribute of a name is kept, so the nearest xml:lang
    // wins over one further out.
    for (auto it = ancestors.crbegin(); it != ancestors.crend(); ++it)
        for (const XmlNode::Attribute& a : (*it)->attributes())
            if (a.prefix() == u"xml" &&
                std::none_of(inherited.xmlAttributes.cbegin(), inherited.xmlAttributes.cend(),
                             [&a](const auto& b) { return b.qualifiedName == a.qualifiedName; }))
                inherited.xmlAttributes.append(a);
    return inherited;
}

QByteArray C14N::canonicalText(const std::vector<const XmlNode*>& ancestors, const XmlNode& target) {
    // The element stands alone in the canonical text, so it declares what it inherits, and
    // the xml: attributes it does not set.
    Inherited fromAncestors = inherited(ancestors);
    C14NWriter::NamespaceScope& scope = fromAncestors.namespaces;
    // The target's own declarations go in last, since they override the inherited ones.
    C14NWriter::addDeclarations<c14n_impl::SignerTree>(scope, target);
    // The xml prefix is bound by definition, so a document that declares it must not have that
    // declaration written out.
    scope.remove(QStringLiteral("xml"));
    C14NWriter::Attributes xmlAttributes;
    for (const XmlNode::Attribute& a : fromAncestors.xmlAttributes)
        xmlAttributes.append({a.qualifiedName, a.value});
    // With an empty parent scope, the writer declares each namespace in scope on the target
    // itself, apart from an empty default.
    const C14NWriter::NamespaceScope nothingRendered;
    XmlUtf8Writer out;
    C14NWriter::writeElement<c14n_impl::SignerTree>(out, target, nothingRendered, scope, xmlAttributes);
    return out.take();
}

QByteArray C14N::canonalize(const XmlNode& element, const QString& name) {
    std::vector<size_t> path;
    if (!find(element, name, path))
        throw XmlSignatureException(notFoundMessage(name));
    const std::vector<const XmlNode*> ancestors = ancestorsAt(element, path);
    const XmlNode* target = &element;
    for (size_t index : path)
        target = &target->children()[index];
    return canonicalText(ancestors, *target);
}
