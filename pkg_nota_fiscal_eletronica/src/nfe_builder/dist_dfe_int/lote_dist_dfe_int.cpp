#include "pkg_nota_fiscal_eletronica/src/nfe_builder/dist_dfe_int/lote_dist_dfe_int.h"

#include "pkg_nota_fiscal_eletronica/src/nfe_builder/xml_grupo.h"
#include "pkg_nota_fiscal_eletronica/src/shared/gzip_utils.h"

XmlElement LoteDistDFeInt::build(const XmlElement*) const {
    XmlElement e(QStringLiteral("loteDistDFeInt"));
    XmlGrupo::appendLista(e, docZip);
    return e;
}

// The documents of one reply share one allowance: fifty documents each just under the
// limit of one would still inflate to gigabytes. One document that cannot be read is kept
// with the reason and the others are read: SEFAZ hands the same document out at the same NSU
// for ever, so failing the reply at it would keep every later one from the recipient.
void LoteDistDFeInt::parse(const XmlElement& e) {
    docZip.clear();
    qsizetype restante = GZipUtils::kMaxUnzippedSize;
    for (const XmlElement* child : e.childElements(QStringLiteral("docZip"))) {
        DocZip item;
        try {
            item.parse(*child, restante);
        } catch (const std::exception& erro) {
            // What it inflated to before the fault is no document, and none of its kinds was set.
            item.conteudo.clear();
            item.falha = QString::fromUtf8(erro.what());
        }
        restante -= item.tamanhoDescompactado();
        docZip.append(std::move(item));
    }
}
