#pragma once

#include "pkg_nota_fiscal_eletronica/src/danfe/pdf/i_danfe_componente.h"

class Danfe;

// The totals and payments of the roll; the A4 shows its totals in the header's boxes.
class DanfeTotais : public IDanfeComponente {
public:
    explicit DanfeTotais(const Danfe& danfe) : danfe_(danfe) {}

    PdfElementos build() const override;

    // A row with the label (and an optional subtitle under it) on the left and the value on
    // the right, in one weight.
    static PdfElementoPtr emLinha(const QString& label, const QString& valor, const QString& subtitulo = {},
                                  bool negrito = false);

private:
    PdfElementos modelo65() const;

    const Danfe& danfe_;
};
