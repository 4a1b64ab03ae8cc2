#pragma once

#include "pkg_xml_signature/src/xml_utf8_writer.h"

#include <QList>
#include <QMap>
#include <QPair>
#include <QVarLengthArray>
#include <QString>
#include <algorithm>
#include <vector>

// Canonical XML 1.0 (without comments) of an element and what it holds, written straight as
// UTF-8, for either XML tree: the signer's, and the fiscal model's that keeps a tag otherwise.
// `Tree` tells how its nodes read:
//   Tree::name(node)                 the element's qualified name;
//   Tree::forEachAttribute(node, f)  f(qualifiedName, value) for each attribute as the tree
//                                    writes them, namespace declarations included, in order;
//   Tree::children(node)             its nodes, each either an element or a text;
//   Tree::isElement(node);
//   Tree::hasAttributes(node)        whether forEachAttribute would call f at all;
//   Tree::writeText(out, node)       a text or character-data node, escaped;
//   Tree::attributeEscapes()         the escaping of attribute values.
// Declarations that repeat what the canonical parent put in scope are left out, as is an empty
// default namespace that undeclares nothing; attributes are put in canonical order (by
// namespace, then local name) and empty elements get an end tag.
namespace C14NWriter {

// Prefix ("" for the default namespace) to namespace URI, as in scope at some element.
using NamespaceScope = QMap<QString, QString>;
using Attributes = QList<QPair<QString, QString>>;

inline QStringView prefixOf(QStringView qualifiedName) {
    const qsizetype colon = qualifiedName.indexOf(u':');
    return colon < 0 ? QStringView() : qualifiedName.left(colon);
}

inline QStringView localNameOf(QStringView qualifiedName) {
    const qsizetype colon = qualifiedName.indexOf(u':');
    return colon < 0 ? qualifiedName : qualifiedName.mid(colon + 1);
}

// "xmlns" or "xmlns:p".
inline bool isDeclaration(QStringView attributeName) {
    return attributeName == u"xmlns" || attributeName.startsWith(u"xmlns:");
}

inline QString namespaceOf(QStringView attributeName, const NamespaceScope& scope) {
    const QStringView prefix = prefixOf(attributeName);
    if (prefix.isEmpty())
        return QString(); // unprefixed attributes are in no namespace
    if (prefix == u"xml")
        return QStringLiteral("http://www.w3.org/XML/1998/namespace");
    return scope.value(prefix.toString());
}

template <typename Tree, typename Node>
void addDeclarations(NamespaceScope& scope, const Node& element) {
    Tree::forEachAttribute(element, [&scope](QStringView name, QStringView value) {
        if (isDeclaration(name))
            scope.insert(name == u"xmlns" ? QString() : localNameOf(name).toString(), value.toString());
    });
}

template <typename Tree, typename Node>
bool declaresNamespaces(const Node& element) {
    bool declares = false;
    Tree::forEachAttribute(element, [&declares](QStringView name, QStringView) {
        declares = declares || isDeclaration(name);
    });
    return declares;
}

template <typename Tree>
void writeAttribute(XmlUtf8Writer& out, QStringView name, QStringView value) {
    out.append(' ');
    out.append(name);
    out.append(u"=\"");
    out.appendEscaped(value, Tree::attributeEscapes());
    out.append('"');
}

// The start tag of `source`: `rendered` holds what the canonical parent put in scope; `scope`
// is what is in scope at `source` itself; `extra` are attributes it inherits (the xml: ones of
// a lone element).
template <typename Tree, typename Node>
void writeStartTag(XmlUtf8Writer& out, const Node& source, const NamespaceScope& rendered,
                   const NamespaceScope& scope, const Attributes& extra = {}) {
    out.append('<');
    out.append(Tree::name(source));
    if (&scope != &rendered) {
        // QMap orders prefixes by code unit, the default namespace ("") first.
        for (auto it = scope.cbegin(); it != scope.cend(); ++it)
            // Null and empty compare equal, so an absent default namespace matches xmlns="".
            if (it.value() != rendered.value(it.key()))
                writeAttribute<Tree>(out, it.key().isEmpty() ? QStringLiteral("xmlns") : QStringLiteral("xmlns:") + it.key(),
                                     it.value());
    }
    struct Attribute {
        QStringView name;
        QStringView value;
        QString uri;
    };
    QVarLengthArray<Attribute, 4> attributes;
    Tree::forEachAttribute(source, [&](QStringView name, QStringView value) {
        if (!isDeclaration(name))
            attributes.push_back({name, value, QString()});
    });
    for (const auto& [name, value] : extra)
        if (std::none_of(attributes.cbegin(), attributes.cend(), [&nome = name](const Attribute& a) { return a.name == nome; }))
            attributes.push_back({name, value, QString()});
    if (attributes.size() > 1) {
        for (Attribute& a : attributes)
            a.uri = namespaceOf(a.name, scope);
        std::stable_sort(attributes.begin(), attributes.end(), [](const Attribute& a, const Attribute& b) {
            if (a.uri != b.uri)
                return a.uri < b.uri;
            return localNameOf(a.name) < localNameOf(b.name);
        });
    }
    for (const Attribute& a : attributes)
        writeAttribute<Tree>(out, a.name, a.value);
    out.append('>');
}

// The element and all it holds; its arguments are those of its start tag.
template <typename Tree, typename Node>
void writeElement(XmlUtf8Writer& out, const Node& source, const NamespaceScope& rendered,
                  const NamespaceScope& scope, const Attributes& extra = {});

// What follows the start tag of `source`, in whose start tag `scope` is in scope: its content
// and its end tag. It reads the same whatever its start tag rendered, so a writer may give the
// element another start tag (one that relies on its ancestors' declarations) before it.
template <typename Tree, typename Node>
void writeContentAndEndTag(XmlUtf8Writer& out, const Node& source, const NamespaceScope& scope) {
    for (const Node& child : Tree::children(source)) {
        if (!Tree::isElement(child)) {
            Tree::writeText(out, child);
        } else if (!Tree::hasAttributes(child)) {
            // Most elements of a document: nothing to declare, sort or escape in the start tag.
            out.append('<');
            out.append(Tree::name(child));
            out.append('>');
            writeContentAndEndTag<Tree>(out, child, scope);
        } else if (declaresNamespaces<Tree>(child)) {
            NamespaceScope childScope = scope;
            addDeclarations<Tree>(childScope, child);
            writeElement<Tree>(out, child, scope, childScope);
        } else {
            writeElement<Tree>(out, child, scope, scope);
        }
    }
    out.append(u"</");
    out.append(Tree::name(source));
    out.append('>');
}

template <typename Tree, typename Node>
void writeElement(XmlUtf8Writer& out, const Node& source, const NamespaceScope& rendered,
                  const NamespaceScope& scope, const Attributes& extra) {
    writeStartTag<Tree>(out, source, rendered, scope, extra);
    writeContentAndEndTag<Tree>(out, source, scope);
}

} // namespace C14NWriter
