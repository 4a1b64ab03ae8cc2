#include <QByteArray>
#include <cstdint>
#include <cstdlib>
#include <optional>

#include "pkg_nota_fiscal_eletronica/src/shared/xml_element.h"
#include "pkg_utils/exceptions/app_exception.h"
#include "pkg_xml_signature/src/c14n.h"
#include "pkg_xml_signature/src/xml_node.h"
#include "testing/fuzz/fuzz_application.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    FuzzApplication::start();
    return 0;
}

template <typename Tree>
std::optional<Tree> read(const QByteArray& xml) {
    try {
        return Tree::fromXml(xml);
    } catch (const AppException&) {
        return std::nullopt;
    }
}

// Both trees read any document or refuse it with their exception, and what one writes it
// reads back to the same text (a refusal there escapes and ends the run): a stored XML
// written from a tree must reopen unchanged.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray xml(reinterpret_cast<const char*>(data), qsizetype(size));
    if (const std::optional<XmlElement> element = read<XmlElement>(xml)) {
        const QByteArray written = element->toXml();
        if (XmlElement::fromXml(written).toXml() != written) std::abort();
    }
    if (const std::optional<XmlNode> node = read<XmlNode>(xml)) {
        const QByteArray written = node->toXml();
        if (XmlNode::fromXml(written).toXml() != written) std::abort();
        C14N::canonalize(*node, node->localName());
    }
    return 0;
}
