#pragma once

#include "pkg_nota_fiscal_eletronica/src/danfe/pdf/i_danfe_componente.h"

#include <QDateTime>

class Danfe;

// The roll's document information: where to consult the document, its QR code, the consumer,
// number, series and emission, and the protocol or the contingency notice. The A4 has none.
class DanfeInformacoesDocumento : public IDanfeComponente {
public:
    DanfeInformacoesDocumento(const Danfe& danfe, const QDateTime& agora) : danfe_(danfe), agora_(agora) {}

    PdfElementos build() const override;

private:
    PdfElementos modelo65() const;
    PdfElementos protocoloAutorizacao() const;

    const Danfe& danfe_;
    QDateTime agora_;
};
