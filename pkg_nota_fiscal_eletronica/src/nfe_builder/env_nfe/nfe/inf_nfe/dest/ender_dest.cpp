/*
 * Adds the country to the shared address fields. An address built from arguments always gets
 * Brazil, while a parsed one keeps the country it was read with, or null if it had none.
 */
#include "pkg_nota_fiscal_eletronica/src/nfe_builder/env_nfe/nfe/inf_nfe/dest/ender_dest.h"

#include "pkg_nota_fiscal_eletronica/src/shared/nfe_string_extension.h"

EnderDest::EnderDest(const Args& args)
    : EnderecoNFe(args, QStringLiteral("destinatário"), false),
      cPais(StringExtension::toNFe(QStringLiteral("1058"), Tipo::N, false, 2, 4,
                                   QStringLiteral("Código do país do endereço do destinatário"))),
      xPais(StringExtension::toNFe(QStringLiteral("Brasil"), Tipo::C, false, 2, 60,
                                   QStringLiteral("Nome do país do endereço do destinatário"))) {}

// The order matters: the base class writes the fields up to the CEP, then the country goes in, and
// the phone closes the element. This is why the phone is written here and not by buildAteCep.
XmlElement EnderDest::build(const XmlElement*) const {
    XmlElement e(QStringLiteral("enderDest"));
    buildAteCep(e);
    e.appendTextChild(QStringLiteral("cPais"), cPais);
    e.appendTextChild(QStringLiteral("xPais"), xPais);
    e.appendTextChild(QStringLiteral("fone"), fone);
    return e;
}

void EnderDest::parse(const XmlElement& element) {
    parseCampos(element);
    cPais = element.childText(QStringLiteral("cPais"));
    xPais = element.childText(QStringLiteral("xPais"));
}
