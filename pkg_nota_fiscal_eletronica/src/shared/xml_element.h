#pragma once

#include "pkg_nota_fiscal_eletronica/src/shared/xml_node_allocator.h"
#include "pkg_xml_signature/src/xml_node.h"

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QPair>
#include <QSharedData>
#include <QString>
#include <vector>

class XmlUtf8Writer;

// A small XML tree for the fiscal messages. It keeps exactly what the writer needs to
// reproduce a document byte for byte: element names, the default-namespace declarations
// where they were made, attributes in their order, text and character-data sections.
// Prefixes of read elements are dropped (the namespace is kept; an attribute keeps its
// prefix with the prefix's declaration), and white space between elements is not kept,
// because fiscal XML is always written compact. Documents nested deeper than 256 elements
// are refused.
class XmlElement {
public:
    enum class Kind { Element, Text, CData };
    using Nodes = std::vector<XmlElement, XmlNodeAllocator<XmlElement>>;

    XmlElement() = default;
    explicit XmlElement(QString name, QString namespaceUri = {});

    static XmlElement text(QString value);
    static XmlElement cdata(QString value);

    Kind kind() const { return kind_; }
    bool isElement() const { return kind_ == Kind::Element; }
    const QString& name() const { return name_; }

    // The default namespace this element declares; null when it inherits its parent's.
    const QString& namespaceUri() const;
    void setNamespaceUri(QString uri);

    // Null when the attribute is absent.
    QString attribute(const QString& name) const;
    // Replaces an existing attribute in place, else appends it; a null value writes nothing.
    void setAttribute(const QString& name, const QString& value);
    const QList<QPair<QString, QString>>& attributes() const { return attributes_; }

    // Every node below this one, text included.
    const Nodes& nodes() const { return nodes_; }
    XmlElement& appendChild(XmlElement child);
    // Room for that many nodes, for a group that knows how many it writes.
    void reserve(size_t nodes) { nodes_.reserve(nodes); }
    XmlElement& insertChild(qsizetype index, XmlElement child);
    // Appends <name>value</name> unless the value is null.
    void appendTextChild(const QString& name, const QString& value);
    void appendText(const QString& value);

    // Direct child elements only.
    QList<const XmlElement*> childElements() const;
    QList<const XmlElement*> childElements(const QString& name) const;
    const XmlElement* firstChild(const QString& name) const;
    const XmlElement* firstChildElement() const;
    // Text of the first direct child of that name; null when there is none.
    QString childText(const QString& name) const;

    // The concatenated text and character data directly inside this element.
    QString textContent() const;

    // Compact serialisation without an XML declaration. An element signed where it stands is
    // written as it was when it was signed (see XmlElementSigner).
    QByteArray toXml() const;
    // Characters XML cannot hold, which toXml leaves out of texts and attribute values.
    static bool leftOutOfText(char16_t c);
    // Reads a document; raises FormatException when it is not well-formed XML.
    static XmlElement fromXml(const QByteArray& xml);

    // This tree of a signer's one, as fromXml(node.toXml()) reads it.
    static XmlElement fromSignerTree(const XmlNode& node);

private:
    // Puts the texts of a tree in their signed form where they stand.
    friend class XmlElementSigner;

    struct Written : QSharedData {
        explicit Written(QByteArray text) : bytes(std::move(text)) {}
        QByteArray bytes;
    };

    // A text or character-data node.
    XmlElement(Kind kind, QString value);
    static void write(XmlUtf8Writer& out, const XmlElement& node);
    // The start tag of an element as toXml writes it, up to its closing '>' or "/>".
    static void writeOpenStartTag(XmlUtf8Writer& out, const XmlElement& element);
    // `parentScope` maps the prefixes in scope ("" the default one) to their URIs.
    static XmlElement fromSignerElement(const XmlNode& node, const QHash<QString, QString>& parentScope,
                                        const QString& parentUri);

    Kind kind_ = Kind::Element;
    QString name_;
    // A text's characters, an element's default namespace: one field keeps a node small enough
    // for the allocator's fast bins, and a document holds one node list per field.
    QString value_;
    QList<QPair<QString, QString>> attributes_;
    Nodes nodes_;
    // The bytes the element was signed in, which toXml writes in its place; none when it was
    // not signed where it stands. Changing the element through its own setters drops them;
    // what stands below a signed element is not to be changed. Held by a pointer, so a node
    // stays small.
    QExplicitlySharedDataPointer<Written> written_;
};
