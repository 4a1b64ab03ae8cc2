/*
 * Writes the issuer's address by placing a fixed country between the fields the base class writes
 * and the phone.
 */
#include "pkg_nota_fiscal_eletronica/src/nfe_builder/env_nfe/nfe/inf_nfe/emit/ender_emit.h"

// "emitente" ends up in the error labels, and true makes an empty CEP an error.
EnderEmit::EnderEmit(const Args& args) : EnderecoNFe(args, QStringLiteral("emitente"), true) {}

XmlElement EnderEmit::build(const XmlElement*) const {
    XmlElement e(QStringLiteral("enderEmit"));
    buildAteCep(e);
    e.appendTextChild(QStringLiteral("cPais"), QStringLiteral("1058"));
    e.appendTextChild(QStringLiteral("xPais"), QStringLiteral("Brasil"));
    // The phone follows the country, which is why buildAteCep leaves it out.
    e.appendTextChild(QStringLiteral("fone"), fone);
    return e;
}

void EnderEmit::parse(const XmlElement& element) { parseCampos(element); }
