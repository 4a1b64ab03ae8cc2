#include "pkg_nota_fiscal_eletronica/src/danfe/pdf/danfe_itens.h"

#include "pkg_nota_fiscal_eletronica/src/danfe/danfe_format.h"
#include "pkg_nota_fiscal_eletronica/src/danfe/pdf/danfe.h"
#include "pkg_nota_fiscal_eletronica/src/danfe/pdf/danfe_item.h"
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
    for (auto& coluna : colunas) coluna = std::make_shared<PdfLarguraComum>();
    const std::array<Qt::Alignment, 5> alinhamentos{Qt::AlignLeft, Qt::AlignRight, Qt::AlignLeft, Qt::AlignRight,
                                                    Qt::AlignRight};
    auto linha = [&](const std::array<QString, 5>& textos, const QString& descricao, bool negrito) {
        QList<PdfLinha::Filho> filhos;
        auto celula = [&](int i) {
            PdfElementoPtr texto = PdfTexto::de(textos[i], {.negrito = negrito, .alinhamento = alinhamentos[i]});
            colunas[i]->adicionar(texto);
            filhos.append({.elemento = texto, .coluna = colunas[i]});
        };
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

PdfElementos DanfeItens::modelo55() const { return {}; }
