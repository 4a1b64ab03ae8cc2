#include <gtest/gtest.h>

#include <QBuffer>
#include <QFontMetricsF>
#include <QPdfWriter>

#include "app/shared/reports/pdf/texto_disposto.h"
#include "pkg_nota_fiscal_eletronica/src/danfe/pdf/layout/pdf_fontes.h"

namespace texto_disposto_test {

// The writers measured their texts with the painter's own word wrapping before they laid them
// out once: a laid-out text must keep every row and page as tall as it was.
TEST(TextoDispostoTest, MeasuresAsThePaintersWordWrapDoes) {
    QBuffer destino;
    destino.open(QIODevice::WriteOnly);
    QPdfWriter writer(&destino);
    writer.setResolution(720);
    QFont fonte(PdfFontes::sans());
    const struct {
        const char* texto;
        double pontos;
        bool negrito;
    } casos[] = {
        {"", 8, false},
        {"12,50", 8, false},
        {"Venda de mercadoria adquirida ou recebida de terceiros, efetuada fora do estabelecimento", 8, false},
        {"Produto de número 1\nsem cebola\n\ncom gelo", 17, true},
        // A pasted note's carriage returns and an imported description's tabs.
        {"Sem cebola\r\ncom gelo\r\nbem passado e cortado em quatro pedaços iguais", 17, false},
        {"Coca-Cola\t2L\tretornável\tgelada\tpara viagem\tsem gelo", 17, false},
        {"35261212345678000199650010000001251000001254", 18, false},
    };
    // The last is a word wider than the width: one line, running past it.
    for (const auto& c : casos) {
        SCOPED_TRACE(c.texto);
        fonte.setPointSizeF(c.pontos);
        fonte.setBold(c.negrito);
        const double largura = 600;
        const QString texto = QString::fromUtf8(c.texto);
        const QFontMetricsF m(fonte, &writer);
        const QRectF pintada = m.boundingRect(QRectF(0, 0, largura, 1e9), Qt::TextWordWrap, texto);
        const TextoDisposto disposto(texto, QFont(fonte, &writer), largura, Qt::AlignLeft | Qt::AlignTop);
        EXPECT_NEAR(disposto.altura(), texto.isEmpty() ? m.height() : pintada.height(), 0.01);
        // Its widest line as wide as the painter's: the lines broke where the painter's do.
        EXPECT_NEAR(disposto.larguraNatural(), pintada.width(), 0.01);
    }
}

}  // namespace texto_disposto_test
