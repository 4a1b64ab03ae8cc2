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

bool declaresNamespaces(const XmlNode& element) {
    return std::any_of(element.attributes().cbegin(), element.attributes().cend(),
                       [](const XmlNode::Attribute& a) { return a.isNamespaceDeclaration(); });
}

void writeAttribute(QString& out, const XmlNode::Attribute& a) {
    out += u' ';
    out += a.qualifiedName;
    out += u"=\"";
    XmlNode::writeEscapedAttribute(out, a.value);
    out += u'"';
}

// `rendered` holds what the canonical parent put in scope; declarations that repeat it are
// superfluous and left out, as is an empty default namespace that undeclares nothing.
// `scope` is what is in scope at `source` itself.
void writeElement(QString& out, const XmlNode& source, const NamespaceScope& rendered, const NamespaceScope& scope,
                  const QList<XmlNode::Attribute>& extraAttributes) {
    out += u'<';
    out += source.qualifiedName();
    if (&scope != &rendered) {
        // QMap orders prefixes by code unit, the default namespace ("") first.
        for (auto it = scope.cbegin(); it != scope.cend(); ++it) {
            // Null and empty compare equal, so an absent default namespace matches xmlns="".
            if (it.value() != rendered.value(it.key()))
                writeAttribute(out, declaration(it.key(), it.value()));
        }
    }
    QList<XmlNode::Attribute> attributes;
    for (const XmlNode::Attribute& a : source.attributes())
        if (!a.isNamespaceDeclaration())
            attributes.append(a);
    for (const XmlNode::Attribute& extra : extraAttributes)
        if (source.attribute(extra.qualifiedName).isNull())
            attributes.append(extra);
    if (attributes.size() > 1)
        sortAttributes(attributes, scope);
    for (const XmlNode::Attribute& a : attributes)
        writeAttribute(out, a);
    out += u'>';

    for (const XmlNode& child : source.children()) {
        if (!child.isElement()) {
            XmlNode::writeEscapedText(out, child.value());
        } else if (declaresNamespaces(child)) {
            NamespaceScope childScope = scope;
            addDeclarations(childScope, child);
            writeElement(out, child, scope, childScope, {});
        } else {
            writeElement(out, child, scope, scope, {});
        }
    }
    out += u"</";
    out += source.qualifiedName();
    out += u'>';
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

C14N::Inherited C14N::inherited(const std::vector<const XmlNode*>& ancestors) {
    Inherited inherited;
    for (const XmlNode* ancestor : ancestors)
        c14n_impl::addDeclarations(inherited.namespaces, *ancestor);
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
    c14n_impl::NamespaceScope& scope = fromAncestors.namespaces;
    c14n_impl::addDeclarations(scope, target);
    scope.remove(QStringLiteral("xml"));
    const c14n_impl::NamespaceScope nothingRendered;
    QString out;
    c14n_impl::writeElement(out, target, nothingRendered, scope, fromAncestors.xmlAttributes);
    return out.toUtf8();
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
