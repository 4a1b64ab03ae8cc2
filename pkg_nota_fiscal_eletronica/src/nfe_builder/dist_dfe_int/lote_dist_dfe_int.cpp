#include "pkg_nota_fiscal_eletronica/src/nfe_builder/dist_dfe_int/lote_dist_dfe_int.h"

#include "pkg_nota_fiscal_eletronica/src/nfe_builder/xml_grupo.h"
#include "pkg_nota_fiscal_eletronica/src/shared/gzip_utils.h"

XmlElement LoteDistDFeInt::build(const XmlElement*) const {
    XmlElement e(QStringLiteral("loteDistDFeInt"));
    XmlGrupo::appendLista(e, docZip);
    return e;
}

// The documents of one reply share one allowance: fifty documents each just under the
// limit of one would still inflate to gigabytes.
void LoteDistDFeInt::parse(const XmlElement& e) {
    docZip.clear();
    qsizetype restante = GZipUtils::kMaxUnzippedSize;
    for (const XmlElement* child : e.childElements(QStringLiteral("docZip"))) {
        DocZip item;
        item.parse(*child, restante);
        restante -= item.tamanhoDescompactado();
        docZip.append(std::move(item));
    }
}
