#pragma once

#include "pkg_nota_fiscal_eletronica/src/danfe/pdf/layout/pdf_elemento.h"

// The width one column takes in every row it appears in: the widest natural width of its
// pieces, so the pieces of many rows line up.
class PdfLarguraComum {
public:
    void adicionar(PdfElementoPtr elemento) { membros_.append(std::move(elemento)); }
    double largura(const PdfContexto& contexto) const;

private:
    PdfElementos membros_;
    mutable double largura_ = -1;
};
