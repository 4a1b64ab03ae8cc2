#include "pkg_nota_fiscal_eletronica/src/nfe_builder/dist_dfe_int/lote_dist_dfe_int.h"

#include "pkg_nota_fiscal_eletronica/src/nfe_builder/xml_grupo.h"

XmlElement LoteDistDFeInt::build(const XmlElement*) const {
    XmlElement e(QStringLiteral("loteDistDFeInt"));
    XmlGrupo::appendLista(e, docZip);
    return e;
}

void LoteDistDFeInt::parse(const XmlElement& e) { XmlGrupo::parseLista(e, QStringLiteral("docZip"), docZip); }
