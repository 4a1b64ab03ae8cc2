/*
 * Validates and normalizes the carrier's data on construction, and maps it to and from XML. The
 * identifying document is handled by hand because just one of CPF and CNPJ is written; the other
 * fields go through a shared table in its order. Parse applies none of the constructor's rules.
 */
#include "pkg_nota_fiscal_eletronica/src/nfe_builder/env_nfe/nfe/inf_nfe/transp/transporta.h"

#include "pkg_nota_fiscal_eletronica/src/nfe_builder/xml_grupo.h"
#include "pkg_nota_fiscal_eletronica/src/shared/nfe_string_extension.h"
#include "pkg_utils/extensions/string_extension.h"

namespace transporta_impl {

// Written after the carrier's document.
const XmlGrupo::CampoTexto<Transporta> campos[] = {
    {QStringLiteral("xNome"), &Transporta::xNome}, {QStringLiteral("IE"), &Transporta::IE},
    {QStringLiteral("xEnder"), &Transporta::xEnder}, {QStringLiteral("xMun"), &Transporta::xMun},
    {QStringLiteral("UF"), &Transporta::UF},
};

} // namespace transporta_impl

Transporta::Transporta(const Args& a) {
    using StringExtension::toNFe;
    using StringExtension::toNFeWhenGiven;
    // Fields are checked from here down and the first bad one throws, so only its label is
    // reported.
    CNPJ = toNFeWhenGiven(a.CNPJ, Tipo::A, false, 14, 14, QStringLiteral("CNPJ do transportador"));
    xNome = toNFeWhenGiven(a.xNome, Tipo::C, false, 2, 60, QStringLiteral("Razão social ou nome do transportador"));
    // The mask goes before the length rule: "1234.5678.9012.3456" becomes 16 digits and is cut to
    // 14, while "1." becomes one character and is refused.
    if (!a.IE.isNull())
        IE = toNFe(StringExtension::removerMaskCpfCnpj(a.IE), Tipo::C, false, 2, 14,
                   QStringLiteral("IE do transportador"));
    // The address may be missing too: a carrier with nothing but a CNPJ is accepted and gets no
    // xEnder.
    xEnder = toNFe(a.xEnder, Tipo::C, false, 1, 60, QStringLiteral("Endereço do transportador"));
    xMun = toNFeWhenGiven(a.xMun, Tipo::C, false, 1, 60, QStringLiteral("Nome do município do transportador"));
    UF = toNFeWhenGiven(a.UF, Tipo::C, false, 2, 2, QStringLiteral("Sigla da UF do transportador"));
}

XmlElement Transporta::build(const XmlElement*) const {
    XmlElement e(QStringLiteral("transporta"));
    // The constructor doesn't set CPF, so a carrier made from Args takes the CNPJ branch.
    if (!CPF.isNull())
        e.appendTextChild(QStringLiteral("CPF"), CPF);
    else
        e.appendTextChild(QStringLiteral("CNPJ"), CNPJ);
    XmlGrupo::appendCampos(e, *this, transporta_impl::campos);
    return e;
}

void Transporta::parse(const XmlElement& e) {
    // Both documents are kept as read; the choice between them is left to build.
    CNPJ = e.childText(QStringLiteral("CNPJ"));
    CPF = e.childText(QStringLiteral("CPF"));
    XmlGrupo::parseCampos(e, *this, transporta_impl::campos);
}
