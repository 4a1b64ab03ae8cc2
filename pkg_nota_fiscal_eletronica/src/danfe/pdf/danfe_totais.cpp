/*
 * Lists the sale's totals, payments and change as label and value rows on the roll; for the other
 * layout build() returns an empty list. The gross total and the amount to pay come from the
 * document's own totals, while discounts, surcharges and freight are summed here from the items.
 * emLinha() gives the rows their common form. infNFe must be set; total and pag may be missing.
 */
#include "pkg_nota_fiscal_eletronica/src/danfe/pdf/danfe_totais.h"

#include "pkg_nota_fiscal_eletronica/src/danfe/danfe_format.h"
#include "pkg_nota_fiscal_eletronica/src/danfe/forma_pagamento.h"
#include "pkg_nota_fiscal_eletronica/src/danfe/pdf/danfe.h"
#include "pkg_nota_fiscal_eletronica/src/danfe/pdf/danfe_item.h"
#include "pkg_nota_fiscal_eletronica/src/danfe/pdf/layout/pdf_coluna.h"
#include "pkg_nota_fiscal_eletronica/src/danfe/pdf/layout/pdf_espaco.h"
#include "pkg_nota_fiscal_eletronica/src/danfe/pdf/layout/pdf_linha.h"
#include "pkg_nota_fiscal_eletronica/src/danfe/pdf/layout/pdf_texto.h"

PdfElementos DanfeTotais::build() const {
    return danfe_.layout() == Danfe::Layout::Rolo ? modelo65() : PdfElementos{};
}

PdfElementoPtr DanfeTotais::emLinha(const QString& label, const QString& valor, const QString& subtitulo, bool negrito) {
    PdfElementos esquerda{PdfTexto::de(label, {.negrito = negrito})};
    // Without a subtitle no second text is added, so the row keeps the height of one line.
    if (!subtitulo.isEmpty()) esquerda << PdfTexto::de(subtitulo, {.negrito = negrito, .tamanho = 10});
    return std::make_shared<PdfLinha>(QList<PdfLinha::Filho>{
        {.elemento = std::make_shared<PdfColuna>(esquerda), .flex = 1},
        {.elemento = PdfEspaco::horizontal(10)},
        {.elemento = PdfTexto::de(valor, {.negrito = negrito, .alinhamento = Qt::AlignRight})},
    });
}

PdfElementos DanfeTotais::modelo65() const {
    using DanfeFormat::money;
    using DanfeFormat::numero;
    const InfNFe& infNFe = *danfe_.nfe.infNFe;
    // A document without totals falls back to a default ICMSTot, so the rows below are printed all
    // the same.
    const ICMSTot tot = infNFe.total && infNFe.total->ICMSTot ? *infNFe.total->ICMSTot : ICMSTot();
    double descontos = 0;
    double acrescimos = 0;
    double fretes = 0;
    // The item count printed below is the number of lines, not of units: 3 cans and 0.455 of bread
    // count as 2.
    const QList<DanfeItem> itens = DanfeItem::doDocumento(infNFe);
    for (const DanfeItem& item : itens) {
        descontos += item.desconto;
        acrescimos += item.acrescimo;
        fretes += item.frete;
    }
    PdfElementos out{PdfEspaco::vertical(10),
                     emLinha(QStringLiteral("Qtde. total de itens"), QString::number(itens.size())),
                     emLinha(QStringLiteral("Valor total R$"), money(numero(tot.vProd)))};
    // These three rows appear only above zero: item discounts of 1.00 and 0 print "R$ 1,00", and a
    // sale without freight has no freight row.
    if (descontos > 0) out << emLinha(QStringLiteral("Desconto total R$"), money(descontos));
    if (acrescimos > 0) out << emLinha(QStringLiteral("Acréscimo total R$"), money(acrescimos));
    if (fretes > 0) out << emLinha(QStringLiteral("Frete total R$"), money(fretes));
    out << emLinha(QStringLiteral("Valor a Pagar R$"), money(numero(tot.vNF)), {}, true) << PdfEspaco::vertical(10)
        << emLinha(QStringLiteral("FORMA PAGAMENTO"), QStringLiteral("VALOR PAGO R$"));
    if (infNFe.pag) {
        for (const DetPag& detPag : infNFe.pag->detPag)
            out << emLinha(FormaPagamento::descricao(detPag), FormaPagamento::valor(detPag), FormaPagamento::bandeira(detPag));
        // Change belongs to the payment group, so it is read only when there is one, and zero
        // change prints no row.
        const double troco = numero(infNFe.pag->vTroco);
        if (troco > 0) out << emLinha(QStringLiteral("Troco R$"), money(troco));
    }
    return out;
}
