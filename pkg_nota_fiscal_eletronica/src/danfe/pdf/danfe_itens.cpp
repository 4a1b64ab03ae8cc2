/*
 * Turns the items of an invoice into page elements, in one of two shapes picked by the document's
 * layout. Both shapes read the items through DanfeItem::doDocumento and format quantities and
 * amounts with the same helpers, so a number reads alike on either. The roll gets a flat list of
 * rows whose columns line up through width objects the rows share; the A4 gets a section title
 * followed by the rows of a weighted table. build() dereferences infNFe without a check, so it
 * must be set beforehand.
 */
#include "pkg_nota_fiscal_eletronica/src/danfe/pdf/danfe_itens.h"

#include "pkg_nota_fiscal_eletronica/src/danfe/danfe_format.h"
#include "pkg_nota_fiscal_eletronica/src/danfe/pdf/danfe.h"
#include "pkg_nota_fiscal_eletronica/src/danfe/pdf/danfe_item.h"
#include "pkg_nota_fiscal_eletronica/src/danfe/pdf/danfe_tabela.h"
#include "pkg_nota_fiscal_eletronica/src/danfe/pdf/danfe_visual.h"
#include "pkg_nota_fiscal_eletronica/src/danfe/pdf/layout/pdf_espaco.h"
#include "pkg_nota_fiscal_eletronica/src/danfe/pdf/layout/pdf_linha.h"
#include "pkg_nota_fiscal_eletronica/src/danfe/pdf/layout/pdf_texto.h"
#include "pkg_utils/extensions/double_extension.h"

#include <array>

PdfElementos DanfeItens::build() const {
    return danfe_.layout() == Danfe::Layout::Rolo ? modelo65() : modelo55();
}

PdfElementos DanfeItens::modelo65() const {
    // Code, then quantity, unit, unit price and total: each column as wide as its widest
    // text, so the rows line up; the description takes what is left.
    std::array<std::shared_ptr<PdfLarguraComum>, 5> colunas;
    // A separate object for each column: one object used for all five would give them a single
    // width, that of the widest text anywhere. The rows only hold pointers to these, so a long
    // amount in the last item also widens the heading's column.
    for (auto& coluna : colunas) coluna = std::make_shared<PdfLarguraComum>();
    const std::array<Qt::Alignment, 5> alinhamentos{Qt::AlignLeft, Qt::AlignRight, Qt::AlignLeft, Qt::AlignRight,
                                                    Qt::AlignRight};
    auto linha = [&](const std::array<QString, 5>& textos, const QString& descricao, bool negrito) {
        QList<PdfLinha::Filho> filhos;
        // The text must be registered with its column as well as placed in the row; a cell that
        // skipped adicionar() would not count towards the widest text.
        auto celula = [&](int i) {
            PdfElementoPtr texto = PdfTexto::de(textos[i], {.negrito = negrito, .alinhamento = alinhamentos[i]});
            colunas[i]->adicionar(texto);
            filhos.append({.elemento = texto, .coluna = colunas[i]});
        };
        // The code stands apart from the loop below because the description, which has no shared
        // column, sits between columns 0 and 1.
        celula(0);
        filhos.append({.elemento = PdfEspaco::horizontal(10)});
        filhos.append({.elemento = PdfTexto::de(descricao, {.negrito = negrito, .maxLinhas = 2}), .flex = 1});
        for (int i = 1; i < 5; ++i) {
            filhos.append({.elemento = PdfEspaco::horizontal(10)});
            celula(i);
        }
        return std::make_shared<PdfLinha>(filhos);
    };

    PdfElementos out{PdfEspaco::vertical(20),
                     linha({QStringLiteral("Código"), QStringLiteral("Qtde"), QStringLiteral("UN"),
                            QStringLiteral("Vl Unit"), QStringLiteral("Vl Total")},
                           QStringLiteral("Descrição"), true)};
    for (const DanfeItem& item : DanfeItem::doDocumento(*danfe_.nfe.infNFe)) {
        out << linha({item.codigo, DoubleExtension::formatted(DanfeFormat::numero(item.qtd)), item.un,
                      DanfeFormat::money(item.valorUnitario), DanfeFormat::money(item.valorTotalBruto)},
                     item.descricao, false);
        // "Lote 12 | Validade 10/2024 | " splits into two texts and an empty last piece, which is
        // skipped. An empty infAdProd splits into one empty piece, so it prints nothing.
        for (const QString& peca : item.infAdProd.split(QStringLiteral(" | ")))
            if (!peca.isEmpty()) out << PdfTexto::de(peca, {.tamanho = 16});
        if (item.desconto > 0) {
            out << std::make_shared<PdfLinha>(QList<PdfLinha::Filho>{
                {.elemento = PdfTexto::de(QStringLiteral("    Desconto"), {.tamanho = 16}), .flex = 1},
                {.elemento = PdfTexto::de(DanfeFormat::money(item.desconto), {.tamanho = 16, .alinhamento = Qt::AlignRight})},
            });
        }
    }
    return out;
}

PdfElementos DanfeItens::modelo55() const {
    using DanfeFormat::money;
    const Qt::Alignment esquerda = Qt::AlignLeft;
    const Qt::Alignment direita = Qt::AlignRight;
    DanfeTabela tabela;
    // No widths are shared here: the cells line up only because the item rows below repeat these
    // weights in the same order. They add up to 47, so the description takes 15/47 of the width.
    // Change a weight in both places.
    tabela.cabecalho.colunas = {
        {QStringLiteral("CÓDIGO"), 2},
        {QStringLiteral("DESCRIÇÃO DOS PRODUTOS/SERVIÇOS"), 15},
        {QStringLiteral("NCM/SH"), 3},
        {QStringLiteral("CSOSN"), 2},
        {QStringLiteral("CFOP"), 2},
        {QStringLiteral("UNID."), 2},
        {QStringLiteral("QTD."), 2},
        {QStringLiteral("VLR.\nUNIT."), 3},
        {QStringLiteral("VLR.\nTOT. BRUT."), 3},
        {QStringLiteral("DESC."), 3},
        {QStringLiteral("VLR.\nTOT. LIQ."), 3},
        {QStringLiteral("BC ICMS."), 3},
        {QStringLiteral("VLR.\nICMS"), 2},
        {QStringLiteral("ALÍQ.\nICMS"), 2},
    };
    const QString zero = QStringLiteral("0,00");
    for (const DanfeItem& item : DanfeItem::doDocumento(*danfe_.nfe.infNFe)) {
        tabela.linhas.append({{
            {item.codigo, 2},
            {item.descricao, 15, esquerda},
            {item.ncm, 3},
            {item.csosnCst, 2},
            {item.cfop, 2},
            {item.un, 2},
            {DoubleExtension::formatted(DanfeFormat::numero(item.qtd)), 2, direita},
            {money(item.valorUnitario), 3, direita},
            {money(item.valorTotalBruto), 3, direita},
            {money(item.desconto), 3, direita},
            {money(item.valorTotalLiquido()), 3, direita},
            {zero, 3, direita},
            {zero, 2, direita},
            {zero, 2, direita},
        }});
    }
    return PdfElementos{DanfeVisual::tituloSeparador(QStringLiteral("DADOS DOS PRODUTOS/SERVIÇOS"))} << tabela.build();
}
