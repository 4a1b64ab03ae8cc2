#pragma once

#include "pkg_utils/exceptions/app_exception.h"

#include <QByteArray>
#include <QString>
#include <optional>
#include <utility>
#include <vector>

// Reads a document's root element into either of the two XML trees (the signer's and the
// fiscal model's), which differ only in what they keep of a tag. The tree makes an element
// from its start tag, `startElement(tag)`, and gets it back once its end tag is read,
// `endElement(element)`, before it joins its parent; text and character-data sections are
// added here. Node has the static factories text(QString) and cdata(QString), appendChild(Node)
// and reserve(size_t). Raises FormatException for XML that is not well-formed, for a document
// that declares a document type (no entity of a document is ever expanded, nor anything
// fetched) and for a document nested deeper than kMaxXmlDepth elements.
//
// Fiscal documents are a dozen levels deep; the limit keeps a hostile one from exhausting
// the stack of the recursive writers and destructors, and it is checked before the element
// is made, so such a document is never built.
inline constexpr qsizetype kMaxXmlDepth = 256;

// A start tag as the reader passes it, valid during the call. Names and namespace names are
// made once a document and shared by every tag that has them.
struct XmlStartTag {
    struct Attribute {
        QString qualifiedName;
        // Empty when the name has none.
        QString prefix;
        // Empty when the attribute is in no namespace, and when namespaces are not processed.
        QString namespaceUri;
        QString value;
    };
    // The local name when namespaces are processed, else the name as written.
    QString name;
    QString namespaceUri;
    // Whether the tag declares the default namespace (namespaces processed only).
    bool declaresDefaultNamespace = false;
    // Namespace declarations are attributes here only when namespaces are not processed.
    std::vector<Attribute> attributes;
};

// What the reader finds, in document order. A run of text comes as one piece, however many
// references and comments split it.
class XmlReadEvents {
public:
    virtual void startElement(const XmlStartTag& tag) = 0;
    virtual void endElement() = 0;
    virtual void characters(QString text, bool cdata) = 0;
    // Asked as text comes, inside the element last started: a reader that keeps only some
    // fields says no elsewhere, and no string is made of what it skips.
    virtual bool wantsText() const { return true; }

protected:
    ~XmlReadEvents() = default;
};

enum class XmlNamespaces {
    // Prefixes resolved and checked; declarations are not attributes.
    Processed,
    // Prefixes and declarations kept as written, for a canonicaliser to resolve.
    AsWritten,
};

// Raises FormatException as readXmlTree does, having passed what it read up to the fault; what
// the events throw ends the read and comes out of it.
void readXmlEvents(const QByteArray& xml, XmlNamespaces namespaces, XmlReadEvents& events);

template <typename Node, typename StartElement, typename EndElement>
Node readXmlTree(const QByteArray& xml, XmlNamespaces namespaces, StartElement startElement,
                 EndElement endElement) {
    // The nodes below the open elements wait in one list until their parent ends, which then
    // takes them with room made once: a list grown a node at a time moves its nodes at each
    // doubling. Node has reserve(size_t) for that.
    struct Builder final : XmlReadEvents {
        StartElement& start;
        EndElement& end;
        std::vector<Node> open;
        // Where the nodes of each open element begin in `waiting`.
        std::vector<size_t> firstWaiting;
        std::vector<Node> waiting;
        std::optional<Node> root;

        Builder(StartElement& s, EndElement& e) : start(s), end(e) {}
        void startElement(const XmlStartTag& tag) override {
            open.push_back(start(tag));
            firstWaiting.push_back(waiting.size());
        }
        void endElement() override {
            Node done = std::move(open.back());
            open.pop_back();
            const size_t first = firstWaiting.back();
            firstWaiting.pop_back();
            done.reserve(waiting.size() - first);
            for (size_t i = first; i < waiting.size(); ++i)
                done.appendChild(std::move(waiting[i]));
            waiting.resize(first);
            end(done);
            if (open.empty())
                root = std::move(done);
            else
                waiting.push_back(std::move(done));
        }
        void characters(QString text, bool cdata) override {
            waiting.push_back(cdata ? Node::cdata(std::move(text)) : Node::text(std::move(text)));
        }
    };
    Builder builder(startElement, endElement);
    readXmlEvents(xml, namespaces, builder);
    if (!builder.root)
        throw FormatException(QStringLiteral("XML inválido: documento vazio."));
    return std::move(*builder.root);
}
