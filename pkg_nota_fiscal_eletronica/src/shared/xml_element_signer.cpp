#include "pkg_nota_fiscal_eletronica/src/shared/xml_element_signer.h"

#include "pkg_xml_signature/src/c14n.h"
#include "pkg_xml_signature/src/xml_signature_exception.h"
#include "pkg_xml_signature/src/xml_utf8_writer.h"

#include <QMap>
#include <algorithm>

namespace xml_element_signer_impl {

// Prefix ("" for the default namespace) to namespace URI, as in scope at some element.
using NamespaceScope = QMap<QString, QString>;

QStringView prefixOf(QStringView qualifiedName) {
    const qsizetype colon = qualifiedName.indexOf(u':');
    return colon < 0 ? QStringView() : qualifiedName.left(colon);
}

QStringView localNameOf(QStringView qualifiedName) {
    const qsizetype colon = qualifiedName.indexOf(u':');
    return colon < 0 ? qualifiedName : qualifiedName.mid(colon + 1);
}

bool isDeclaration(const QString& attributeName) {
    return attributeName == u"xmlns" || attributeName.startsWith(u"xmlns:");
}

bool declaresNamespaces(const XmlElement& element) {
    return !element.namespaceUri().isNull() ||
           std::any_of(element.attributes().cbegin(), element.attributes().cend(),
                       [](const auto& a) { return isDeclaration(a.first); });
}

// The tree writes its own namespace as the first attribute, "xmlns", before the others.
void addDeclarations(NamespaceScope& scope, const XmlElement& element) {
    if (!element.namespaceUri().isNull())
        scope.insert(QString(), element.namespaceUri());
    for (const auto& [name, value] : element.attributes())
        if (isDeclaration(name))
            scope.insert(name == u"xmlns" ? QString() : localNameOf(name).toString(), value);
}

struct Attribute {
    QStringView name;
    QStringView value;
    QString uri;
};

QString namespaceOf(QStringView attributeName, const NamespaceScope& scope) {
    const QStringView prefix = prefixOf(attributeName);
    if (prefix.isEmpty())
        return QString(); // unprefixed attributes are in no namespace
    if (prefix == u"xml")
        return QStringLiteral("http://www.w3.org/XML/1998/namespace");
    return scope.value(prefix.toString());
}

// The canonical escaping of what a reader finds in the written text, which never holds the
// characters the tree's writer leaves out.
XmlUtf8Writer::Escapes asWritten(XmlUtf8Writer::Escapes escapes) {
    for (char16_t c = 0; c < 128; ++c)
        if (XmlElement::leftOutOfText(c)) {
            escapes.asItself[c] = false;
            escapes.replacement[c].clear();
        }
    escapes.dropsNonCharacters = true;
    return escapes;
}

const XmlUtf8Writer::Escapes& textEscapes() {
    static const XmlUtf8Writer::Escapes escapes = asWritten(XmlUtf8Writer::canonicalText());
    return escapes;
}

const XmlUtf8Writer::Escapes& attributeEscapes() {
    static const XmlUtf8Writer::Escapes escapes = asWritten(XmlUtf8Writer::canonicalAttribute());
    return escapes;
}

void writeAttribute(XmlUtf8Writer& out, QStringView name, QStringView value) {
    out.append(' ');
    out.append(name);
    out.append(u"=\"");
    out.appendEscaped(value, attributeEscapes());
    out.append('"');
}

// `rendered` holds what the canonical parent put in scope; declarations that repeat it are
// superfluous and left out, as is an empty default namespace that undeclares nothing.
// `scope` is what is in scope at `source` itself.
void writeElement(XmlUtf8Writer& out, const XmlElement& source, const NamespaceScope& rendered, const NamespaceScope& scope,
                  const QList<QPair<QString, QString>>& extraAttributes) {
    out.append('<');
    out.append(source.name());
    if (&scope != &rendered) {
        // QMap orders prefixes by code unit, the default namespace ("") first.
        for (auto it = scope.cbegin(); it != scope.cend(); ++it)
            // Null and empty compare equal, so an absent default namespace matches xmlns="".
            if (it.value() != rendered.value(it.key()))
                writeAttribute(out, it.key().isEmpty() ? QStringLiteral("xmlns") : QStringLiteral("xmlns:") + it.key(),
                               it.value());
    }
    const QList<QPair<QString, QString>>& own = source.attributes();
    if (own.size() == 1 && extraAttributes.isEmpty() && !isDeclaration(own.front().first)) {
        writeAttribute(out, own.front().first, own.front().second);
    } else if (!own.isEmpty() || !extraAttributes.isEmpty()) {
        std::vector<Attribute> attributes;
        for (const auto& [name, value] : own)
            if (!isDeclaration(name))
                attributes.push_back({name, value, namespaceOf(name, scope)});
        for (const auto& [name, value] : extraAttributes)
            if (source.attribute(name).isNull())
                attributes.push_back({name, value, namespaceOf(name, scope)});
        std::stable_sort(attributes.begin(), attributes.end(), [](const Attribute& a, const Attribute& b) {
            if (a.uri != b.uri)
                return a.uri < b.uri;
            return localNameOf(a.name) < localNameOf(b.name);
        });
        for (const Attribute& a : attributes)
            writeAttribute(out, a.name, a.value);
    }
    out.append('>');

    for (const XmlElement& child : source.nodes()) {
        if (child.kind() == XmlElement::Kind::Text) {
            out.appendEscaped(child.textContent(), textEscapes());
        } else if (child.kind() == XmlElement::Kind::CData) {
            // A section is written as it is, so its line ends reach a reader as line feeds.
            QString text = child.textContent();
            if (text.contains(u'\r'))
                text.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(u'\r', u'\n');
            out.appendEscaped(text, textEscapes());
        } else if (declaresNamespaces(child)) {
            NamespaceScope childScope = scope;
            addDeclarations(childScope, child);
            writeElement(out, child, scope, childScope, {});
        } else {
            writeElement(out, child, scope, scope, {});
        }
    }
    out.append(u"</");
    out.append(source.name());
    out.append('>');
}

QString firstId(const XmlElement& element) {
    for (const auto& [name, value] : element.attributes())
        if (!isDeclaration(name) && localNameOf(name) == u"Id")
            return value;
    return {};
}

// What the canonicaliser reads of ancestors: their namespace declarations and xml: attributes.
std::vector<XmlNode> ancestorAttributes(const std::vector<const XmlElement*>& ancestors) {
    std::vector<XmlNode> nodes;
    nodes.reserve(ancestors.size());
    for (const XmlElement* element : ancestors) {
        XmlNode& node = nodes.emplace_back(element->name());
        if (!element->namespaceUri().isNull())
            node.attributes().append({QStringLiteral("xmlns"), element->namespaceUri()});
        for (const auto& [name, value] : element->attributes())
            if (isDeclaration(name) || prefixOf(name) == u"xml")
                node.attributes().append({name, value});
    }
    return nodes;
}

} // namespace xml_element_signer_impl

bool XmlElementSigner::findPath(XmlElement& element, const QString& name, std::vector<XmlElement*>& path) {
    for (XmlElement& child : element.nodes_) {
        if (!child.isElement())
            continue;
        path.push_back(&child);
        if (child.name() == name || findPath(child, name, path))
            return true;
        path.pop_back();
    }
    return false;
}

void XmlElementSigner::normaliseTexts(XmlElement& element) {
    std::vector<XmlElement>& nodes = element.nodes_;
    size_t kept = 0;
    for (size_t i = 0; i < nodes.size(); ++i) {
        XmlElement& node = nodes[i];
        if (node.kind_ == XmlElement::Kind::Text && kept > 0 && nodes[kept - 1].kind_ == XmlElement::Kind::Text) {
            nodes[kept - 1].value_ += node.value_;
            continue;
        }
        if (kept != i)
            nodes[kept] = std::move(node);
        ++kept;
    }
    nodes.resize(kept);
    kept = 0;
    for (size_t i = 0; i < nodes.size(); ++i) {
        XmlElement& node = nodes[i];
        if (node.kind_ == XmlElement::Kind::Text) {
            node.value_ = SignatureHelper::normalisedText(node.value_);
            if (node.value_.isEmpty())
                continue;
        } else if (node.kind_ == XmlElement::Kind::Element) {
            normaliseTexts(node);
        }
        if (kept != i)
            nodes[kept] = std::move(node);
        ++kept;
    }
    nodes.resize(kept);
}

QByteArray XmlElementSigner::canonicalText(const std::vector<const XmlElement*>& ancestors, const XmlElement& target) {
    namespace impl = xml_element_signer_impl;
    // The element stands alone in the canonical text, so it declares what it inherits, and
    // the xml: attributes it does not set.
    const std::vector<XmlNode> shallow = impl::ancestorAttributes(ancestors);
    std::vector<const XmlNode*> chain;
    for (const XmlNode& node : shallow)
        chain.push_back(&node);
    C14N::Inherited fromAncestors = C14N::inherited(chain);
    impl::NamespaceScope& scope = fromAncestors.namespaces;
    QList<QPair<QString, QString>> xmlAttributes;
    for (const XmlNode::Attribute& a : fromAncestors.xmlAttributes)
        xmlAttributes.append({a.qualifiedName, a.value});
    impl::addDeclarations(scope, target);
    scope.remove(QStringLiteral("xml"));
    const impl::NamespaceScope nothingRendered;
    XmlUtf8Writer out;
    impl::writeElement(out, target, nothingRendered, scope, xmlAttributes);
    return out.take();
}

void XmlElementSigner::sign(XmlElement& document, const SignatureHelper& helper) {
    namespace impl = xml_element_signer_impl;
    normaliseTexts(document);

    // The path from the document down to the signed element, both included.
    std::vector<XmlElement*> path{&document};
    if (document.name() != helper.tagName() && !findPath(document, helper.tagName(), path))
        throw XmlSignatureException(C14N::notFoundMessage(helper.tagName()));
    const XmlElement& target = *path.back();
    const std::vector<const XmlElement*> ancestors(path.begin(), path.end() - 1);
    const QByteArray canonicalTarget = canonicalText(ancestors, target);

    if (path.size() > 1)
        path.pop_back();
    const std::vector<XmlNode> holder = impl::ancestorAttributes(std::vector<const XmlElement*>(path.begin(), path.end()));
    std::vector<const XmlNode*> holderChain;
    for (const XmlNode& node : holder)
        holderChain.push_back(&node);
    const XmlNode signature = helper.signature(canonicalTarget, impl::firstId(target), std::move(holderChain));
    path.back()->appendChild(XmlElement::fromSignerTree(signature));
}
