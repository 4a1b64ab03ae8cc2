#pragma once

#include "pkg_nota_fiscal_eletronica/src/danfe/pdf/layout/pdf_elemento.h"

// One block of a DANFE (header, items, totals, document information, footer): its elements
// in order, in the variant of the document's model.
class IDanfeComponente {
public:
    virtual ~IDanfeComponente() = default;
    virtual PdfElementos build() const = 0;
};
