#pragma once

#include "pkg_nota_fiscal_eletronica/src/shared/xml_element.h"
#include "pkg_xml_signature/src/signature_helper.h"

#include <QByteArray>
#include <vector>

// Signs a fiscal tree where it stands: its texts are put in the form they are sent in, the
// canonical text of the signed element is written straight from the tree, and the signature
// joins the tree. A long document is then never copied into the signer's tree and back.
class XmlElementSigner {
public:
    // Texts trimmed and their inner runs of white space made one space, texts next to each
    // other made one, empty ones dropped (as SignatureHelper::sign does); then the element of
    // the helper's tag name (`document` itself or its first descendant of that name) is
    // signed, and the signature appended after it, or inside it when it is `document`.
    static void sign(XmlElement& document, const SignatureHelper& helper);

    // Canonical XML 1.0 (UTF-8) of `target` as it reads in the text `toXml` writes of the
    // document it stands in, whose elements from the root down are `ancestors`.
    static QByteArray canonicalText(const std::vector<const XmlElement*>& ancestors, const XmlElement& target);

private:
    static void normaliseTexts(XmlElement& element);
    // Appends to `path` the elements from below `element` down to its first descendant named
    // `name`, in document order; false, with `path` as it was, when there is none.
    static bool findPath(XmlElement& element, const QString& name, std::vector<XmlElement*>& path);
};
