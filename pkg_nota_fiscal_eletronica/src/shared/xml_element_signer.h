#pragma once

#include "pkg_nota_fiscal_eletronica/src/shared/xml_element.h"
#include "pkg_xml_signature/src/signature_helper.h"

#include <QByteArray>
#include <QByteArrayView>
#include <vector>

// Signs a fiscal tree where it stands: its texts are put in the form they are sent in, the
// signed element is written once, and the signature joins the tree. Below its start tag the
// element is written as its canonical text has it (sorted attributes, canonical escaping, end
// tags for empty elements, no repeated declarations), so those bytes are what is digested and
// also what the document carries; only the start tag differs, since standing alone it declares
// what it inherits. A long document is then neither copied into the signer's tree and back nor
// written twice.
class XmlElementSigner {
public:
    // Texts trimmed and their inner runs of white space made one space, texts next to each
    // other made one, empty ones dropped (as SignatureHelper::sign does); then the element of
    // the helper's tag name (`document` itself or its first descendant of that name) is
    // signed, and the signature appended after it, or inside it when it is `document`.
    static void sign(XmlElement& document, const SignatureHelper& helper);

    // Canonical XML 1.0 (UTF-8) of `target` as it reads in the text `toXml` writes of the
    // document it stands in, whose elements from the root down are `ancestors`, were it signed
    // there: its start tag standing alone, then what follows it as the document carries it.
    static QByteArray canonicalText(const std::vector<const XmlElement*>& ancestors, const XmlElement& target);

private:
    // How the fiscal tree reads for the canonical writer; the second puts each element's texts
    // in the form they are sent in as it reads them, so signing walks the signed element once.
    struct FiscalTree;
    struct FiscalTreeAsSent;

    // The signed element written once: as the document carries it (its start tag as toXml
    // writes it, then what follows as its canonical text has it), and the start tag its
    // canonical text has in place of the document's.
    struct Written {
        QByteArray inDocument;
        qsizetype documentStartTag = 0;
        QByteArray canonicalStartTag;

        // What follows the start tag, the same in both.
        QByteArrayView rest() const { return QByteArrayView(inDocument).sliced(documentStartTag); }
    };
    template <typename Tree>
    static Written write(const std::vector<const XmlElement*>& ancestors, const XmlElement& target);

    // The element's own texts: those next to each other made one, trimmed and their inner runs
    // of white space made one space, empty ones dropped.
    static void normaliseOwnTexts(XmlElement& element);
    // The same for every element below `element`, itself included, but the first named `name`
    // and what it holds; `found` tells whether there was one.
    static void normaliseTextsBeside(XmlElement& element, const QString& name, bool& found);
    // Appends to `path` the elements from below `element` down to its first descendant named
    // `name`, in document order; false, with `path` as it was, when there is none.
    static bool findPath(XmlElement& element, const QString& name, std::vector<XmlElement*>& path);
};
