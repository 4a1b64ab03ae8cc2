/*
 * Writes the freight modality, then the carrier if there is one, then the volumes, and reads the
 * same three back. The modality is validated on construction but taken as is by parse, so a
 * received document isn't rejected here for its value.
 */
#include "pkg_nota_fiscal_eletronica/src/nfe_builder/env_nfe/nfe/inf_nfe/transp/transp.h"

#include "pkg_nota_fiscal_eletronica/src/nfe_builder/xml_grupo.h"
#include "pkg_nota_fiscal_eletronica/src/shared/nfe_string_extension.h"

Transp::Transp(const QString& modalidade, std::optional<Transporta> carrier)
    : modFrete(StringExtension::toNFe(modalidade, Tipo::N, true, 1, 1, QStringLiteral("Modalidade do frete"))),
      transporta(std::move(carrier)) {}

XmlElement Transp::build(const XmlElement*) const {
    XmlElement e(QStringLiteral("transp"));
    e.appendTextChild(QStringLiteral("modFrete"), modFrete);
    XmlGrupo::appendGrupo(e, transporta);
    XmlGrupo::appendLista(e, vol);
    return e;
}

void Transp::parse(const XmlElement& e) {
    modFrete = e.childText(QStringLiteral("modFrete"));
    XmlGrupo::parseGrupo(e, QStringLiteral("transporta"), transporta);
    XmlGrupo::parseLista(e, QStringLiteral("vol"), vol);
}
