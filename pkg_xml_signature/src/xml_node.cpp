#include "pkg_xml_signature/src/xml_node.h"

#include "pkg_utils/exceptions/app_exception.h"

#include <QXmlStreamReader>
#include <optional>

namespace xml_node_impl {

QString prefixOf(const QString& qualifiedName) {
    const qsizetype colon = qualifiedName.indexOf(u':');
    return colon < 0 ? QString() : qualifiedName.left(colon);
}

QString localNameOf(const QString& qualifiedName) {
    const qsizetype colon = qualifiedName.indexOf(u':');
    return colon < 0 ? qualifiedName : qualifiedName.mid(colon + 1);
}

void escapeText(QString& out, const QString& text) {
    for (QChar c : text) {
        switch (c.unicode()) {
        case u'&': out += u"&amp;"; break;
        case u'<': out += u"&lt;"; break;
        case u'>': out += u"&gt;"; break;
        case u'\r': out += u"&#xD;"; break;
        default: out += c;
        }
    }
}

void escapeAttribute(QString& out, const QString& value) {
    for (QChar c : value) {
        switch (c.unicode()) {
        case u'&': out += u"&amp;"; break;
        case u'<': out += u"&lt;"; break;
        case u'"': out += u"&quot;"; break;
        case u'\t': out += u"&#x9;"; break;
        case u'\n': out += u"&#xA;"; break;
        case u'\r': out += u"&#xD;"; break;
        default: out += c;
        }
    }
}

} // namespace xml_node_impl

QString XmlNode::Attribute::prefix() const { return xml_node_impl::prefixOf(qualifiedName); }

QString XmlNode::Attribute::localName() const { return xml_node_impl::localNameOf(qualifiedName); }

bool XmlNode::Attribute::isNamespaceDeclaration() const {
    return qualifiedName == u"xmlns" || qualifiedName.startsWith(u"xmlns:");
}

XmlNode::XmlNode(QString qualifiedName) : name_(std::move(qualifiedName)) {}

XmlNode XmlNode::text(QString value) {
    XmlNode node;
    node.kind_ = Kind::Text;
    node.value_ = std::move(value);
    return node;
}

XmlNode XmlNode::cdata(QString value) {
    XmlNode node;
    node.kind_ = Kind::CData;
    node.value_ = std::move(value);
    return node;
}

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
        xml_node_impl::escapeText(out, value_);
        return;
    case Kind::CData:
        // Canonical XML has no character-data sections: their content is written as text.
        xml_node_impl::escapeText(out, value_);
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
        xml_node_impl::escapeAttribute(out, a.value);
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
    QXmlStreamReader reader(xml);
    // Prefixes and declarations are kept as written, so namespaces are resolved by the
    // canonicaliser rather than by the reader.
    reader.setNamespaceProcessing(false);
    std::vector<XmlNode> open;
    std::optional<XmlNode> root;
    while (!reader.atEnd()) {
        switch (reader.readNext()) {
        case QXmlStreamReader::StartElement: {
            XmlNode element(reader.qualifiedName().toString());
            for (const QXmlStreamAttribute& a : reader.attributes())
                element.attributes_.append({a.qualifiedName().toString(), a.value().toString()});
            open.push_back(std::move(element));
            break;
        }
        case QXmlStreamReader::EndElement: {
            XmlNode done = std::move(open.back());
            open.pop_back();
            if (open.empty())
                root = std::move(done);
            else
                open.back().children_.push_back(std::move(done));
            break;
        }
        case QXmlStreamReader::Characters: {
            if (open.empty())
                break;
            auto& nodes = open.back().children_;
            const QString value = reader.text().toString();
            if (reader.isCDATA())
                nodes.push_back(cdata(value));
            else if (!nodes.empty() && nodes.back().kind_ == Kind::Text)
                nodes.back().value_ += value; // character references split a text
            else
                nodes.push_back(text(value));
            break;
        }
        default:
            break;
        }
    }
    if (reader.hasError() || !root)
        throw FormatException(QStringLiteral("XML inválido: %1 (linha %2, coluna %3).")
                                  .arg(reader.hasError() ? reader.errorString()
                                                         : QStringLiteral("documento vazio"))
                                  .arg(reader.lineNumber())
                                  .arg(reader.columnNumber()));
    return std::move(*root);
}
