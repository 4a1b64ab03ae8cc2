#pragma once

#include "pkg_nota_fiscal_eletronica/src/danfe/pdf/i_danfe_componente.h"

class Danfe;

// The footer: homologation notice, taxes, complementary information and the sale's texts on
// the roll; the complementary information and the tax authority's box on page 1 of the A4.
class DanfeRodape : public IDanfeComponente {
public:
    explicit DanfeRodape(const Danfe& danfe) : danfe_(danfe) {}

    PdfElementos build() const override;

    // Issued in SEFAZ's homologation environment (tpAmb "2").
    bool homologacao() const;
    // The fiscal and complementary texts and the taxpayer's observations on one line each
    // cleaned of line breaks and tabs, joined by one blank.
    QString dadosAdicionais() const;

private:
    PdfElementos modelo65() const;
    PdfElementos modelo55() const;

    const Danfe& danfe_;
};
