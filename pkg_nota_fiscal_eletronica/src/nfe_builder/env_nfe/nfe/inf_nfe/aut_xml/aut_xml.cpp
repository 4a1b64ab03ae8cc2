/*
 * Takes a CPF or CNPJ through the checking constructor, or as read through parse, and writes a
 * single one of them. The constructor refuses input where both are blank.
 */
#include "pkg_nota_fiscal_eletronica/src/nfe_builder/env_nfe/nfe/inf_nfe/aut_xml/aut_xml.h"

#include "pkg_nota_fiscal_eletronica/src/shared/campo_obrigatorio_exception.h"
#include "pkg_nota_fiscal_eletronica/src/shared/nfe_string_extension.h"
#include "pkg_utils/extensions/string_extension.h"

AutXML::AutXML(const Args& a) {
    if (isNullOrWhiteSpace(a.CPF) && isNullOrWhiteSpace(a.CNPJ))
        throw CampoObrigatorioException(QStringLiteral("CPF/CNPJ autorizado a acessar o XML"));
    CPF = StringExtension::toNFeWhenGiven(a.CPF, Tipo::N, false, 11, 11,
                                          QStringLiteral("CPF autorizado a acessar o XML"));
    CNPJ = StringExtension::toNFeWhenGiven(a.CNPJ, Tipo::A, false, 14, 14,
                                           QStringLiteral("CNPJ autorizado a acessar o XML"));
}

XmlElement AutXML::build(const XmlElement*) const {
    XmlElement e(QStringLiteral("autXML"));
    // When both are filled the CPF wins and the CNPJ is left out. The test is for null, so a CPF
    // read as an empty string would still be chosen.
    if (!CPF.isNull())
        e.appendTextChild(QStringLiteral("CPF"), CPF);
    else
        e.appendTextChild(QStringLiteral("CNPJ"), CNPJ);
    return e;
}

void AutXML::parse(const XmlElement& e) {
    CPF = e.childText(QStringLiteral("CPF"));
    CNPJ = e.childText(QStringLiteral("CNPJ"));
}
