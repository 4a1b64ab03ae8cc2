#pragma once

#include "pkg_nota_fiscal_eletronica/src/danfe/pdf/i_danfe_componente.h"

#include <QDateTime>

class Danfe;
class EnderecoNFe;

// The header: the issuer and the title on the roll; the receipt stub and the issuer,
// identification, recipient, tax and transport boxes on page 1 of the A4.
class DanfeCabecalho : public IDanfeComponente {
public:
    // `totalPaginas` is the A4 page count printed as "PÁGINA 1 de N".
    DanfeCabecalho(const Danfe& danfe, const QDateTime& agora, int totalPaginas = 1);

    PdfElementos build() const override;

    // The non-empty ones among street, number, district, city and state, joined by ", ".
    static QString endereco(const EnderecoNFe* endereco);
    // Issued in offline contingency (tpEmis "9").
    bool offline() const;
    // The document number padded to 9 digits, and its series.
    QString numero() const;
    QString serie() const;
    // The emission date, and the entry/exit date, in local time (the moment of generation when
    // the document has none).
    QString dhEmi() const;
    QString dhSaiEnt() const;
    // The recipient's street, number and complement.
    QString enderecoDestinatario() const;

private:
    PdfElementos modelo65() const;
    PdfElementos modelo55() const;
    PdfElementoPtr canhoto() const;
    PdfElementoPtr identificacao() const;
    PdfElementos quadros() const;

    const Danfe& danfe_;
    QDateTime agora_;
    int totalPaginas_;
};
