/*
 * Writes and reads the DFeReferenciado group through one table that pairs element names with
 * members, so both directions cover the same two fields.
 */
#include "pkg_nota_fiscal_eletronica/src/nfe_builder/env_nfe/nfe/inf_nfe/det/dfe_referenciado.h"

#include "pkg_nota_fiscal_eletronica/src/nfe_builder/xml_grupo.h"
#include "pkg_nota_fiscal_eletronica/src/shared/nfe_string_extension.h"

namespace dfe_referenciado_impl {

// A new field needs its entry here: build and parse reach the members through this table alone.
const XmlGrupo::CampoTexto<DFeReferenciado> campos[] = {
    {QStringLiteral("chaveAcesso"), &DFeReferenciado::chaveAcesso},
    {QStringLiteral("nItem"), &DFeReferenciado::nItem},
};

} // namespace dfe_referenciado_impl

// A null value skips the check and stays null. A given key is mandatory and has a width of exactly
// 44; the item number is optional, with 1 to 3 digits.
DFeReferenciado::DFeReferenciado(const QString& chave, const QString& item)
    : chaveAcesso(StringExtension::toNFeWhenGiven(chave, Tipo::N, true, 44, 44,
                                                  QStringLiteral("Chave de acesso do DF-e referenciado"))),
      nItem(StringExtension::toNFeWhenGiven(item, Tipo::N, false, 1, 3,
                                            QStringLiteral("Número do item do documento referenciado"))) {}

XmlElement DFeReferenciado::build(const XmlElement*) const {
    XmlElement e(QStringLiteral("DFeReferenciado"));
    XmlGrupo::appendCampos(e, *this, dfe_referenciado_impl::campos);
    return e;
}

void DFeReferenciado::parse(const XmlElement& e) {
    XmlGrupo::parseCampos(e, *this, dfe_referenciado_impl::campos);
}
