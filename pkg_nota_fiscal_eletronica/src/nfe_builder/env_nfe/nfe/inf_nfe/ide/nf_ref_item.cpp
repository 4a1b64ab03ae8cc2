/*
 * Maps the name of a reference element to the class that can read it, then has the new object
 * parse that element.
 */
#include "pkg_nota_fiscal_eletronica/src/nfe_builder/env_nfe/nfe/inf_nfe/ide/nf_ref_item.h"

#include "pkg_nota_fiscal_eletronica/src/nfe_builder/env_nfe/nfe/inf_nfe/ide/ref_ecf.h"
#include "pkg_nota_fiscal_eletronica/src/nfe_builder/env_nfe/nfe/inf_nfe/ide/ref_nf.h"
#include "pkg_nota_fiscal_eletronica/src/nfe_builder/env_nfe/nfe/inf_nfe/ide/ref_nfe.h"
#include "pkg_utils/exceptions/app_exception.h"

std::shared_ptr<NfRefItem> NfRefItem::fromElement(const XmlElement& element) {
    std::shared_ptr<NfRefItem> item;
    // The comparison is exact and case-sensitive. A new kind of reference needs its branch here,
    // or parsing a document that contains it throws.
    if (element.name() == u"refNFe")
        item = std::make_shared<RefNfe>();
    else if (element.name() == u"refNF")
        item = std::make_shared<RefNF>();
    else if (element.name() == u"refECF")
        item = std::make_shared<RefECF>();
    else
        throw FormatException(
            QStringLiteral("Tipo de documento fiscal referenciado inválido. Tipo: %1.").arg(element.name()));
    // The call is virtual, so the class chosen above reads its own fields.
    item->parse(element);
    return item;
}

