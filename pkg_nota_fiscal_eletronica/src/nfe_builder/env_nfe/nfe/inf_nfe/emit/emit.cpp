/*
 * Builds the issuer's emit element from checked company data and reads one back from a document.
 * The constructor accepts a CNPJ only, while parse also takes a CPF and the IEST, IM and CNAE
 * fields, unchecked, so that build can write them again.
 */
#include "pkg_nota_fiscal_eletronica/src/nfe_builder/env_nfe/nfe/inf_nfe/emit/emit.h"

#include "pkg_nota_fiscal_eletronica/src/shared/campo_obrigatorio_exception.h"
#include "pkg_nota_fiscal_eletronica/src/shared/nfe_string_extension.h"
#include "pkg_utils/extensions/string_extension.h"

Emit::Emit(const Args& a) {
    using StringExtension::toNFe;
    using StringExtension::toNFeWhenGiven;
    // Catches null and empty alike, before the other fields, because the CNPJ conversion at the
    // end is not marked as required and checks only for 14 characters.
    if (a.CNPJ.isEmpty())
        throw CampoObrigatorioException(QStringLiteral("CPF/CNPJ do emitente"));
    xNome = toNFeWhenGiven(a.xNome, Tipo::C, true, 2, 60, QStringLiteral("Nome do emitente"));
    xFant = toNFeWhenGiven(a.xFant, Tipo::C, false, 1, 60, QStringLiteral("Nome fantasia do emitente"));
    enderEmit = a.enderEmit;
    // A null IE is skipped and stays unwritten. The mask comes off before the length check, so
    // "90.123.456-78" is judged as "9012345678", and ".-" becomes empty and is refused as missing.
    if (!a.IE.isNull())
        IE = toNFe(StringExtension::removerMaskCpfCnpj(a.IE), Tipo::C, true, 2, 14,
                   QStringLiteral("IE do emitente"));
    CRT = toNFeWhenGiven(a.CRT, Tipo::N, true, 1, 1, QStringLiteral("CRT do emitente"));
    CNPJ = toNFe(a.CNPJ, Tipo::A, false, 14, 14, QStringLiteral("CNPJ do emitente"));
}

XmlElement Emit::build(const XmlElement*) const {
    XmlElement e(QStringLiteral("emit"));
    // CPF and CNPJ exclude each other and CPF wins when set, which the constructor never does. The
    // test is for null, which is what parse stores when the element is absent.
    if (!CPF.isNull())
        e.appendTextChild(QStringLiteral("CPF"), CPF);
    else
        e.appendTextChild(QStringLiteral("CNPJ"), CNPJ);
    e.appendTextChild(QStringLiteral("xNome"), xNome);
    e.appendTextChild(QStringLiteral("xFant"), xFant);
    if (enderEmit)
        e.appendChild(enderEmit->build(&e));
    e.appendTextChild(QStringLiteral("IE"), IE);
    e.appendTextChild(QStringLiteral("IEST"), IEST);
    e.appendTextChild(QStringLiteral("IM"), IM);
    e.appendTextChild(QStringLiteral("CNAE"), CNAE);
    e.appendTextChild(QStringLiteral("CRT"), CRT);
    return e;
}

void Emit::parse(const XmlElement& e) {
    CNPJ = e.childText(QStringLiteral("CNPJ"));
    CPF = e.childText(QStringLiteral("CPF"));
    xNome = e.childText(QStringLiteral("xNome"));
    xFant = e.childText(QStringLiteral("xFant"));
    // Drops any address from an earlier parse, so a document without enderEmit does not inherit
    // it.
    enderEmit.reset();
    if (const XmlElement* child = e.firstChild(QStringLiteral("enderEmit"))) {
        enderEmit.emplace();
        enderEmit->parse(*child);
    }
    IE = e.childText(QStringLiteral("IE"));
    IEST = e.childText(QStringLiteral("IEST"));
    IM = e.childText(QStringLiteral("IM"));
    CNAE = e.childText(QStringLiteral("CNAE"));
    CRT = e.childText(QStringLiteral("CRT"));
}
