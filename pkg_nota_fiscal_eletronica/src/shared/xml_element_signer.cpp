#include "pkg_nota_fiscal_eletronica/src/shared/xml_element_signer.h"

#include "pkg_xml_signature/src/c14n.h"
#include "pkg_xml_signature/src/c14n_writer.h"
#include "pkg_xml_signature/src/xml_signature_exception.h"
#include "pkg_xml_signature/src/xml_utf8_writer.h"

#include <algorithm>

namespace xml_element_signer_impl {

using C14NWriter::isDeclaration;
using C14NWriter::localNameOf;
using C14NWriter::prefixOf;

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

// Tables made once, as the library loads, so writing a text looks nothing up.
const XmlUtf8Writer::Escapes kTextEscapes = asWritten(XmlUtf8Writer::canonicalText());
const XmlUtf8Writer::Escapes kAttributeEscapes = asWritten(XmlUtf8Writer::canonicalAttribute());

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

// How the fiscal tree reads for the canonical writer: it writes its own namespace as the first
// attribute, "xmlns", before the others.
struct XmlElementSigner::FiscalTree {
    static const QString& name(const XmlElement& element) { return element.name(); }
    template <typename F>
    static void forEachAttribute(const XmlElement& element, F f) {
        if (!element.namespaceUri().isNull())
            f(u"xmlns", element.namespaceUri());
        for (const auto& [name, value] : element.attributes())
            f(name, value);
    }
    static const XmlElement::Nodes& children(const XmlElement& element) { return element.nodes(); }
    static bool isElement(const XmlElement& node) { return node.isElement(); }
    static bool hasAttributes(const XmlElement& element) {
        return !element.namespaceUri().isNull() || !element.attributes().isEmpty();
    }
    static void writeText(XmlUtf8Writer& out, const XmlElement& node) {
        namespace impl = xml_element_signer_impl;
        if (node.kind() == XmlElement::Kind::Text)
            return out.appendEscaped(node.value_, impl::kTextEscapes);
        // A section is written as it is, so its line ends reach a reader as line feeds.
        QString text = node.textContent();
        if (text.contains(u'\r'))
            text.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(u'\r', u'\n');
        out.appendEscaped(text, impl::kTextEscapes);
    }
    static const XmlUtf8Writer::Escapes& attributeEscapes() { return xml_element_signer_impl::kAttributeEscapes; }
};

// The signer owns the tree it writes: reading an element's nodes puts its texts as they are
// sent, where they stand, while they are at hand to be written.
struct XmlElementSigner::FiscalTreeAsSent : FiscalTree {
    static const XmlElement::Nodes& children(const XmlElement& element) {
        normaliseOwnTexts(const_cast<XmlElement&>(element));
        return element.nodes();
    }
};

template <typename Tree>
XmlElementSigner::Written XmlElementSigner::write(const std::vector<const XmlElement*>& ancestors,
                                                   const XmlElement& target) {
    namespace impl = xml_element_signer_impl;
    const std::vector<XmlNode> shallow = impl::ancestorAttributes(ancestors);
    std::vector<const XmlNode*> chain;
    for (const XmlNode& node : shallow)
        chain.push_back(&node);
    C14N::Inherited fromAncestors = C14N::inherited(chain);
    C14NWriter::NamespaceScope& scope = fromAncestors.namespaces;
    C14NWriter::addDeclarations<FiscalTree>(scope, target);
    scope.remove(QStringLiteral("xml"));

    Written written;
    XmlUtf8Writer out;
    // A shop's documents are alike in length: room for the last one this thread signed spares
    // the buffer its doublings.
    thread_local qsizetype lastLength = 0;
    out.expect(lastLength + lastLength / 8);
    XmlElement::writeOpenStartTag(out, target);
    out.append('>');
    written.documentStartTag = out.size();
    C14NWriter::writeContentAndEndTag<Tree>(out, target, scope);
    written.inDocument = out.take();
    lastLength = written.inDocument.size();

    // Standing alone, the element declares what it inherits, and the xml: attributes it does
    // not set.
    C14NWriter::Attributes xmlAttributes;
    for (const XmlNode::Attribute& a : fromAncestors.xmlAttributes)
        xmlAttributes.append({a.qualifiedName, a.value});
    const C14NWriter::NamespaceScope nothingRendered;
    C14NWriter::writeStartTag<FiscalTree>(out, target, nothingRendered, scope, xmlAttributes);
    written.canonicalStartTag = out.take();
    return written;
}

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

void XmlElementSigner::normaliseOwnTexts(XmlElement& element) {
    XmlElement::Nodes& nodes = element.nodes_;
    const auto isText = [](const XmlElement& node) { return node.kind_ == XmlElement::Kind::Text; };
    // Texts next to each other are joined first; most elements hold one text or none.
    if (std::adjacent_find(nodes.begin(), nodes.end(), [&](const XmlElement& a, const XmlElement& b) {
            return isText(a) && isText(b);
        }) != nodes.end()) {
        size_t kept = 0;
        for (size_t i = 0; i < nodes.size(); ++i) {
            if (kept > 0 && isText(nodes[i]) && isText(nodes[kept - 1])) {
                nodes[kept - 1].value_ += nodes[i].value_;
                continue;
            }
            if (kept != i)
                nodes[kept] = std::move(nodes[i]);
            ++kept;
        }
        nodes.resize(kept);
    }
    bool emptied = false;
    for (XmlElement& node : nodes)
        if (isText(node)) {
            SignatureHelper::normaliseText(node.value_);
            emptied = emptied || node.value_.isEmpty();
        }
    if (emptied)
        std::erase_if(nodes, [&](const XmlElement& node) { return isText(node) && node.value_.isEmpty(); });
}

void XmlElementSigner::normaliseTextsBeside(XmlElement& element, const QString& name, bool& found) {
    normaliseOwnTexts(element);
    for (XmlElement& node : element.nodes_) {
        if (!node.isElement())
            continue;
        if (!found && node.name() == name)
            found = true;
        else
            normaliseTextsBeside(node, name, found);
    }
}

QByteArray XmlElementSigner::canonicalText(const std::vector<const XmlElement*>& ancestors, const XmlElement& target) {
    const Written written = write<FiscalTree>(ancestors, target);
    QByteArray text = written.canonicalStartTag;
    return text.append(written.rest());
}

void XmlElementSigner::sign(XmlElement& document, const SignatureHelper& helper) {
    namespace impl = xml_element_signer_impl;
    // Texts beside the signed element are put as they are sent first; the signed element's are,
    // as it is written.
    bool found = document.name() == helper.tagName();
    if (!found)
        normaliseTextsBeside(document, helper.tagName(), found);
    if (!found)
        throw XmlSignatureException(C14N::notFoundMessage(helper.tagName()));

    // The path from the document down to the signed element, both included.
    std::vector<XmlElement*> path{&document};
    if (document.name() != helper.tagName())
        findPath(document, helper.tagName(), path);
    XmlElement& target = *path.back();
    Written written = write<FiscalTreeAsSent>(std::vector<const XmlElement*>(path.begin(), path.end() - 1), target);
    const QByteArrayView canonical[] = {written.canonicalStartTag, written.rest()};

    if (path.size() > 1)
        path.pop_back();
    const std::vector<XmlNode> holder = impl::ancestorAttributes(std::vector<const XmlElement*>(path.begin(), path.end()));
    std::vector<const XmlNode*> holderChain;
    for (const XmlNode& node : holder)
        holderChain.push_back(&node);
    const XmlNode signature = helper.signature(canonical, impl::firstId(target), std::move(holderChain));
    // A signature that goes inside the signed element changes it, and appending it drops the
    // bytes again.
    target.written_.reset(new XmlElement::Written(std::move(written.inDocument)));
    path.back()->appendChild(XmlElement::fromSignerTree(signature));
}
