/*
 * Prints the body of a fiscal receipt from the document's own data, in two steps the caller runs
 * separately: itens() for the lines sold, then totaisEPagamentos() for the sums and payments. Both
 * read each entry through DanfeItem, while the numbers kept as text in the document pass through
 * DanfeFormat::numero before being formatted. The document is held by reference and must outlive
 * the block.
 */
#include "app/modules/comprovante/blocos/danfe_itens_bloco.h"

#include "app/modules/comprovante/blocos/linhas_de_palavras.h"
#include "pkg_nota_fiscal_eletronica/src/danfe/danfe_format.h"
#include "pkg_nota_fiscal_eletronica/src/danfe/forma_pagamento.h"
#include "pkg_nota_fiscal_eletronica/src/danfe/pdf/danfe_item.h"
#include "pkg_utils/extensions/double_extension.h"

DanfeItensBloco::DanfeItensBloco(IComprovante& comprovante, const InfNFe& infNFe, Opcoes opcoes)
    : comprovante_(comprovante), infNFe_(infNFe), opcoes_(opcoes) {}

void DanfeItensBloco::itens() {
    using DoubleExtension::moneyWithoutSymbol;
    for (const Det& det : infNFe_.det) {
        // An entry without product data is skipped only when codes are off; with codes on it still
        // gets its line.
        if (!det.prod && !opcoes_.comCodigo) continue;
        const DanfeItem item(det);
        const QString detalhe = DoubleExtension::formatted(DanfeFormat::numero(item.qtd)) + u' ' + item.un + u' ' +
                                moneyWithoutSymbol(item.valorUnitario) + u' ' + moneyWithoutSymbol(item.valorTotalBruto);
        const QString descricao = opcoes_.comCodigo ? item.codigo + u' ' + item.descricao : item.descricao;
        const int colunas = comprovante_.numeroColunas();
        if (opcoes_.compacto) {
            // The description has the whole width to itself here, so it is wrapped at words before
            // the figures go on the next line.
            comprovante_.text(comprovante_texto::emLinhasDePalavras(descricao, colunas));
            comprovante_.text(detalhe, {.alignment = ComprovanteAlignment::right});
        } else {
            comprovante_.textLeftAndRight(descricao, detalhe);
        }
        // Additional information holds several notes parted by " | "; "A | B" prints as two
        // separate paragraphs, each wrapped on its own.
        if (!item.infAdProd.trimmed().isEmpty())
            for (const QString& pedaco : item.infAdProd.split(QStringLiteral(" | ")))
                comprovante_.text(comprovante_texto::emLinhasDePalavras(pedaco, colunas));
        // The figures above carry the gross total, so the discount needs a line of its own.
        if (item.desconto > 0) comprovante_.textLeftAndRight(QStringLiteral(" desconto"), moneyWithoutSymbol(item.desconto));
    }
}

void DanfeItensBloco::totaisEPagamentos() {
    using DanfeFormat::numero;
    using DoubleExtension::moneyWithoutSymbol;
    // Discount, surcharge and freight are summed from the items, whereas the product total and the
    // amount due are taken from the document's totals group.
    double desconto = 0;
    double acrescimo = 0;
    double frete = 0;
    for (const Det& det : infNFe_.det) {
        const DanfeItem item(det);
        desconto += item.desconto;
        acrescimo += item.acrescimo;
        frete += item.frete;
    }
    // Both levels are optional; without them the two texts stay null and their values go through
    // numero like the rest.
    const bool comTotal = infNFe_.total && infNFe_.total->ICMSTot;
    const QString vProd = comTotal ? infNFe_.total->ICMSTot->vProd : QString();
    const QString vNF = comTotal ? infNFe_.total->ICMSTot->vNF : QString();
    // This counts entries, not units: one entry of 3 units counts as 1.
    comprovante_.textLeftAndRight(QStringLiteral("Qtde. total de itens"), QString::number(infNFe_.det.size()));
    comprovante_.textLeftAndRight(QStringLiteral("Valor total R$"), moneyWithoutSymbol(numero(vProd)));
    if (desconto > 0) comprovante_.textLeftAndRight(QStringLiteral("Desconto total R$"), moneyWithoutSymbol(desconto));
    if (acrescimo > 0) comprovante_.textLeftAndRight(QStringLiteral("Acréscimo total R$"), moneyWithoutSymbol(acrescimo));
    if (frete > 0) comprovante_.textLeftAndRight(QStringLiteral("Frete total R$"), moneyWithoutSymbol(frete));
    // Products of 100.00 with a discount of 10.00 show 90.00 here, read from vNF and not
    // recalculated.
    if (desconto > 0 || acrescimo > 0)
        comprovante_.textLeftAndRight(QStringLiteral("Valor a Pagar R$"), moneyWithoutSymbol(numero(vNF)));
    comprovante_.textLeftAndRight(QStringLiteral("FORMA PAGAMENTO"), QStringLiteral("VALOR PAGO R$"));
    // The heading above is already out by now, so it appears even when the document has no payment
    // group.
    if (!infNFe_.pag) return;
    for (const DetPag& detPag : infNFe_.pag->detPag) {
        QString descricao = FormaPagamento::descricao(detPag);
        // Round brackets in the description become square ones, so "X (Y)" prints as "X [Y]".
        descricao.replace(u'(', u'[').replace(u')', u']');
        comprovante_.textLeftAndRight(descricao, opcoes_.valorComSimbolo ? FormaPagamento::valor(detPag)
                                                                         : moneyWithoutSymbol(numero(detPag.vPag)));
        // A null brand means the payment has none to show, and no line is printed.
        if (const QString bandeira = FormaPagamento::bandeira(detPag); !bandeira.isNull()) comprovante_.text(bandeira);
    }
    if (const double troco = numero(infNFe_.pag->vTroco); troco > 0)
        comprovante_.textLeftAndRight(QStringLiteral("Troco R$"), moneyWithoutSymbol(troco));
}
