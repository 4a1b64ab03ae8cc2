/*
 * Builds and reads the additional information of a document. The constructor fills only the
 * complementary text and the taxpayer's observations, while parse can fill every part; build
 * writes whatever is there.
 */
#include "pkg_nota_fiscal_eletronica/src/nfe_builder/env_nfe/nfe/inf_nfe/inf_adic/inf_adic.h"

#include "pkg_nota_fiscal_eletronica/src/nfe_builder/xml_grupo.h"
#include "pkg_nota_fiscal_eletronica/src/shared/nfe_string_extension.h"

// The text is optional: null leaves infCpl out, and anything beyond 5000 characters is cut. The
// observations were already checked by their own constructor.
InfAdic::InfAdic(const QString& complementar, QList<ObsCont> observacoes)
    : infCpl(StringExtension::toNFe(complementar, Tipo::C, false, 1, 5000,
                                    QStringLiteral("Informações complementares de interesse do contribuinte"))),
      obsCont(std::move(observacoes)) {}

XmlElement InfAdic::build(const XmlElement*) const {
    XmlElement e(QStringLiteral("infAdic"));
    e.appendTextChild(QStringLiteral("infAdFisco"), infAdFisco);
    e.appendTextChild(QStringLiteral("infCpl"), infCpl);
    // The lists follow the texts in layout order; an empty list adds nothing.
    XmlGrupo::appendLista(e, obsCont);
    XmlGrupo::appendLista(e, obsFisco);
    XmlGrupo::appendLista(e, procRef);
    return e;
}

void InfAdic::parse(const XmlElement& e) {
    infAdFisco = e.childText(QStringLiteral("infAdFisco"));
    infCpl = e.childText(QStringLiteral("infCpl"));
    XmlGrupo::parseLista(e, QStringLiteral("obsCont"), obsCont);
    XmlGrupo::parseLista(e, QStringLiteral("obsFisco"), obsFisco);
    XmlGrupo::parseLista(e, QStringLiteral("procRef"), procRef);
}
