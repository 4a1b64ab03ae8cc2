/*
 * Builds the distribution query from its plain fields and reads one back, using DistNsu for the
 * nested element that carries the last NSU.
 */
#include "pkg_nota_fiscal_eletronica/src/nfe_builder/dist_dfe_int/dist_dfe_int.h"

#include "pkg_nota_fiscal_eletronica/src/shared/nfe_layout.h"
#include "pkg_utils/exceptions/app_exception.h"

DistDFeInt::DistDFeInt(Args a)
    : tpAmb(std::move(a.tpAmb)),
      cUFAutor(std::move(a.cUFAutor)),
      CNPJ(std::move(a.CNPJ)),
      CPF(std::move(a.CPF)),
      ultNSU(std::move(a.ultNSU)) {}

XmlElement DistDFeInt::build(const XmlElement*) const {
    XmlElement e(QStringLiteral("distDFeInt"), NFeLayout::namespaceNFe());
    e.setAttribute(QStringLiteral("versao"), QStringLiteral("1.01"));
    e.appendTextChild(QStringLiteral("tpAmb"), tpAmb);
    e.appendTextChild(QStringLiteral("cUFAutor"), cUFAutor);
    // Just one identification is written, and CNPJ wins when both are filled. With neither, the
    // exception leaves the caller without any element.
    if (!CNPJ.isEmpty())
        e.appendTextChild(QStringLiteral("CNPJ"), CNPJ);
    else if (!CPF.isEmpty())
        e.appendTextChild(QStringLiteral("CPF"), CPF);
    else
        throw AppException(QStringLiteral("Informe o CNPJ ou o CPF da consulta de documentos."));
    e.appendChild(DistNsu(ultNSU).build(&e));
    return e;
}

void DistDFeInt::parse(const XmlElement& e) {
    tpAmb = e.childText(QStringLiteral("tpAmb"));
    cUFAutor = e.childText(QStringLiteral("cUFAutor"));
    CNPJ = e.childText(QStringLiteral("CNPJ"));
    CPF = e.childText(QStringLiteral("CPF"));
    // When distNSU is missing, this fresh object leaves ultNSU null, so a value from an earlier
    // parse does not survive.
    DistNsu nsu;
    if (const XmlElement* child = e.firstChild(QStringLiteral("distNSU")))
        nsu.parse(*child);
    ultNSU = nsu.ultNSU;
}
