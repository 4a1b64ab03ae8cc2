/*
 * Fills a recipient in one of two ways and writes it in the layout order. The constructor
 * normalises and checks caller data, while parse copies the texts of a received element unchecked,
 * so build has to cope with recipients the constructor would refuse. Members left null produce no
 * element.
 */
#include "pkg_nota_fiscal_eletronica/src/nfe_builder/env_nfe/nfe/inf_nfe/dest/dest.h"

#include "pkg_nota_fiscal_eletronica/src/shared/campo_obrigatorio_exception.h"
#include "pkg_nota_fiscal_eletronica/src/shared/nfe_string_extension.h"
#include "pkg_utils/extensions/string_extension.h"

Dest::Dest(const Args& a) {
    using StringExtension::toNFe;
    using StringExtension::toNFeWhenGiven;
    // This check comes first, so a missing identification is reported before any other broken
    // field. CPF and CNPJ formats are checked last.
    if (isNullOrWhiteSpace(a.CPF) && isNullOrWhiteSpace(a.CNPJ))
        throw CampoObrigatorioException(QStringLiteral("CPF/CNPJ"));
    xNome = toNFeWhenGiven(a.xNome, Tipo::C, false, 2, 60,
                           QStringLiteral("Razão social ou nome do destinatário"));
    enderDest = a.enderDest;
    indIEDest = toNFe(a.indIEDest, Tipo::N, false, 1, 1, QStringLiteral("Indicador da IE do destinatário"));
    // Only a null IE is skipped here. An empty one still goes to toNFe, unlike the fields that use
    // toNFeWhenGiven.
    if (!a.IE.isNull())
        IE = toNFe(StringExtension::removerMaskCpfCnpj(a.IE), Tipo::N, false, 2, 14,
                   QStringLiteral("IE do destinatário"));
    email = toNFeWhenGiven(a.email, std::nullopt, false, 1, 60, QStringLiteral("E-mail do destinatário"));
    CNPJ = toNFeWhenGiven(a.CNPJ, Tipo::A, false, 14, 14, QStringLiteral("CNPJ do destinatário"));
    CPF = toNFeWhenGiven(a.CPF, Tipo::N, false, 11, 11, QStringLiteral("CPF do destinatário"));
}

XmlElement Dest::build(const XmlElement*) const {
    XmlElement e(QStringLiteral("dest"));
    // One identification is written, in the order CPF, CNPJ, idEstrangeiro. The last is filled
    // only by parse, and when it is null too, no identification appears.
    if (!CPF.isNull())
        e.appendTextChild(QStringLiteral("CPF"), CPF);
    else if (!CNPJ.isNull())
        e.appendTextChild(QStringLiteral("CNPJ"), CNPJ);
    else
        e.appendTextChild(QStringLiteral("idEstrangeiro"), idEstrangeiro);
    e.appendTextChild(QStringLiteral("xNome"), xNome);
    if (enderDest)
        e.appendChild(enderDest->build(&e));
    e.appendTextChild(QStringLiteral("indIEDest"), indIEDest);
    e.appendTextChild(QStringLiteral("IE"), IE);
    e.appendTextChild(QStringLiteral("ISUF"), ISUF);
    e.appendTextChild(QStringLiteral("IM"), IM);
    e.appendTextChild(QStringLiteral("email"), email);
    return e;
}

void Dest::parse(const XmlElement& e) {
    CNPJ = e.childText(QStringLiteral("CNPJ"));
    CPF = e.childText(QStringLiteral("CPF"));
    idEstrangeiro = e.childText(QStringLiteral("idEstrangeiro"));
    xNome = e.childText(QStringLiteral("xNome"));
    // Clearing first keeps an address from an earlier parse out of a recipient whose element has
    // none.
    enderDest.reset();
    if (const XmlElement* child = e.firstChild(QStringLiteral("enderDest"))) {
        enderDest.emplace();
        enderDest->parse(*child);
    }
    indIEDest = e.childText(QStringLiteral("indIEDest"));
    IE = e.childText(QStringLiteral("IE"));
    ISUF = e.childText(QStringLiteral("ISUF"));
    IM = e.childText(QStringLiteral("IM"));
    email = e.childText(QStringLiteral("email"));
}
