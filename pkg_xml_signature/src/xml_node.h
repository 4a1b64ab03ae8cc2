#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <vector>

// The XML tree the signer works on. Unlike the fiscal model's tree it keeps everything that
// canonical XML depends on: qualified names with their prefixes, namespace declarations as
// the attributes they are written as, attribute order, and whether an element without
// children is to be written with a start and an end tag. Comments are not kept: signatures
// here are made without them.
class XmlNode {
public:
    enum class Kind { Element, Text, CData };

    struct Attribute {
        QString qualifiedName;
        QString value;

        QString prefix() const;
        QString localName() const;
        // A namespace declaration: "xmlns" or "xmlns:p".
        bool isNamespaceDeclaration() const;
    };

    XmlNode() = default;
    explicit XmlNode(QString qualifiedName);
    static XmlNode text(QString value);
    static XmlNode cdata(QString value);

    Kind kind() const { return kind_; }
    bool isElement() const { return kind_ == Kind::Element; }

    const QString& qualifiedName() const { return name_; }
    QString prefix() const;
    QString localName() const;

    // Text and character data of a text node.
    const QString& value() const { return value_; }
    void setValue(QString value) { value_ = std::move(value); }

    QList<Attribute>& attributes() { return attributes_; }
    const QList<Attribute>& attributes() const { return attributes_; }
    // Null when absent.
    QString attribute(const QString& qualifiedName) const;
    void setAttribute(const QString& qualifiedName, const QString& value);

    std::vector<XmlNode>& children() { return children_; }
    const std::vector<XmlNode>& children() const { return children_; }
    XmlNode& appendChild(XmlNode child);
    // Room for that many children.
    void reserve(size_t children) { children_.reserve(children); }
    XmlNode& appendTextElement(const QString& qualifiedName, const QString& value);

    // Written as <a></a> rather than <a/> when it has no children.
    bool expandEmpty() const { return expandEmpty_; }
    void setExpandEmpty(bool expand) { expandEmpty_ = expand; }

    // Compact form, no XML declaration, with the escaping of canonical XML (so the canonical
    // copy of a tree is written as its canonical form).
    QByteArray toXml() const;
    void writeTo(QString& out) const;
    // The escaping of canonical XML, appended to `out`.
    static void writeEscapedText(QString& out, QStringView text);
    static void writeEscapedAttribute(QString& out, QStringView value);

    // Reads a document's root element. Raises FormatException for XML that is not
    // well-formed. Documents are read as written: no text is trimmed here.
    static XmlNode fromXml(const QByteArray& xml);

private:
    // A text or character-data node.
    XmlNode(Kind kind, QString value);

    Kind kind_ = Kind::Element;
    QString name_;
    QString value_;
    QList<Attribute> attributes_;
    std::vector<XmlNode> children_;
    bool expandEmpty_ = false;
};
