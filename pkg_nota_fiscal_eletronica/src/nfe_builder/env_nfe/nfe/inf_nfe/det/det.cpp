/*
 * Assembles one item from groups that are already built and reads it back group by group. The item
 * number and the free text are the only values checked here, because the product and tax groups
 * arrive as finished objects. Parsing skips those checks and leaves a missing group empty, so
 * build omits it.
 */
#include "pkg_nota_fiscal_eletronica/src/nfe_builder/env_nfe/nfe/inf_nfe/det/det.h"

#include "pkg_nota_fiscal_eletronica/src/nfe_builder/xml_grupo.h"
#include "pkg_nota_fiscal_eletronica/src/shared/nfe_string_extension.h"

// Args is taken by value so that its groups can be moved. The product and tax groups are set even
// if the caller left them at their defaults, since they are not optional in Args.
Det::Det(Args a)
    : nItem(StringExtension::toNFe(a.nItem, Tipo::N, true, 1, 3, QStringLiteral("Número do item"))),
      prod(std::move(a.prod)),
      imposto(std::move(a.imposto)),
      impostoDevol(std::move(a.impostoDevol)),
      dfeReferenciado(std::move(a.dfeReferenciado)),
      infAdProd(StringExtension::toNFeWhenGiven(a.infAdProd, Tipo::C, false, 1, 500,
                                                QStringLiteral("Informações adicionais do produto"))) {}

XmlElement Det::build(const XmlElement*) const {
    XmlElement e(QStringLiteral("det"));
    // Five is the most children an item can have: four groups and the free text.
    e.reserve(5);
    e.setAttribute(QStringLiteral("nItem"), nItem);
    XmlGrupo::appendGrupo(e, prod);
    XmlGrupo::appendGrupo(e, imposto);
    XmlGrupo::appendGrupo(e, impostoDevol);
    // The layout places the free text before the referenced item; the other way round
    // SEFAZ refuses the whole document.
    e.appendTextChild(QStringLiteral("infAdProd"), infAdProd);
    XmlGrupo::appendGrupo(e, dfeReferenciado);
    return e;
}

// Children are looked up by name, so the order of these calls need not follow the layout.
void Det::parse(const XmlElement& e) {
    nItem = e.attribute(QStringLiteral("nItem"));
    XmlGrupo::parseGrupo(e, QStringLiteral("prod"), prod);
    XmlGrupo::parseGrupo(e, QStringLiteral("imposto"), imposto);
    XmlGrupo::parseGrupo(e, QStringLiteral("impostoDevol"), impostoDevol);
    XmlGrupo::parseGrupo(e, QStringLiteral("DFeReferenciado"), dfeReferenciado);
    infAdProd = e.childText(QStringLiteral("infAdProd"));
}
