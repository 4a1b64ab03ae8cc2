#pragma once

#include "pkg_nota_fiscal_eletronica/src/danfe/pdf/i_danfe_componente.h"

class Danfe;

// The items: a list with aligned columns on the roll, the products table on the A4 (the body
// that flows over the pages).
class DanfeItens : public IDanfeComponente {
public:
    explicit DanfeItens(const Danfe& danfe) : danfe_(danfe) {}

    PdfElementos build() const override;

private:
    PdfElementos modelo65() const;
    PdfElementos modelo55() const;

    const Danfe& danfe_;
};
