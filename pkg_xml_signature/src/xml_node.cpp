#include "pkg_xml_signature/src/xml_node.h"

#include "pkg_xml_signature/src/xml_tree_reader.h"


namespace xml_node_impl {

QString prefixOf(const QString& qualifiedName) {
    const qsizetype colon = qualifiedName.indexOf(u':');
    return colon < 0 ? QString() : qualifiedName.left(colon);
}

QString localNameOf(const QString& qualifiedName) {
    const qsizetype colon = qualifiedName.indexOf(u':');
    return colon < 0 ? qualifiedName : qualifiedName.mid(colon + 1);
}

// Canonical XML escapes '>' in text and '"', tab and line feed in attribute values; both
// escape '&', '<' and carriage return.
QStringView replacement(char16_t c, bool inAttribute) {
    switch (c) {
    case u'&': return u"&amp;";
    case u'<': return u"&lt;";
    case u'\r': return u"&#xD;";
    case u'>': return inAttribute ? QStringView() : u"&gt;";
    case u'"': return inAttribute ? u"&quot;" : QStringView();
    case u'\t': return inAttribute ? u"&#x9;" : QStringView();
    case u'\n': return inAttribute ? u"&#xA;" : QStringView();
    default: return {};
    }
}

// Runs without a character to escape are appended whole: documents are mostly plain text.
void writeEscaped(QString& out, QStringView text, bool inAttribute) {
    qsizetype from = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QStringView escaped = replacement(text[i].unicode(), inAttribute);
        if (escaped.isNull())
            continue;
        out.append(text.mid(from, i - from));
        out.append(escaped);
        from = i + 1;
    }
    out.append(text.mid(from));
}

} // namespace xml_node_impl

void XmlNode::writeEscapedText(QString& out, QStringView text) {
    xml_node_impl::writeEscaped(out, text, false);
}

void XmlNode::writeEscapedAttribute(QString& out, QStringView value) {
    xml_node_impl::writeEscaped(out, value, true);
}

QString XmlNode::Attribute::prefix() const { return xml_node_impl::prefixOf(qualifiedName); }

QString XmlNode::Attribute::localName() const { return xml_node_impl::localNameOf(qualifiedName); }

bool XmlNode::Attribute::isNamespaceDeclaration() const {
    return qualifiedName == u"xmlns" || qualifiedName.startsWith(u"xmlns:");
}

XmlNode::XmlNode(QString qualifiedName) : name_(std::move(qualifiedName)) {}

XmlNode::XmlNode(Kind kind, QString value) : kind_(kind), value_(std::move(value)) {}

XmlNode XmlNode::text(QString value) { return XmlNode(Kind::Text, std::move(value)); }

XmlNode XmlNode::cdata(QString value) { return XmlNode(Kind::CData, std::move(value)); }

QString XmlNode::prefix() const { return xml_node_impl::prefixOf(name_); }

QString XmlNode::localName() const { return xml_node_impl::localNameOf(name_); }

QString XmlNode::attribute(const QString& qualifiedName) const {
    for (const Attribute& a : attributes_)
        if (a.qualifiedName == qualifiedName)
            return a.value;
    return {};
}

void XmlNode::setAttribute(const QString& qualifiedName, const QString& value) {
    for (Attribute& a : attributes_) {
        if (a.qualifiedName == qualifiedName) {
            a.value = value;
            return;
        }
    }
    attributes_.append({qualifiedName, value});
}

XmlNode& XmlNode::appendChild(XmlNode child) {
    children_.push_back(std::move(child));
    return children_.back();
}

XmlNode& XmlNode::appendTextElement(const QString& qualifiedName, const QString& value) {
    XmlNode& element = appendChild(XmlNode(qualifiedName));
    if (!value.isEmpty())
        element.appendChild(text(value));
    return element;
}

void XmlNode::writeTo(QString& out) const {
    switch (kind_) {
    case Kind::Text:
        writeEscapedText(out, value_);
        return;
    case Kind::CData:
        // Canonical XML has no character-data sections: their content is written as text.
        writeEscapedText(out, value_);
        return;
    case Kind::Element:
        break;
    }
    out += u'<';
    out += name_;
    for (const Attribute& a : attributes_) {
        out += u' ';
        out += a.qualifiedName;
        out += u"=\"";
        writeEscapedAttribute(out, a.value);
        out += u'"';
    }
    if (children_.empty() && !expandEmpty_) {
        out += u"/>";
        return;
    }
    out += u'>';
    for (const XmlNode& child : children_)
        child.writeTo(out);
    out += u"</";
    out += name_;
    out += u'>';
}

QByteArray XmlNode::toXml() const {
    QString out;
    writeTo(out);
    return out.toUtf8();
}

XmlNode XmlNode::fromXml(const QByteArray& xml) {
    // Prefixes and declarations are kept as written, so namespaces are resolved by the
    // canonicaliser rather than by the reader.
    return readXmlTree<XmlNode>(
        xml, XmlNamespaces::AsWritten,
        [](const XmlStartTag& tag) {
            XmlNode element(tag.name);
            element.attributes_.reserve(qsizetype(tag.attributes.size()));
            for (const XmlStartTag::Attribute& a : tag.attributes)
                element.attributes_.append({a.qualifiedName, a.value});
            return element;
        },
        [](XmlNode&) {});
}
