/*
 * Builds the roll's consumer paragraph from the optional recipient, as a bold run for the document
 * and a plain run for name and address.
 */
#include "pkg_nota_fiscal_eletronica/src/danfe/pdf/danfe_consumidor.h"

#include "pkg_nota_fiscal_eletronica/src/danfe/mask.h"
#include "pkg_nota_fiscal_eletronica/src/danfe/pdf/danfe_cabecalho.h"
#include "pkg_nota_fiscal_eletronica/src/danfe/pdf/layout/pdf_texto.h"
#include "pkg_nota_fiscal_eletronica/src/nfe_builder/env_nfe/nfe/inf_nfe/dest/dest.h"

namespace DanfeConsumidor {

PdfElementoPtr build(const std::optional<Dest>& dest) {
    if (!dest) return PdfTexto::de(QStringLiteral("Consumidor não identificado"), {});
    QString tipo;
    QString documento;
    // The first filled field wins, in the order CPF, CNPJ, foreign id. The foreign id is printed
    // as it comes, without a mask.
    if (!dest->CPF.isEmpty()) {
        tipo = QStringLiteral("CPF");
        documento = Mask::cpf(dest->CPF);
    } else if (!dest->CNPJ.isEmpty()) {
        tipo = QStringLiteral("CNPJ");
        documento = Mask::cnpj(dest->CNPJ);
    } else if (!dest->idEstrangeiro.isEmpty()) {
        tipo = QStringLiteral("Id. Estrangeiro");
        documento = dest->idEstrangeiro;
    }
    QList<PdfTrecho> trechos{{QStringLiteral("CONSUMIDOR - ") + tipo + QStringLiteral(": ") + documento, true}};
    if (!dest->xNome.isEmpty()) {
        QString nome = u'\n' + dest->xNome + u' ';
        // The street decides whether the address is printed: a city or district alone is not
        // enough. The address also depends on the name, as it is added to the same run.
        if (dest->enderDest && !dest->enderDest->xLgr.isEmpty())
            nome += QStringLiteral(" - ") + DanfeCabecalho::endereco(&*dest->enderDest);
        trechos.append({nome});
    }
    return std::make_shared<PdfTexto>(trechos);
}

}  // namespace DanfeConsumidor
