/*
 * Holds an access key as the direct text of refNFe; only the constructor checks it.
 */
#include "pkg_nota_fiscal_eletronica/src/nfe_builder/env_nfe/nfe/inf_nfe/ide/ref_nfe.h"

#include "pkg_nota_fiscal_eletronica/src/shared/nfe_string_extension.h"

// Minimum and maximum are both 44, so a key of 43 characters left after cleaning is refused.
RefNfe::RefNfe(const QString& chave)
    : refNFe(StringExtension::toNFe(chave, Tipo::A, true, 44, 44,
                                    QStringLiteral("Chave de acesso da nota fiscal referenciada"))) {}

XmlElement RefNfe::build(const XmlElement*) const {
    XmlElement element(QStringLiteral("refNFe"));
    if (!refNFe.isEmpty())
        element.appendText(refNFe);
    return element;
}

// Takes the text as read, with no cleaning or length check.
void RefNfe::parse(const XmlElement& element) { refNFe = element.textContent(); }

