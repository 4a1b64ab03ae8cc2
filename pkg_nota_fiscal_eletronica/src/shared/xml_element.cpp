/*
 * Holds an XML tree in memory, writes it as UTF-8 and builds it again from bytes or from the
 * signer's node tree. Writing walks the nodes recursively and escapes through two tables derived
 * from writeEscaped. Both ways of reading share the helpers for namespaces, prefixed attributes
 * and blank text, so they follow the same rules. A node may carry bytes already written for it,
 * which are output in place of its contents; the methods that change a node therefore discard its
 * own bytes first. Null and empty values differ: null stands for something absent, empty for
 * something present without content.
 */
#include "pkg_nota_fiscal_eletronica/src/shared/xml_element.h"

#include "pkg_xml_signature/src/xml_tree_reader.h"
#include "pkg_xml_signature/src/xml_utf8_writer.h"

#include <algorithm>

namespace xml_element_impl {

// The escaping the stored documents were always written with: markup characters and the
// double quote as entities; a carriage return as a character reference, as written as itself
// it would come back as a line feed; tab and line feed too inside attribute values; control
// characters XML cannot hold, and U+FFFE/U+FFFF, left out.
void writeEscaped(QString& out, QStringView text, bool inAttribute) {
    // Start of the run not yet copied. Characters that stay as they are only lengthen it, and a
    // replaced one flushes it: "a<b" appends "a", the entity, then "b" after the loop.
    qsizetype from = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t c = text[i].unicode();
        QStringView replacement;
        switch (c) {
        case u'<': replacement = u"&lt;"; break;
        case u'>': replacement = u"&gt;"; break;
        case u'&': replacement = u"&amp;"; break;
        case u'"': replacement = u"&quot;"; break;
        case u'\r': replacement = u"&#13;"; break;
        case u'\t':
            if (!inAttribute) continue;
            replacement = u"&#9;";
            break;
        case u'\n':
            if (!inAttribute) continue;
            replacement = u"&#10;";
            break;
        default:
            // Surrogate halves fall in this range, so characters beyond U+FFFF pass through
            // unchanged.
            if (c > 0x1f && c < 0xfffe) continue;
            // An empty replacement still flushes the run and moves past the character, which is
            // what leaves it out.
            replacement = u"";
            break;
        }
        out.append(text.mid(from, i - from));
        out.append(replacement);
        from = i + 1;
    }
    out.append(text.mid(from));
}

// The tables of the rule above, for writing straight as UTF-8.
XmlUtf8Writer::Escapes escapes(bool inAttribute) {
    // Each ASCII character is run through writeEscaped, so table and function cannot drift apart.
    // "<" comes back as four characters and is stored as a replacement; U+0001 comes back empty
    // and is stored as an empty one.
    XmlUtf8Writer::Escapes table;
    for (char16_t c = 0; c < 128; ++c) {
        QString written;
        const char16_t character[] = {c};
        writeEscaped(written, QStringView(character, 1), inAttribute);
        table.asItself[c] = written.size() == 1 && written.front() == QChar(c);
        if (!table.asItself[c])
            table.replacement[c] = written.toStdString();
    }
    // The table ends at 127, so U+FFFE and U+FFFF need this flag.
    table.dropsNonCharacters = true;
    return table;
}

// Built on first use and then shared by all writes, as is the attribute table.
const XmlUtf8Writer::Escapes& textEscapes() {
    static const XmlUtf8Writer::Escapes table = escapes(false);
    return table;
}

const XmlUtf8Writer::Escapes& attributeEscapes() {
    static const XmlUtf8Writer::Escapes table = escapes(true);
    return table;
}

// Only the four XML white space characters count; a no-break space is content. An empty text is
// blank.
bool isBlank(const QString& text) {
    for (QChar c : text)
        if (c != u' ' && c != u'\t' && c != u'\n' && c != u'\r')
            return false;
    return true;
}

// White space between elements carries nothing in these documents (pretty-printed copies
// from other programs have it); white space that is an element's whole content is a value.
void dropSpaceBetweenElements(XmlElement::Nodes& nodes) {
    bool hasElements = false;
    for (const XmlElement& n : nodes)
        hasElements = hasElements || n.isElement();
    // Without an element among the children, a blank text is the field's value and stays.
    if (!hasElements)
        return;
    // Blank character data survives, as only plain text nodes are tested.
    std::erase_if(nodes, [](const XmlElement& n) {
        return n.kind() == XmlElement::Kind::Text && isBlank(n.textContent());
    });
}

// A prefixed attribute keeps its prefix (two attributes may share a local name) and brings
// the prefix's declaration onto its own element, as the ancestor that declared it keeps none.
void appendReadAttribute(QList<QPair<QString, QString>>& attributes, QStringView prefix, QString qualifiedName,
                         QStringView namespaceUri, QString value) {
    // The xml prefix is bound by the XML standard itself and needs no declaration.
    if (!prefix.isEmpty() && prefix != u"xml") {
        const QString declaration = QStringLiteral("xmlns:") + prefix.toString();
        // Two attributes with the same prefix on one element must not declare it twice, as a
        // repeated attribute makes the XML malformed.
        const bool declared = std::any_of(attributes.cbegin(), attributes.cend(),
                                          [&](const auto& a) { return a.first == declaration; });
        if (!declared)
            attributes.append({declaration, namespaceUri.toString()});
    }
    attributes.append({std::move(qualifiedName), std::move(value)});
}

// An element keeps its own namespace only where it declares a default namespace or is in
// another one than its parent.
bool keepsNamespace(const QString& uri, const QString& parentUri, bool declaresDefault) {
    // Under a parent in namespace A, a child in A with no declaration keeps none and inherits it
    // when written; a child in B keeps B.
    return !uri.isEmpty() && (declaresDefault || uri != parentUri);
}

} // namespace xml_element_impl

// Stops before the closing bracket, so the caller can still choose between a self-closed element
// and one with content.
void XmlElement::writeOpenStartTag(XmlUtf8Writer& out, const XmlElement& element) {
    const auto writeAttribute = [&out](QStringView name, const QString& value) {
        out.append(' ');
        out.append(name);
        out.append(u"=\"");
        out.appendEscaped(value, xml_element_impl::attributeEscapes());
        out.append('"');
    };
    out.append('<');
    out.append(element.name());
    // Null means no declaration to write; an empty text that is not null would be written as one.
    if (!element.namespaceUri().isNull())
        writeAttribute(u"xmlns", element.namespaceUri());
    for (const auto& [name, value] : element.attributes())
        writeAttribute(name, value);
}

void XmlElement::write(XmlUtf8Writer& out, const XmlElement& node) {
    namespace impl = xml_element_impl;
    // The stored bytes stand for the whole subtree, so neither attributes nor children are
    // visited.
    if (node.written_)
        return out.appendWritten(node.written_->bytes);
    switch (node.kind()) {
    case XmlElement::Kind::Text:
        out.appendEscaped(node.textContent(), impl::textEscapes());
        return;
    case XmlElement::Kind::CData: {
        // A section cannot hold its own end, so "]]>" is split across two sections.
        out.append(u"<![CDATA[");
        const QString content = node.textContent();
        // The first section ends after "]]" and the next one begins with ">", so a reader joins
        // them back into the original text.
        if (content.contains(u"]]>"))
            out.append(QString(content).replace(QStringLiteral("]]>"), QStringLiteral("]]]]><![CDATA[>")));
        else
            out.append(content);
        out.append(u"]]>");
        return;
    }
    case XmlElement::Kind::Element:
        break;
    }
    writeOpenStartTag(out, node);
    // Decided by the nodes and not by their text: an element holding one empty text node gets
    // separate start and end tags.
    if (node.nodes().empty()) {
        out.append(u"/>");
        return;
    }
    out.append('>');
    for (const XmlElement& child : node.nodes())
        write(out, child);
    out.append(u"</");
    out.append(node.name());
    out.append('>');
}

// `value_` has two uses: the namespace of an element, and the content of a text or character data
// node.
XmlElement::XmlElement(QString name, QString namespaceUri)
    : name_(std::move(name)), value_(std::move(namespaceUri)) {}

// A text node answers a shared null, so its content is never taken for a namespace.
const QString& XmlElement::namespaceUri() const {
    static const QString none;
    return kind_ == Kind::Element ? value_ : none;
}

void XmlElement::setNamespaceUri(QString uri) {
    written_.reset();
    if (kind_ == Kind::Element)
        value_ = std::move(uri);
}

XmlElement::XmlElement(Kind kind, QString value) : kind_(kind), value_(std::move(value)) {}

// Tells whether writing drops the character altogether. U+0001 does vanish; "<" does not, as it
// has an entity, nor does a tab, which is written as itself in text.
bool XmlElement::leftOutOfText(char16_t c) {
    if (c >= 0x80)
        return c >= 0xfffe;
    const XmlUtf8Writer::Escapes& escapes = xml_element_impl::textEscapes();
    return !escapes.asItself[c] && escapes.replacement[c].empty();
}

XmlElement XmlElement::text(QString value) { return XmlElement(Kind::Text, std::move(value)); }

XmlElement XmlElement::cdata(QString value) { return XmlElement(Kind::CData, std::move(value)); }

QString XmlElement::attribute(const QString& name) const {
    for (const auto& [key, value] : attributes_)
        if (key == name)
            return value;
    return {};
}

// Null leaves an existing attribute as it was instead of removing it. A replaced value keeps its
// place in the list, and so the order in which attributes are written.
void XmlElement::setAttribute(const QString& name, const QString& value) {
    if (value.isNull())
        return;
    written_.reset();
    for (auto& attr : attributes_) {
        if (attr.first == name) {
            attr.second = value;
            return;
        }
    }
    attributes_.append({name, value});
}

// The reference points into the node list, so a later append or insert here may invalidate it.
XmlElement& XmlElement::appendChild(XmlElement child) {
    written_.reset();
    nodes_.push_back(std::move(child));
    return nodes_.back();
}

XmlElement& XmlElement::insertChild(qsizetype index, XmlElement child) {
    written_.reset();
    // An index out of range is pulled to the nearest end: with three children, -1 inserts at the
    // front and 9 at the back.
    index = std::clamp<qsizetype>(index, 0, qsizetype(nodes_.size()));
    return *nodes_.insert(nodes_.begin() + index, std::move(child));
}

// Null adds no element at all, which suits the null the field rule gives for an optional blank; an
// empty value adds an element without children.
void XmlElement::appendTextChild(const QString& name, const QString& value) {
    if (value.isNull())
        return;
    // Built where it stands: a document is mostly such fields.
    written_.reset();
    // The reference stays valid because only the child's own list grows from here on, not the one
    // that holds it.
    XmlElement& child = nodes_.emplace_back();
    child.name_ = name;
    if (!value.isEmpty()) {
        child.nodes_.reserve(1);
        XmlElement& text = child.nodes_.emplace_back();
        text.kind_ = Kind::Text;
        text.value_ = value;
    }
}

// Adds a node even for a null or empty value, unlike appendTextChild.
void XmlElement::appendText(const QString& value) { appendChild(text(value)); }

// The pointers refer to nodes owned by this element and last only until its list changes.
QList<const XmlElement*> XmlElement::childElements() const {
    QList<const XmlElement*> result;
    for (const XmlElement& n : nodes_)
        if (n.isElement())
            result.append(&n);
    return result;
}

QList<const XmlElement*> XmlElement::childElements(const QString& name) const {
    QList<const XmlElement*> result;
    for (const XmlElement& n : nodes_)
        if (n.isElement() && n.name_ == name)
            result.append(&n);
    return result;
}

const XmlElement* XmlElement::firstChild(const QString& name) const {
    for (const XmlElement& n : nodes_)
        if (n.isElement() && n.name_ == name)
            return &n;
    return nullptr;
}

const XmlElement* XmlElement::firstChildElement() const {
    for (const XmlElement& n : nodes_)
        if (n.isElement())
            return &n;
    return nullptr;
}

// Null means there is no such child; a child without text gives an empty text that is not null, so
// callers can tell the two apart.
QString XmlElement::childText(const QString& name) const {
    const XmlElement* child = firstChild(name);
    return child ? child->textContent() : QString();
}

QString XmlElement::textContent() const {
    if (kind_ != Kind::Element)
        return value_;
    // A field holds one text, which is shared rather than copied.
    if (nodes_.size() == 1 && !nodes_.front().isElement() && !nodes_.front().value_.isNull())
        return nodes_.front().value_;
    // Starts as empty rather than null to keep that distinction. Only direct text is joined; text
    // inside child elements is not included.
    QString result = QStringLiteral("");
    for (const XmlElement& n : nodes_)
        if (!n.isElement())
            result += n.value_;
    return result;
}

QByteArray XmlElement::toXml() const {
    XmlUtf8Writer out;
    write(out, *this);
    return out.take();
}

XmlElement XmlElement::fromXml(const QByteArray& xml) {
    // The namespace each open element is in, outermost first: an element keeps its own only
    // where it declares a default namespace or is in another one than its parent.
    std::vector<QString> openUris;
    return readXmlTree<XmlElement>(
        xml, XmlNamespaces::Processed,
        [&openUris](const XmlStartTag& tag) {
            // The list still ends with the parent's namespace here, as this element's is pushed
            // only after the comparison.
            XmlElement element(tag.name);
            if (xml_element_impl::keepsNamespace(tag.namespaceUri, openUris.empty() ? QString() : openUris.back(),
                                                 tag.declaresDefaultNamespace))
                element.value_ = tag.namespaceUri;
            for (const XmlStartTag::Attribute& a : tag.attributes)
                xml_element_impl::appendReadAttribute(element.attributes_, a.prefix, a.qualifiedName, a.namespaceUri,
                                                      a.value);
            // Pushed even when the element kept no namespace of its own, so its children compare
            // with the one really in force and each end tag has an entry to remove.
            openUris.push_back(tag.namespaceUri);
            return element;
        },
        [&openUris](XmlElement& element) {
            // Blank text can be judged only now, when all the children are known.
            openUris.pop_back();
            xml_element_impl::dropSpaceBetweenElements(element.nodes_);
        });
}

// Starts with an empty scope, so only declarations on this node and below it give a prefix its
// namespace.
XmlElement XmlElement::fromSignerTree(const XmlNode& node) { return fromSignerElement(node, {}, QString()); }

XmlElement XmlElement::fromSignerElement(const XmlNode& node, const QHash<QString, QString>& parentScope,
                                         const QString& parentUri) {
    // Points at the parent's declarations until this element makes one of its own; elements
    // without any, the usual case, then copy nothing.
    const QHash<QString, QString>* scope = &parentScope;
    QHash<QString, QString> own;
    bool declaresDefault = false;
    for (const XmlNode::Attribute& a : node.attributes()) {
        if (!a.isNamespaceDeclaration())
            continue;
        // The copy is made once, at the first declaration. Later ones go into the same copy and
        // may override a prefix of the parent without touching what siblings see.
        if (scope == &parentScope) {
            own = parentScope;
            scope = &own;
        }
        const bool isDefault = a.qualifiedName == u"xmlns";
        declaresDefault = declaresDefault || isDefault;
        // The default namespace is stored under an empty key, which is what an element without a
        // prefix looks up.
        own.insert(isDefault ? QString() : a.localName(), a.value);
    }
    // Resolved only after all declarations are gathered, as the element's own prefix may be
    // declared on the element itself.
    const QString uri = scope->value(node.prefix());
    XmlElement element(node.localName());
    if (xml_element_impl::keepsNamespace(uri, parentUri, declaresDefault))
        element.value_ = uri;
    for (const XmlNode::Attribute& a : node.attributes())
        if (!a.isNamespaceDeclaration()) {
            // An attribute without a prefix finds the default namespace here, but
            // appendReadAttribute ignores it, as default namespaces do not apply to attributes.
            const QString prefix = a.prefix();
            xml_element_impl::appendReadAttribute(element.attributes_, prefix, a.qualifiedName, scope->value(prefix),
                                                  a.value);
        }
    // Text and character data are written alike, so a run of them is read back as one text.
    element.nodes_.reserve(node.children().size());
    // Collects neighbouring text: "a", character data "b" and "c" become a single text node "abc".
    QString text;
    for (const XmlNode& child : node.children()) {
        if (!child.isElement()) {
            text += child.value();
            continue;
        }
        // The pending text goes in before the element that ended it, which keeps the document
        // order.
        if (!text.isEmpty())
            element.nodes_.push_back(XmlElement::text(std::move(text)));
        // A moved-from string has no guaranteed content, so the next run begins with a fresh one.
        text = QString();
        element.nodes_.push_back(fromSignerElement(child, *scope, uri));
    }
    // Text after the last child element, or the whole value of a field without any, is still
    // pending here.
    if (!text.isEmpty())
        element.nodes_.push_back(XmlElement::text(std::move(text)));
    xml_element_impl::dropSpaceBetweenElements(element.nodes_);
    return element;
}
