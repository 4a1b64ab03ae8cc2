/*
 * Measures the widest member on the first call and returns that stored width afterwards.
 */
#include "pkg_nota_fiscal_eletronica/src/danfe/pdf/layout/pdf_largura_comum.h"

double PdfLarguraComum::largura(const PdfContexto& contexto) const {
    // Negative means not measured yet, so members must be added before the first call.
    if (largura_ < 0) {
        largura_ = 0;
        for (const PdfElementoPtr& membro : membros_) largura_ = std::max(largura_, membro->larguraNatural(contexto));
    }
    return largura_;
}
