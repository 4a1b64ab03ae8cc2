/*
 * Gives both kinds of observation one way to be written and read; they differ only in the element
 * name handed over by the derived class's constructor.
 */
#include "pkg_nota_fiscal_eletronica/src/nfe_builder/env_nfe/nfe/inf_nfe/inf_adic/observacao.h"

#include "pkg_nota_fiscal_eletronica/src/shared/nfe_string_extension.h"

XmlElement Observacao::build(const XmlElement*) const {
    XmlElement e(elementName_);
    e.setAttribute(QStringLiteral("xCampo"), xCampo);
    e.appendTextChild(QStringLiteral("xTexto"), xTexto);
    return e;
}

// The element's own name is not looked at; the caller selects the matching elements.
void Observacao::parse(const XmlElement& e) {
    xCampo = e.attribute(QStringLiteral("xCampo"));
    xTexto = e.childText(QStringLiteral("xTexto"));
}

// Delegates to the default constructor, which sets the element name, before filling the texts;
// this is why they are assigned in the body. Both are required, and the name is checked first.
ObsCont::ObsCont(const QString& campo, const QString& texto) : ObsCont() {
    xCampo = StringExtension::toNFe(campo, Tipo::C, true, 1, 20,
                                    QStringLiteral("Identificação da observação do contribuinte"));
    xTexto = StringExtension::toNFe(texto, Tipo::C, true, 1, 60,
                                    QStringLiteral("Conteúdo da observação do contribuinte"));
}
