/*
 * Writes the key reference around its certificate group and reads it back. Reading accepts an
 * element without X509Data, so the absence is only reported when it is written again.
 */
#include "pkg_nota_fiscal_eletronica/src/nfe_builder/signature/key_info.h"

#include "pkg_nota_fiscal_eletronica/src/nfe_builder/signature/signature_group.h"
#include "pkg_utils/exceptions/app_exception.h"

XmlElement KeyInfo::build(const XmlElement*) const {
    if (!X509Data)
        throw FormatException(QStringLiteral("A assinatura não tem o certificado (X509Data)."));
    XmlElement e(QStringLiteral("KeyInfo"));
    SignatureGroup::append(e, X509Data);
    return e;
}

void KeyInfo::parse(const XmlElement& element) {
    SignatureGroup::read(element, QStringLiteral("X509Data"), X509Data);
}
