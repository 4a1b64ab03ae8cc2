/*
 * Prints exchange coupons and the PAF-NFC-e table reports to a captured printer, then checks the
 * decoded text and, for coupons, reads the barcode back from the printed image. The coupon tests
 * pair a two-line sale with coupons that point to its lines by id. The report test sends its three
 * prints to three captures, changing the service's printer address before each call.
 */
#include <gtest/gtest.h>

#include "app/modules/comprovante/testdata/comprovante_fixture.h"
#include "testing/barcode_reader.h"
#include "testing/screen_testing.h"

namespace comprovante_service_cupom_paf_test {

using namespace comprovante_fixture;

// The coupons find their line by `base.id`, so the two ids must differ. Device 1 and sale 57 give
// the printed number "001.57", and the accents let a test see "Calça" come out as "Calca".
VendaDto vendaComDuasLinhas() {
    VendaDto venda;
    venda.tipoVenda = EnumTipoVenda::negociacao;
    venda.codigoDispositivo = 1;
    venda.codigoVenda = 57;
    VendaItemDto camisa;
    camisa.base.id = QStringLiteral("linha-camisa");
    camisa.descricao = QStringLiteral("Camisa pólo");
    // Starts as a copy of the shirt, so the id and the description both have to be replaced.
    VendaItemDto calca = camisa;
    calca.base.id = QStringLiteral("linha-calca");
    calca.descricao = QStringLiteral("Calça jeans");
    venda.itens = {camisa, calca};
    return venda;
}

// `linha` has to equal the `base.id` of an item of the sale, or the print call throws.
CupomTrocaDto cupom(const QString& linha, const QString& codigo) {
    CupomTrocaDto c;
    c.idVendaItem = linha;
    c.codigoBarras = codigo;
    c.quantidade = 1;
    return c;
}

TEST(ComprovanteServiceCupomPafTest, EachExchangeCouponNamesItsLineAndItsCode128ReadsBack) {
    // The last combination covers `pos` mode, where the job is a PNG image instead of a printer
    // command stream.
    for (const auto& [colunas, modo] : {std::pair{32, EnumPrinterMode::desabilitado}, std::pair{48, EnumPrinterMode::desabilitado},
                                        std::pair{32, EnumPrinterMode::pos}}) {
        SCOPED_TRACE(colunas);
        NetworkPrinterCapture impressora;
        Servico s;
        s.impressora->dados = impressoraDeRede(impressora.endereco(), colunas, modo);
        // The coupons come in the reverse order of the sale's lines. Finding the trousers in the
        // first job shows that jobs follow the coupon list and that the line is looked up by id,
        // not by position.
        s.servico.imprimirCuponsTroca(vendaComDuasLinhas(),
                                      {cupom(QStringLiteral("linha-calca"), QStringLiteral("2600100000571")),
                                       cupom(QStringLiteral("linha-camisa"), QStringLiteral("2600100000588"))},
                                      false);
        ASSERT_TRUE(impressora.esperarJobs(2));
        const QList<QByteArray> jobs = impressora.jobs();
        const QStringList codigos = {QStringLiteral("2600100000571"), QStringLiteral("2600100000588")};
        for (qsizetype i = 0; i < 2; ++i) {
            const QList<QImage> imagens = EscPosDecoder::imagens(jobs[i]);
            ASSERT_FALSE(imagens.isEmpty());
            // The barcode is the last image of the job; other images may come before it.
            const QList<CodigoLido> lidos = lerCodigos(imagens.last());
            ASSERT_EQ(lidos.size(), 1);
            // The codes have 13 digits, a length that EAN-13 shares, so the symbology is checked
            // as well as the text.
            EXPECT_EQ(lidos.first().formato, QStringLiteral("Code128"));
            EXPECT_EQ(lidos.first().texto, codigos[i]);
        }
        // A PNG job has no text lines to decode. The barcode above was still checked; the rest of
        // the loop body applies to the other mode.
        if (modo == EnumPrinterMode::pos) {
            EXPECT_TRUE(QImage::fromData(jobs[0], "PNG").save(ScreenTest::screenshotPath(QStringLiteral("cupom_troca_pos"))));
            continue;
        }
        const QStringList linhas = EscPosDecoder::linhas(jobs[0]);
        EXPECT_EQ(linhaQueComeca(linhas, QStringLiteral("CUPOM DE TROCA")), QStringLiteral("CUPOM DE TROCA 001.57"));
        EXPECT_TRUE(linhas.contains(QStringLiteral("Calca jeans")));
        EXPECT_EQ(linhaQueComeca(linhas, QStringLiteral("Codigo do cupom: ")),
                  QStringLiteral("Codigo do cupom: 2600100000571"));
        EXPECT_TRUE(EscPosDecoder::comoImagem(jobs[0]).save(
            ScreenTest::screenshotPath(QStringLiteral("cupom_troca_%1").arg(colunas))));
    }
}

// An unknown line id makes the whole call fail, and the capture must stay without jobs.
TEST(ComprovanteServiceCupomPafTest, ACouponOfALineTheSaleLacksPrintsNothing) {
    NetworkPrinterCapture impressora;
    Servico s;
    s.impressora->dados = impressoraDeRede(impressora.endereco());
    EXPECT_THROW(s.servico.imprimirCuponsTroca(vendaComDuasLinhas(), {cupom(QStringLiteral("outra"), QStringLiteral("1"))},
                                               false),
                 AppException);
    EXPECT_FALSE(impressora.esperarJobs(1, 200));
}

TEST(ComprovanteServiceCupomPafTest, TheFiscalMenuListsOpenTablesAndItemsMovedBetweenThem) {
    for (const int colunas : {32, 48}) {
        SCOPED_TRACE(colunas);
        NetworkPrinterCapture abertas, transferidas, vazia;
        Servico s;
        s.impressora->dados = impressoraDeRede(abertas.endereco(), colunas);
        // The boolean tells a table from a customer account: true prints "Mesa 5", false in the
        // next record prints "Conta de cliente 12". These are positional initialisers, so the
        // order of the values matters.
        RegistroS2MesaContaDeClienteAbertasPAFNFCeDto mesa{QStringLiteral("5"), QDateTime(QDate(2026, 5, 1), QTime(19, 40)),
                                                           true, QString(), 0, QString()};
        RegistroS2MesaContaDeClienteAbertasPAFNFCeDto conta{QStringLiteral("12"),
                                                            QDateTime(QDate(2026, 5, 1), QTime(20, 5)), false, QString(), 0, QString()};
        s.servico.imprimirMesasAbertasPAFNFCe({mesa, conta}, false);
        QStringList linhas = linhasDoJob(abertas);
        EXPECT_TRUE(temTexto(linhas, QStringLiteral("MESAS ABERTAS")));
        EXPECT_TRUE(linhas.contains(QStringLiteral("Mesa 5")));
        EXPECT_TRUE(linhas.contains(QStringLiteral("Abertura: 01/05/2026 19:40")));
        EXPECT_TRUE(linhas.contains(QStringLiteral("Conta de cliente 12")));

        s.impressora->dados = impressoraDeRede(vazia.endereco(), colunas);
        // An empty list is valid input here: the report still prints, with its title and no
        // entries.
        s.servico.imprimirMesasAbertasPAFNFCe({}, false);
        linhas = linhasDoJob(vazia);
        EXPECT_TRUE(temTexto(linhas, QStringLiteral("MESAS ABERTAS")));
        EXPECT_FALSE(temTexto(linhas, QStringLiteral("Abertura:"))) << "the header, the title and the footer only";

        s.impressora->dados = impressoraDeRede(transferidas.endereco(), colunas);
        // The 3 after the price is the number of decimals of the quantity, so 1.5 prints as
        // "1,500KG"; the juice has 0 and prints "2UN".
        RegistroItensTransferenciasEntreMesasPAFNFCeDto queijo{QStringLiteral("5"), QStringLiteral("Queijo"), 1.5,
                                                               QStringLiteral("KG"), 10, 3, true, QStringLiteral("9"), true};
        RegistroItensTransferenciasEntreMesasPAFNFCeDto suco{QStringLiteral("12"), QStringLiteral("Suco"), 2,
                                                             QStringLiteral("UN"), 7.5, 0, false, QStringLiteral("9"), true};
        s.servico.imprimirTransferenciasEntreMesasPAFNFCe({{QStringLiteral("Mesa 9"), {queijo, suco}}}, false);
        linhas = linhasDoJob(transferidas);
        EXPECT_TRUE(temTexto(linhas, QStringLiteral("TRANSFERENCIAS ENTRE MESAS")));
        EXPECT_TRUE(temTexto(linhas, QStringLiteral("Mesa 9")));
        EXPECT_TRUE(temPar(linhas, QStringLiteral("Origem Descricao"), QStringLiteral("Qtd Un Vl Unit")));
        // Below 48 columns an item takes two lines, origin with description and then quantity with
        // price, even though these 13 + 13 characters would fit in 32.
        if (colunas < 48) {
            const qsizetype i = linhas.indexOf(QStringLiteral("Mesa 5 Queijo"));
            // Without a match i is -1, and i + 1 would silently read the first line of the report.
            ASSERT_GE(i, 0);
            EXPECT_EQ(linhas[i + 1].trimmed(), QStringLiteral("1,500KG 10,00"));
        } else {
            EXPECT_TRUE(temPar(linhas, QStringLiteral("Mesa 5 Queijo"), QStringLiteral("1,500KG 10,00")));
            EXPECT_TRUE(temPar(linhas, QStringLiteral("Conta de cliente 12 Suco"), QStringLiteral("2UN 7,50")));
        }
        EXPECT_TRUE(EscPosDecoder::comoImagem(transferidas.jobs().first())
                        .save(ScreenTest::screenshotPath(QStringLiteral("transferencias_paf_%1").arg(colunas))));
    }
}

}  // namespace comprovante_service_cupom_paf_test
