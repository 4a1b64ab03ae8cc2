/*
 * Generates real A4 PDFs and reads them back with command-line tools, as text, page sizes and
 * rendered images. nfeCompleta supplies a full NF-e whose defaults a test can change through two
 * hooks, one on the arguments and one on the finished InfNFe. The tests then cover a single page
 * in detail, the flow of many items over pages, and documents that lack a protocol, a departure
 * date or a CNPJ. Text checks depend on textoA4, which flattens the page so that an expected
 * string can span neighbouring boxes on a line.
 */
#include <gtest/gtest.h>

#include "pkg_nota_fiscal_eletronica/testdata/danfe_fixture.h"
#include "pkg_utils/extensions/string_extension.h"
#include "pkg_utils/utils/custom_temporary_directory.h"
#include "testing/barcode_reader.h"
#include "testing/pdf_command_line_tools.h"
#include "testing/screen_testing.h"
#include "testing/temp_folder.h"

#include <QRegularExpression>
#include <QSet>

namespace {

// Passed as `agora` so the output does not depend on the clock. Its hour differs from the 07:15:30
// departure set below, so a printed 08:30:00 shows that the fallback was used.
const QDateTime kGeracaoA4(QDate(2024, 5, 11), QTime(8, 30));

// pdftotext's lines of one page (all pages for 0), every run of blanks made one blank.
QString textoA4(const QString& pdf, int pagina = 0) {
    // The non-breaking space of money texts is turned into an ordinary blank first, so expected
    // strings can be written as "R$ 3,21" with a plain one.
    return pdfTexto(pdf, true, pagina)
        .replace(QChar(0x00A0), u' ')
        .replace(QRegularExpression(QStringLiteral("\\s+")), QStringLiteral(" "));
}

// An NF-e to a company with its address, leaving on the next day, carried by a carrier paid
// by the recipient, with FCP totals, complementary information with breaks and tabs and the
// tax authority's observation.
NFe nfeCompleta(const std::function<void(Ide::Args&, InfNFe::Args&)>& ajuste = {},
                const std::function<void(InfNFe&)>& ajusteFinal = {}) {
    return documentoDanfe(
        QStringLiteral("55"),
        [&](Ide::Args& ide, InfNFe::Args& args) {
            ide.natOp = QStringLiteral("VENDA DE MERCADORIA ADQUIRIDA DE TERCEIROS");
            // Same day as kGeracaoA4 but another hour, so it is the printed "07:15:30" that proves
            // the document's own departure was used.
            ide.dhSaiEnt = QDateTime(QDate(2024, 5, 11), QTime(7, 15, 30));
            ide.indFinal = QStringLiteral("0");
            // 10 x 123.45 = 1234.50, the same figure as vProd, vNF and the payment, so the stub,
            // the item row and the totals agree.
            args.det = {danfeItem(1, QStringLiteral("CAIXA DE PAPELAO 60X40"), 10, 123.45)};
            args.dest = Dest({.CNPJ = QStringLiteral("11222333000181"),
                              .xNome = QStringLiteral("Padaria Boa Ltda"),
                              .enderDest = EnderDest({.xLgr = QStringLiteral("Av. Brasil"),
                                                      .nro = QStringLiteral("200"),
                                                      .xCpl = QStringLiteral("Loja 2"),
                                                      .xBairro = QStringLiteral("Jardins"),
                                                      .cMun = QStringLiteral("3550308"),
                                                      .xMun = QStringLiteral("Campinas"),
                                                      .UF = QStringLiteral("SP"),
                                                      .CEP = QStringLiteral("13010000"),
                                                      .fone = QStringLiteral("1933334444")}),
                              .indIEDest = QStringLiteral("1"),
                              .IE = QStringLiteral("244123456119")});
            // 3.21 here and 9.99 for vFCP further down differ on purpose of the check: the printed
            // figure reveals which of the two fields the "VALOR FCP ST" box reads.
            args.total = Total(ICMSTot({.vFCPST = 3.21, .vNF = 1234.5, .vProd = 1234.5}));
            args.transp = Transp(QStringLiteral("1"), Transporta({.CNPJ = QStringLiteral("33444555000172"),
                                                                  .xNome = QStringLiteral("Transportes Rapidos Ltda"),
                                                                  .IE = QStringLiteral("111222333444"),
                                                                  .xEnder = QStringLiteral("Rod. Anhanguera km 100"),
                                                                  .xMun = QStringLiteral("Jundiai"),
                                                                  .UF = QStringLiteral("SP")}));
            args.pag = Pag({DetPag({.tPag = QStringLiteral("15"), .vPag = 1234.5})});
            // Runs after the defaults, so a test can overwrite whichever of them it needs; an
            // empty function is skipped, as calling it would throw.
            if (ajuste) ajuste(ide, args);
        },
        [&](InfNFe& infNFe) {
            infNFe.total->ICMSTot->vFCP = QStringLiteral("9.99");
            infNFe.infAdic = InfAdic();
            // The breaks and the tab vanish without a replacement while the blank before "pela"
            // stays, so the page shows "Pedido 77entregar pela manha", followed by the text of the
            // obsCont entry.
            infNFe.infAdic->infCpl = QStringLiteral("Pedido 77\n\tentregar\r\n pela manha");
            infNFe.infAdic->obsCont = {ObsCont(QStringLiteral("Vendedor"), QStringLiteral("Joao"))};
            ObsFisco fisco;
            fisco.xTexto = QStringLiteral("Regime especial 123");
            infNFe.infAdic->obsFisco = {fisco};
            // Comes last, so it can also undo the additional information and the FCP figure set
            // just above.
            if (ajusteFinal) ajusteFinal(infNFe);
        });
}

class DanfeA4Test : public WorkingFolderTest {};

// Takes one document through the file name, the page size, the text of each block from stub to
// footer, and the barcode. The expected strings follow the page from top to bottom, which helps to
// find the block that a failure belongs to.
TEST_F(DanfeA4Test, AnNfeOfOneItemFillsEveryBoxOfPageOne) {
    const Danfe danfe = danfeDe(nfeCompleta());
    const QString pdf = danfe.generate(kGeracaoA4);
    // The key is taken from the document itself rather than written out, so the name, the printed
    // key and the barcode are compared with one source.
    const QString chave = danfe.nfe.infNFe->chaveAcesso();
    EXPECT_EQ(pdf, getCustomTemporaryDirectory() + QStringLiteral("NFe") + chave + QStringLiteral("-via-consumidor.pdf"));

    const PdfInfo info = pdfInfo(pdf);
    // Has to be an ASSERT: the size checks below index tamanhos[0], and the tool's output in the
    // message tells why the page count was wrong.
    ASSERT_EQ(info.paginas, 1) << info.saida.toStdString();
    // The half point of tolerance absorbs the rounding of the page size in the PDF and in the
    // tool's report.
    EXPECT_NEAR(info.tamanhos[0].width(), 595.28, 0.5);
    EXPECT_NEAR(info.tamanhos[0].height(), 841.89, 0.5);

    const QString texto = textoA4(pdf);
    // Several strings join a label with its value or a whole row of cells, such as the item line
    // from "1001" to the last "0,00". They therefore check the order of the columns too, and
    // moving a column breaks them even when its value is still printed.
    for (const QString& esperado : {
             // stub
             QStringLiteral("RECEBEMOS DE Mercado Teste Ltda OS PRODUTOS/SERVIÇOS CONSTANTES DA NOTA FISCAL INDICADA AO LADO"),
             QStringLiteral("EMISSÃO: 10/05/2024 DESTINATÁRIO: Padaria Boa Ltda TOTAL: R$ 1.234,50"),
             QStringLiteral("DATA DE RECEBIMENTO"), QStringLiteral("IDENTIFICAÇÃO E ASSINATURA DO RECEBEDOR"),
             QStringLiteral("Nº 000000123"), QStringLiteral("SÉRIE: 1"),
             // issuer, DANFE and key
             QStringLiteral("Rua A, 10, Centro, Sao Paulo, SP - CEP: 01001000 - Fone:"), QStringLiteral("DANFE"),
             QStringLiteral("DOCUMENTO AUXILIAR DA NOTA FISCAL ELETRÔNICA"), QStringLiteral("0 - ENTRADA"), QStringLiteral("1 - SAÍDA"),
             QStringLiteral("PÁGINA 1 de 1"), QStringLiteral("CONTROLE DO FISCO"), QStringLiteral("CHAVE DE ACESSO"),
             StringExtension::wordWrap(chave),
             QStringLiteral("Consulta de autenticidade no portal nacional da NF-e"), QStringLiteral("www.nfe.fazenda.gov.br/portal"),
             QStringLiteral("ou no site da Sefaz Autorizadora"),
             // identification: the document's own nature of the operation
             QStringLiteral("NATUREZA DA OPERAÇÃO"), QStringLiteral("VENDA DE MERCADORIA ADQUIRIDA DE TERCEIROS"),
             QStringLiteral("135240000012345 10/05/24 10:00:05"), QStringLiteral("123456789012"), QStringLiteral("12.345.678/0001-95"),
             // recipient
             QStringLiteral("DESTINATÁRIO/REMETENTE"), QStringLiteral("11.222.333/0001-81"), QStringLiteral("Av. Brasil, 200, Loja 2"),
             QStringLiteral("Jardins"), QStringLiteral("13010000"), QStringLiteral("11/05/2024"), QStringLiteral("Campinas"),
             QStringLiteral("1933334444"), QStringLiteral("244123456119"), QStringLiteral("07:15:30"),
             // taxes: "VALOR FCP ST" shows vFCPST
             QStringLiteral("CÁLCULO DO IMPOSTO"), QStringLiteral("VALOR FCP ST"), QStringLiteral("R$ 3,21"),
             QStringLiteral("VALOR TOTAL DA NOTA"),
             // carrier from the document
             QStringLiteral("TRANSPORTADOR/VOLUMES TRANSPORTADOS"), QStringLiteral("Transportes Rapidos Ltda"),
             QStringLiteral("1 - Destinatário (FOB)"), QStringLiteral("33.444.555/0001-72"), QStringLiteral("Rod. Anhanguera km 100"),
             QStringLiteral("Jundiai"), QStringLiteral("111222333444"), QStringLiteral("PESO LÍQUIDO"),
             // items
             QStringLiteral("DADOS DOS PRODUTOS/SERVIÇOS"), QStringLiteral("DESCRIÇÃO DOS PRODUTOS/SERVIÇOS"),
             QStringLiteral("1001 CAIXA DE PAPELAO 60X40 21069090 102 5102 UN 10 R$ 123,45 R$ 1.234,50 R$ 0,00 R$ 1.234,50 0,00 0,00 0,00"),
             // footer
             QStringLiteral("INFORMAÇÕES COMPLEMENTARES"), QStringLiteral("Pedido 77entregar pela manha Joao"),
             QStringLiteral("RESERVADO AO FISCO"), QStringLiteral("Regime especial 123"),
         })
        EXPECT_TRUE(texto.contains(esperado)) << esperado.toStdString() << "\nin: " << texto.toStdString();
    // Texts that must not appear: the vFCP amount, a standard wording in place of the document's
    // own natOp, and a misspelt footer title. contains is case-sensitive, so the upper-case nature
    // of the operation does not trip the second one.
    for (const QString& ausente : {QStringLiteral("R$ 9,99"), QStringLiteral("Venda de mercadoria de terceiros"),
                                   QStringLiteral("COMPLEMEMTARES")})
        EXPECT_FALSE(texto.contains(ausente)) << ausente.toStdString();

    // The Code 128 under "CONTROLE DO FISCO" reads back as the access key; the top of the page
    // is rendered finely enough for its narrowest bars.
    const QImage pagina = pdfPagina(pdf, 1, 400, QRectF(0, 0, 595, 200));
    // A coarser picture of the full page, saved for viewing; the barcode is read from the finer
    // `pagina`.
    pdfPagina(pdf, 1, 110).save(ScreenTest::screenshotPath(QStringLiteral("danfe_a4_um_item")));
    const QList<CodigoLido> codigos = lerCodigos(pagina);
    // Exactly one code is expected in the rendered area, and the ASSERT also protects the access
    // to codigos[0].
    ASSERT_EQ(codigos.size(), 1);
    EXPECT_EQ(codigos[0].formato, QStringLiteral("Code128"));
    EXPECT_EQ(codigos[0].texto, chave);
}

// Prints 120 items and reads the pages one at a time. Each page must have the A4 size and at least
// one item, the fixed blocks must be on page 1 and nowhere else, and the item numbers gathered
// over the pages must add up to the full set.
TEST_F(DanfeA4Test, ManyItemsFlowOverPagesWithTheHeaderAndFooterOnPageOneOnly) {
    const Danfe danfe = danfeDe(nfeCompleta([](Ide::Args&, InfNFe::Args& args) { comItens(args, 120); }));
    const QString pdf = danfe.generate(kGeracaoA4);
    const PdfInfo info = pdfInfo(pdf);
    // Asks for two pages or more, not an exact count, because the number follows from the row
    // heights that the fonts give.
    ASSERT_GE(info.paginas, 2) << info.saida.toStdString();
    for (const QSizeF& tamanho : info.tamanhos) {
        EXPECT_NEAR(tamanho.width(), 595.28, 0.5);
        EXPECT_NEAR(tamanho.height(), 841.89, 0.5);
    }
    QSet<int> itens;
    // The blank and digits after "PRODUTO" keep headings such as "DADOS DOS PRODUTOS/SERVIÇOS"
    // from counting as items.
    const QRegularExpression item(QStringLiteral("\\bPRODUTO (\\d+)\\b"));
    for (int p = 1; p <= info.paginas; ++p) {
        SCOPED_TRACE(p);
        const QString texto = textoA4(pdf, p);
        const bool primeira = p == 1;
        // Comparing with `primeira` checks both directions at once: the text has to be on page 1
        // and has to be missing from the others. With three pages the header must read "PÁGINA 1
        // de 3", which shows that the count was known when the header was drawn.
        EXPECT_EQ(texto.contains(QStringLiteral("PÁGINA 1 de %1").arg(info.paginas)), primeira);
        for (const QString& soNaPrimeira : {QStringLiteral("RECEBEMOS DE"), QStringLiteral("INFORMAÇÕES COMPLEMENTARES"),
                                            QStringLiteral("RESERVADO AO FISCO"), QStringLiteral("DESCRIÇÃO DOS PRODUTOS/SERVIÇOS")})
            EXPECT_EQ(texto.contains(soNaPrimeira), primeira) << soNaPrimeira.toStdString();
        int naPagina = 0;
        // naPagina counts the matches of this page in the loop's increment, while the set collects
        // the numbers over the whole document.
        for (auto it = item.globalMatch(texto); it.hasNext(); ++naPagina) itens.insert(it.next().captured(1).toInt());
        // A page without items would mean that the flow had opened one too many.
        EXPECT_GT(naPagina, 0);
        pdfPagina(pdf, p, 60).save(ScreenTest::screenshotPath(QStringLiteral("danfe_a4_120_itens_pagina_%1").arg(p)));
    }
    // The set keeps distinct numbers, so 120 entries together with the first and the last item
    // show that no row was lost at a page break.
    EXPECT_EQ(itens.size(), 120);
    EXPECT_TRUE(itens.contains(1) && itens.contains(120));
}

// Varies one document per case and checks what is printed and what is left out, above all where a
// missing date is replaced by the moment of generation.
TEST_F(DanfeA4Test, IssuerRecipientAndDatesFollowWhatTheDocumentHolds) {
    // An empty function leaves the defaults of nfeCompleta as they are. `nome` is shown on failure
    // and also selects the case without a protocol.
    struct Caso {
        const char* nome;
        std::function<void(Ide::Args&, InfNFe::Args&)> ajuste;
        std::function<void(InfNFe&)> ajusteFinal;
        QStringList presentes;
        QStringList ausentes;
    };
    const QList<Caso> casos{
        {"emitente por CPF",
         {},
         [](InfNFe& infNFe) {
             // The CNPJ is cleared as well as the CPF set, so the issuer has one identification
             // and the absent list can prove that the old one is gone.
             infNFe.emitente.CNPJ = QString();
             infNFe.emitente.CPF = QStringLiteral("98765432100");
         },
         {QStringLiteral("987.654.321-00")},
         {QStringLiteral("12.345.678/0001-95")}},
        {"devolucao de compra a destinatario por CPF sem data de saida",
         [](Ide::Args& ide, InfNFe::Args& args) {
             ide.finNFe = QStringLiteral("4");
             ide.natOp = QStringLiteral("DEVOLUCAO DE COMPRA PARA COMERCIALIZACAO");
             // An invalid QDateTime stands for a document without departure, which is why this
             // case expects "11/05/2024" and "08:30:00" from kGeracaoA4.
             ide.dhSaiEnt = QDateTime();
             ide.tpNF = QStringLiteral("0");
             args.dest = Dest({.CPF = QStringLiteral("12345678909"), .xNome = QStringLiteral("Maria da Silva"),
                               .indIEDest = QStringLiteral("9")});
             // Replaces the default transport including its carrier, so the page must show "9 -
             // Sem Frete" and no trace of the former name.
             args.transp = Transp(QStringLiteral("9"));
         },
         {},
         {QStringLiteral("DEVOLUCAO DE COMPRA PARA COMERCIALIZACAO"), QStringLiteral("123.456.789-09"),
          QStringLiteral("11/05/2024"), QStringLiteral("08:30:00"), QStringLiteral("9 - Sem Frete")},
         {QStringLiteral("Devolução de compra"), QStringLiteral("Transportes Rapidos")}},
        {"sem protocolo",
         {},
         {},
         {QStringLiteral(" 11/05/24 08:30:00")},
         {QStringLiteral("135240000012345")}},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nome);
        // Tied to the text of the case's name: renaming that row would give it a protocol again
        // and make its checks fail.
        const bool semProtocolo = QString::fromLatin1(caso.nome) == u"sem protocolo";
        // Without a protocol the number 135240000012345 has to disappear, and the date beside it
        // becomes the generation moment, "11/05/24 08:30:00".
        const Danfe danfe = danfeDe(nfeCompleta(caso.ajuste, caso.ajusteFinal),
                                    semProtocolo ? std::nullopt : std::optional(protocoloDanfe()));
        const QString pdf = danfe.generate(kGeracaoA4);
        const QString texto = textoA4(pdf);
        for (const QString& esperado : caso.presentes)
            EXPECT_TRUE(texto.contains(esperado)) << esperado.toStdString() << "\nin: " << texto.toStdString();
        for (const QString& ausente : caso.ausentes) EXPECT_FALSE(texto.contains(ausente)) << ausente.toStdString();
    }
}

}  // namespace
