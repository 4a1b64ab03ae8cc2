/*
 * Generates receipts through Danfe::generate() and checks the resulting PDFs from the outside:
 * page count and size through pdfInfo, printed text through pdfTexto, and the QR code read from a
 * rendered picture of the page. The sales come from the fixture's documentoDanfe, shaped by
 * callbacks, and danfeDe makes a Danfe of them. Most checks run on flattened text, so one expected
 * string can span neighbouring blocks and test their order as well as their presence. The files
 * are looked for in the custom temporary directory, which also has to stay empty when generation
 * fails.
 */
#include <gtest/gtest.h>

#include "pkg_nota_fiscal_eletronica/testdata/danfe_fixture.h"
#include "pkg_utils/exceptions/app_exception.h"
#include "pkg_utils/extensions/string_extension.h"
#include "pkg_utils/utils/custom_temporary_directory.h"
#include "testing/barcode_reader.h"
#include "testing/pdf_command_line_tools.h"
#include "testing/screen_testing.h"
#include "testing/temp_folder.h"

#include <QDir>
#include <QRegularExpression>

namespace {

// A fixed moment handed to generate(), so the result does not depend on the clock.
const QDateTime kAgora(QDate(2024, 5, 11), QTime(8, 30));

// pdftotext's printed lines in order, with every run of blanks (the gaps between columns, the
// line breaks) made one blank.
QString textoCorrido(const QString& pdf) {
    // The non-breaking blanks are turned into plain ones first, because "\s" without Unicode
    // properties does not match U+00A0 and they would survive inside the expected strings.
    return pdfTexto(pdf, true).replace(QChar(0x00A0), u' ').replace(QRegularExpression(QStringLiteral("\\s+")), QStringLiteral(" "));
}

// The page as a picture kept with the test's screenshots, to look at.
QImage paginaGuardada(const QString& pdf, const QString& nome, int pagina = 1, int dpi = 100) {
    const QImage imagem = pdfPagina(pdf, pagina, dpi);
    imagem.save(ScreenTest::screenshotPath(nome));
    return imagem;
}

// A full sale: a discounted item with additional information, a card payment with its brand,
// a cash payment with change, a named recipient by CPF, complementary information with "#".
NFe nfceCompleta(const QString& tpEmis = QStringLiteral("1"), const QString& tpAmb = QStringLiteral("1")) {
    // The first callback shapes the arguments before the document is built; the second edits the
    // finished document, for content that building would have changed.
    return documentoDanfe(QStringLiteral("65"), [&](Ide::Args& ide, InfNFe::Args& args) {
        ide.tpEmis = tpEmis;
        ide.tpAmb = tpAmb;
        // Only contingency emission carries the moment it began and its reason.
        if (tpEmis == u"9") {
            ide.dhCont = QDateTime(QDate(2024, 5, 10), QTime(9, 59));
            ide.xJust = QStringLiteral("Sem comunicação com a SEFAZ autorizadora");
        }
        // 3 x 2.50 gives a gross 7.50, with 1.00 of discount. The additional information ends in a
        // separator on purpose of the test: the empty piece after it must not show up between
        // "Validade 10/2024" and "Desconto" in the printed text.
        Det refri = danfeItem(1, QStringLiteral("REFRIGERANTE COLA LATA 350ML"), 3, 2.5, 1.0);
        refri.infAdProd = QStringLiteral("Lote 12 | Validade 10/2024 | ");
        // 0.455 x 15.90 is 7.2345, printed as 7,23. The fractional quantity shows the three
        // decimals, where the 3 of the first item prints without them.
        args.det = {refri, danfeItem(2, QStringLiteral("PÃO FRANCÊS"), 0.455, 15.9)};
        args.dest = Dest({.CPF = QStringLiteral("12345678909"), .xNome = QStringLiteral("Maria da Silva"),
                          .indIEDest = QStringLiteral("9")});
        // The figures have to agree with the items above: 7.50 + 7.23 = 14.73 gross, less 1.00 of
        // discount = 13.73 to pay.
        args.total = Total(ICMSTot({.vDesc = 1, .vNF = 13.73, .vProd = 14.73, .vTotTrib = 2.15}));
        // 10 by card and 5 in cash make 15, which over 13.73 leaves the 1.27 of change given as
        // the last argument.
        args.pag = Pag({DetPag({.tPag = QStringLiteral("03"), .vPag = 10,
                                .card = Card({.tpIntegra = QStringLiteral("2"), .tBand = QStringLiteral("06")})}),
                        DetPag({.tPag = QStringLiteral("01"), .vPag = 5})},
                       1.27);
    }, [](InfNFe& infNFe) {
        // Read documents keep a "#", which the document builder would have replaced.
        infNFe.infAdic = InfAdic();
        infNFe.infAdic->infCpl = QStringLiteral("Troca em até 7 dias #Volte sempre");
    });
}

class DanfeRoloTest : public WorkingFolderTest {};

TEST_F(DanfeRoloTest, TheRollShowsEveryBlockOfAnAuthorisedSaleOnOnePageAsWideAsA4) {
    Danfe danfe = danfeDe(nfceCompleta());
    danfe.observacao = QStringLiteral("Entregar no balcão");
    danfe.numeroAtendimento = QStringLiteral("42");
    const QString pdf = danfe.generate(kAgora);
    const QString chave = danfe.nfe.infNFe->chaveAcesso();

    // The expected path is the directory followed directly by the name, so
    // getCustomTemporaryDirectory() has to end in a slash.
    EXPECT_EQ(pdf, getCustomTemporaryDirectory() + QStringLiteral("NFe") + chave + QStringLiteral("-via-consumidor.pdf"));
    const PdfInfo info = pdfInfo(pdf);
    ASSERT_EQ(info.paginas, 1) << info.saida.toStdString();
    // The PDF writer keeps page sizes in whole points.
    EXPECT_NEAR(info.tamanhos.at(0).width(), 595.28, 0.5);

    const QString texto = textoCorrido(pdf);
    // Each string runs across several elements, so a block in the wrong place fails as well as a
    // missing one. The description wraps: its first line, "REFRIGERANTE COLA", shares a printed
    // line with the figures, and "LATA 350ML" comes out after them. The closing "1002" shows that
    // the next item starts right after the discount. "PÃO FRANCÊS" is expected without accents,
    // while fixed labels such as "Código" keep theirs.
    for (const QString& esperado : {
             // header
             QStringLiteral("CNPJ: 12.345.678/0001-95 Mercado Teste Ltda"), QStringLiteral("Rua A, 10, Centro, Sao Paulo, SP"),
             QStringLiteral("Documento Auxiliar da Nota Fiscal de Consumidor Eletrônica"),
             // items: the gross total is the document's vProd
             QStringLiteral("Código Descrição Qtde UN Vl Unit Vl Total"),
             QStringLiteral("1001 REFRIGERANTE COLA 3 UN R$ 2,50 R$ 7,50 LATA 350ML Lote 12 Validade 10/2024 Desconto R$ 1,00 1002"),
             QStringLiteral("1002 PAO FRANCES 0,455 UN R$ 15,90 R$ 7,23"),
             // totals and payments
             QStringLiteral("Qtde. total de itens 2"), QStringLiteral("Valor total R$ R$ 14,73"), QStringLiteral("Desconto total R$ R$ 1,00"),
             QStringLiteral("Valor a Pagar R$ R$ 13,73"), QStringLiteral("FORMA PAGAMENTO VALOR PAGO R$"),
             QStringLiteral("Cartão de Crédito R$ 10,00 Elo Dinheiro R$ 5,00 Troco R$ R$ 1,27"),
             // document information
             QStringLiteral("Consulte pela Chave de Acesso em https://www.homologacao.nfce.fazenda.sp.gov.br/consulta"),
             StringExtension::wordWrap(chave), QStringLiteral("CONSUMIDOR - CPF: 123.456.789-09 Maria da Silva"),
             QStringLiteral("NFC-e nº 000000123 Série 1 10/05/2024 10:00:00"),
             QStringLiteral("Protocolo de autorização: 135240000012345 Data de autorização 10/05/2024 10:00:05"),
             // footer
             QStringLiteral("Tributos Totais Incidentes (Lei Federal 12.741/2012): R$ 2,15 Fonte: IBPT"),
             QStringLiteral("Obrigado, volte sempre! Obs.: Entregar no balcão Nro. atendimento: 42"),
         })
        EXPECT_TRUE(texto.contains(esperado)) << esperado.toStdString() << "\nin: " << texto.toStdString();
    // The complementary information breaks two lines before its first "#".
    EXPECT_TRUE(QRegularExpression(QStringLiteral("Troca em até 7 dias\\s*\\n\\s*\\n\\s*#Volte sempre")).match(pdfTexto(pdf, true)).hasMatch())
        << pdfTexto(pdf, true).toStdString();
    // The sale has no surcharge or freight and is neither in contingency nor in homologation, so
    // none of these may print. The comparison is case-sensitive, which matters because the
    // consultation address above contains "homologacao" in small letters.
    for (const QString& ausente : {QStringLiteral("Acréscimo total"), QStringLiteral("Frete total"), QStringLiteral("HOMOLOGAÇÃO"),
                                   QStringLiteral("CONTINGÊNCIA"), QStringLiteral("Via consumidor")})
        EXPECT_FALSE(texto.contains(ausente)) << ausente.toStdString();

    // The QR code reads back as the document's QR-code text, at error-correction level L.
    const QList<CodigoLido> codigos = lerCodigos(paginaGuardada(pdf, QStringLiteral("danfe_rolo_autorizada"), 1, 150));
    // Asserted rather than expected, since the lines below index the first code.
    ASSERT_EQ(codigos.size(), 1);
    EXPECT_EQ(codigos[0].formato, QStringLiteral("QRCode"));
    EXPECT_EQ(codigos[0].texto, danfe.nfe.infNFeSupl->qrCode);
    EXPECT_EQ(codigos[0].nivelCorrecao, QStringLiteral("L"));
}

TEST_F(DanfeRoloTest, ContingencyAndHomologationShowTheirNotices) {
    struct Caso {
        const char* nome;
        QString tpEmis;
        QString tpAmb;
        QStringList presentes;
        QStringList ausentes;
    };
    // The text around each notice pins its place. In the offline case the first notice stands
    // between the document's title and the "Código" heading, and the second one follows "Via
    // consumidor". In the homologation case the warning comes directly before the tax line, and
    // the protocol still prints.
    const QList<Caso> casos{
        {"offline",
         QStringLiteral("9"),
         QStringLiteral("1"),
         {QStringLiteral("Eletrônica EMITIDA EM CONTINGÊNCIA Pendente de autorização Código"),
          QStringLiteral("Via consumidor EMITIDA EM CONTINGÊNCIA Pendente de autorização")},
         {QStringLiteral("Protocolo de autorização"), QStringLiteral("HOMOLOGAÇÃO")}},
        {"homologacao",
         QStringLiteral("1"),
         QStringLiteral("2"),
         {QStringLiteral("EMITIDA EM AMBIENTE DE HOMOLOGAÇÃO - SEM VALOR FISCAL Tributos Totais"),
          QStringLiteral("Protocolo de autorização: 135240000012345")},
         {QStringLiteral("CONTINGÊNCIA"), QStringLiteral("Via consumidor")}},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nome);
        // A contingency sale is given no protocol, which is why "Protocolo de autorização" is
        // among its absent texts; the other case gets the fixture's one.
        const Danfe danfe = danfeDe(nfceCompleta(caso.tpEmis, caso.tpAmb), caso.tpEmis == u"9" ? std::nullopt : std::optional(protocoloDanfe()));
        const QString pdf = danfe.generate(kAgora);
        const QString texto = textoCorrido(pdf);
        for (const QString& esperado : caso.presentes)
            EXPECT_TRUE(texto.contains(esperado)) << esperado.toStdString() << "\nin: " << texto.toStdString();
        for (const QString& ausente : caso.ausentes) EXPECT_FALSE(texto.contains(ausente)) << ausente.toStdString();
        // The code must be readable in both states, so a notice that overlapped it or pushed it
        // off the page would fail here. The case's name goes into the picture's file name, keeping
        // one picture per case.
        const QList<CodigoLido> codigos =
            lerCodigos(paginaGuardada(pdf, QStringLiteral("danfe_rolo_") + QString::fromLatin1(caso.nome), 1, 150));
        ASSERT_EQ(codigos.size(), 1);
        EXPECT_EQ(codigos[0].texto, danfe.nfe.infNFeSupl->qrCode);
    }
}

// Without a source of the tax estimate there is nothing to credit: no "Fonte:" standing alone.
TEST_F(DanfeRoloTest, TheTaxEstimateCreditsItsSourceOnlyWhenThereIsOne) {
    struct Caso {
        const char* nome;
        QString fonte;
        bool creditada;
    };
    // Blanks alone count as no source, the same as a null text.
    const QList<Caso> casos{
        {"named source", QStringLiteral("IBPT"), true},
        {"no source", QString(), false},
        {"blank source", QStringLiteral("  "), false},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nome);
        Danfe danfe = danfeDe(nfceCompleta());
        danfe.fonteTributos = caso.fonte;
        const QString texto = textoCorrido(danfe.generate(kAgora));
        EXPECT_TRUE(texto.contains(QStringLiteral("Tributos Totais Incidentes (Lei Federal 12.741/2012): R$ 2,15")))
            << texto.toStdString();
        // Compared with the flag rather than just expected, so the label is required in the first
        // case and forbidden in the other two. The tax line itself is required in all three.
        EXPECT_EQ(texto.contains(QStringLiteral("Fonte:")), caso.creditada) << texto.toStdString();
        if (caso.creditada) EXPECT_TRUE(texto.contains(QStringLiteral("Fonte: IBPT"))) << texto.toStdString();
    }
}

TEST_F(DanfeRoloTest, TheConsumerIsNamedByTheFirstDocumentTheRecipientHas) {
    struct Caso {
        const char* nome;
        std::function<void(std::optional<Dest>&)> recipient;
        QString esperado;
    };
    // The expected texts end in "NFC-e nº", the start of the next block, so nothing may print
    // between the recipient and it. The CPF without a name therefore also proves that no stray " -
    // " or empty name is left behind.
    const QList<Caso> casos{
        {"sem destinatario", [](std::optional<Dest>& d) { d.reset(); }, QStringLiteral("Consumidor não identificado NFC-e nº")},
        {"cpf sem nome", [](std::optional<Dest>& d) { d = Dest({.CPF = QStringLiteral("12345678909")}); },
         QStringLiteral("CONSUMIDOR - CPF: 123.456.789-09 NFC-e nº")},
        {"cnpj com endereco",
         [](std::optional<Dest>& d) {
             d = Dest({.CNPJ = QStringLiteral("11222333000181"), .xNome = QStringLiteral("Padaria Boa Ltda"),
                       .enderDest = EnderDest({.xLgr = QStringLiteral("Av. Brasil"), .nro = QStringLiteral("200"),
                                               .xBairro = QStringLiteral("Jardins"), .cMun = QStringLiteral("3550308"),
                                               .xMun = QStringLiteral("São Paulo"), .UF = QStringLiteral("SP")})});
         },
         QStringLiteral("CONSUMIDOR - CNPJ: 11.222.333/0001-81 Padaria Boa Ltda - Av. Brasil, 200, Jardins, Sao Paulo, SP NFC-e nº")},
        {"estrangeiro",
         [](std::optional<Dest>& d) {
             // The recipient is built with a CPF, which is then cleared, leaving the foreign id as
             // the only document to name the consumer by.
             d = Dest({.CPF = QStringLiteral("12345678909"), .xNome = QStringLiteral("John Smith")});
             d->CPF = QString();
             d->idEstrangeiro = QStringLiteral("P1234567");
         },
         QStringLiteral("CONSUMIDOR - Id. Estrangeiro: P1234567 John Smith NFC-e nº")},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nome);
        // The recipient is replaced on the finished document; the empty first callback leaves the
        // arguments as the fixture sets them.
        const NFe nfe = documentoDanfe(QStringLiteral("65"), {}, [&](InfNFe& infNFe) { caso.recipient(infNFe.dest); });
        const QString texto = textoCorrido(danfeDe(nfe).generate(kAgora));
        EXPECT_TRUE(texto.contains(caso.esperado)) << texto.toStdString();
    }
}

TEST_F(DanfeRoloTest, ThePageGrowsWithTheItemsAndStaysOne) {
    // Starting from zero, the first case only needs some height; 50 items must then be taller than
    // 1, and 300 taller than 50.
    double anterior = 0;
    for (const int itens : {1, 50, 300}) {
        SCOPED_TRACE(itens);
        const Danfe danfe = danfeDe(documentoDanfe(QStringLiteral("65"), [&](Ide::Args&, InfNFe::Args& args) { comItens(args, itens); }));
        const QString pdf = danfe.generate(kAgora);
        const PdfInfo info = pdfInfo(pdf);
        ASSERT_EQ(info.paginas, 1);
        EXPECT_GT(info.tamanhos.at(0).height(), anterior);
        anterior = info.tamanhos.at(0).height();
        const QString texto = textoCorrido(pdf);
        EXPECT_TRUE(texto.contains(QStringLiteral("Qtde. total de itens %1").arg(itens)));
        // Looks for the last item, for example "1050 PRODUTO 50 1 UN R$ 10,00 R$ 10,00" with 50
        // items, so rows cut off at the end of the page would be noticed.
        EXPECT_TRUE(texto.contains(QStringLiteral("%1 PRODUTO %2 1 UN R$ 10,00 R$ 10,00").arg(1000 + itens).arg(itens)));
        if (itens == 50) paginaGuardada(pdf, QStringLiteral("danfe_rolo_50_itens"), 1, 50);
    }
}

TEST_F(DanfeRoloTest, AModelTheDanfeDoesNotPrintFailsBeforeAnyFileIsWritten) {
    for (const QString& modelo : {QStringLiteral("57"), QString()}) {
        Danfe danfe = danfeDe(documentoDanfe(QStringLiteral("65")));
        // The model is changed after building, on a document that is otherwise a valid 65.
        danfe.nfe.infNFe->ide.mod = modelo;
        try {
            danfe.generate(kAgora);
            // Reached only if generate() returns. FAIL() also leaves the whole test, so the
            // remaining cases do not run after it.
            FAIL() << "no failure";
        } catch (const AppException& e) {
            EXPECT_EQ(e.message(), QStringLiteral("Modelo não implementado."));
        }
    }
    // A Danfe with no document set has to raise the same exception type rather than dereference a
    // null infNFe.
    Danfe semInfNFe;
    EXPECT_THROW(semInfNFe.generate(kAgora), AppException);
    // Checked once, after the three failures above, so a file left by one of them is caught here.
    EXPECT_TRUE(QDir(getCustomTemporaryDirectory()).entryList(QDir::Files).isEmpty());
}

TEST_F(DanfeRoloTest, TheFileNameTakesTheKeyOnlyWhenItIs44LettersOrDigits) {
    const Danfe valida = danfeDe(documentoDanfe(QStringLiteral("65")));
    EXPECT_EQ(valida.nomeArquivo(), QStringLiteral("NFe") + valida.nfe.infNFe->chaveAcesso() + QStringLiteral("-via-consumidor.pdf"));

    struct Caso {
        const char* nome;
        std::function<void(Ide&)> ajuste;
        QString nome_;
    };
    // The number has nine places in the key, so ten digits make a key of 45 and the name falls
    // back to series and number. In the second case the state spoils the key and the series "../1"
    // comes out as "1": the separators must not reach the file name.
    const QList<Caso> casos{
        {"numero longo demais", [](Ide& ide) { ide.nNF = QStringLiteral("1234567890"); },
         QStringLiteral("NFe1-1234567890-via-consumidor.pdf")},
        {"caminho no estado", [](Ide& ide) { ide.cUF = QStringLiteral("../../etc"); ide.serie = QStringLiteral("../1"); },
         QStringLiteral("NFe1-123-via-consumidor.pdf")},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nome);
        Danfe danfe = danfeDe(documentoDanfe(QStringLiteral("65")));
        caso.ajuste(danfe.nfe.infNFe->ide);
        EXPECT_EQ(danfe.nomeArquivo(), caso.nome_);
        const QString pdf = danfe.generate(kAgora);
        // absolutePath() has no slash at its end while the directory has one, hence the addition.
        // Equality shows that the file sits directly in that directory, not in one above or below
        // it.
        EXPECT_EQ(QFileInfo(pdf).absolutePath() + u'/', getCustomTemporaryDirectory());
        EXPECT_TRUE(QFileInfo::exists(pdf));
    }
}

TEST_F(DanfeRoloTest, AnExistingFileOfTheSameNameIsReplacedWhole) {
    const Danfe danfe = danfeDe(documentoDanfe(QStringLiteral("65")));
    const QString caminho = getCustomTemporaryDirectory() + danfe.nomeArquivo();
    {
        // The inner block closes this file, and so flushes it, before generate() replaces it.
        QFile antigo(caminho);
        ASSERT_TRUE(antigo.open(QIODevice::WriteOnly));
        // Writing over the file without truncating it would leave a tail of "x" behind any PDF
        // shorter than these 500,000 bytes, which the search for "xxxxxxxx" below would find.
        antigo.write(QByteArray(500000, 'x'));
    }
    EXPECT_EQ(danfe.generate(kAgora), caminho);
    QFile novo(caminho);
    ASSERT_TRUE(novo.open(QIODevice::ReadOnly));
    const QByteArray bytes = novo.readAll();
    EXPECT_TRUE(bytes.startsWith("%PDF-"));
    EXPECT_FALSE(bytes.contains("xxxxxxxx"));
    EXPECT_EQ(pdfInfo(caminho).paginas, 1);
}

}  // namespace
