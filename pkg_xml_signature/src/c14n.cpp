#include "pkg_xml_signature/src/c14n.h"

#include "pkg_xml_signature/src/xml_signature_exception.h"

#include <QMap>
#include <algorithm>

namespace c14n_impl {

const QString kXmlNamespace = QStringLiteral("http://www.w3.org/XML/1998/namespace");

// Prefix ("" for the default namespace) to namespace URI, as in scope at some element.
using NamespaceScope = QMap<QString, QString>;

QString declaredPrefix(const XmlNode::Attribute& declaration) {
    return declaration.qualifiedName == u"xmlns" ? QString() : declaration.localName();
}

void addDeclarations(NamespaceScope& scope, const XmlNode& element) {
    for (const XmlNode::Attribute& a : element.attributes())
        if (a.isNamespaceDeclaration())
            scope.insert(declaredPrefix(a), a.value);
}

QString namespaceOf(const XmlNode::Attribute& attribute, const NamespaceScope& scope) {
    const QString prefix = attribute.prefix();
    if (prefix.isEmpty())
        return QString(); // unprefixed attributes are in no namespace
    if (prefix == u"xml")
        return kXmlNamespace;
    return scope.value(prefix);
}

void sortAttributes(QList<XmlNode::Attribute>& attributes, const NamespaceScope& scope) {
    std::stable_sort(attributes.begin(), attributes.end(),
                     [&scope](const XmlNode::Attribute& a, const XmlNode::Attribute& b) {
                         const QString uriA = namespaceOf(a, scope);
                         const QString uriB = namespaceOf(b, scope);
                         if (uriA != uriB)
                             return uriA < uriB;
                         return a.localName() < b.localName();
                     });
}

XmlNode::Attribute declaration(const QString& prefix, const QString& uri) {
    return {prefix.isEmpty() ? QStringLiteral("xmlns") : QStringLiteral("xmlns:") + prefix, uri};
}

// `rendered` holds what the canonical parent put in scope; declarations that repeat it are
// superfluous and left out, as is an empty default namespace that undeclares nothing.
XmlNode canonicalElement(const XmlNode& source, const NamespaceScope& rendered,
                         QList<XmlNode::Attribute> extraAttributes) {
    NamespaceScope scope = rendered;
    addDeclarations(scope, source);

    XmlNode copy(source.qualifiedName());
    copy.setExpandEmpty(true);
    QList<XmlNode::Attribute> declarations;
    for (auto it = scope.cbegin(); it != scope.cend(); ++it) {
        // Null and empty compare equal, so an absent default namespace matches xmlns="".
        if (it.value() != rendered.value(it.key()))
            declarations.append(declaration(it.key(), it.value()));
    }
    // QMap orders prefixes by code unit, the default namespace ("") first.
    QList<XmlNode::Attribute> attributes;
    for (const XmlNode::Attribute& a : source.attributes())
        if (!a.isNamespaceDeclaration())
            attributes.append(a);
    for (const XmlNode::Attribute& extra : extraAttributes)
        if (source.attribute(extra.qualifiedName).isNull())
            attributes.append(extra);
    sortAttributes(attributes, scope);
    copy.attributes() = declarations + attributes;

    for (const XmlNode& child : source.children()) {
        if (child.isElement())
            copy.appendChild(canonicalElement(child, scope, {}));
        else
            copy.appendChild(XmlNode::text(child.value()));
    }
    return copy;
}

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

std::vector<const XmlNode*> C14N::ancestorsAt(const XmlNode& element, const std::vector<size_t>& path) {
    std::vector<const XmlNode*> ancestors;
    const XmlNode* node = &element;
    for (size_t index : path) {
        ancestors.push_back(node);
        node = &node->children()[index];
    }
    return ancestors;
}

XmlNode C14N::canonicalCopy(const std::vector<const XmlNode*>& ancestors, const XmlNode& target) {
    // The element stands alone in the canonical text, so it declares what it inherits: every
    // namespace in scope, and the xml: attributes (nearest ancestor first) it does not set.
    c14n_impl::NamespaceScope inherited;
    QList<XmlNode::Attribute> xmlAttributes;
    for (const XmlNode* ancestor : ancestors)
        c14n_impl::addDeclarations(inherited, *ancestor);
    for (auto it = ancestors.crbegin(); it != ancestors.crend(); ++it)
        for (const XmlNode::Attribute& a : (*it)->attributes())
            if (a.prefix() == u"xml" && std::none_of(xmlAttributes.cbegin(), xmlAttributes.cend(),
                                                     [&a](const auto& b) { return b.qualifiedName == a.qualifiedName; }))
                xmlAttributes.append(a);
    c14n_impl::NamespaceScope nothingRendered;
    c14n_impl::NamespaceScope scope = inherited;
    c14n_impl::addDeclarations(scope, target);
    // Declarations the element makes itself go through the same rendering as inherited ones.
    XmlNode withInherited = target;
    auto& attributes = withInherited.attributes();
    attributes.erase(std::remove_if(attributes.begin(), attributes.end(),
                                    [](const XmlNode::Attribute& a) { return a.isNamespaceDeclaration(); }),
                     attributes.end());
    for (auto it = scope.cbegin(); it != scope.cend(); ++it)
        if (it.key() != u"xml")
            attributes.prepend(c14n_impl::declaration(it.key(), it.value()));
    return c14n_impl::canonicalElement(withInherited, nothingRendered, xmlAttributes);
}

XmlNode C14N::canonalize(const XmlNode& element, const QString& name) {
    std::vector<size_t> path;
    if (!find(element, name, path))
        throw XmlSignatureException(notFoundMessage(name));
    const std::vector<const XmlNode*> ancestors = ancestorsAt(element, path);
    const XmlNode* target = &element;
    for (size_t index : path)
        target = &target->children()[index];
    return canonicalCopy(ancestors, *target);
}
