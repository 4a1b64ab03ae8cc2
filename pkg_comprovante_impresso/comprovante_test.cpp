/*
 * Checks the receipt builders at two levels: exact command bytes for wrapping, alignment, fonts
 * and compatibility modes, and decoded output for barcodes, QR codes and hostile text. Most tests
 * build a fresh Comprovante, call its operations and compare the buffer after the initialising
 * command. Where exact bytes would say little, EscPosDecoder turns the buffer back into events,
 * lines or pictures, and lerCodigos reads the codes from those pictures. The last test measures
 * the block classes directly, without a builder.
 */
#include "pkg_comprovante_impresso/comprovante.h"

#include <gtest/gtest.h>

#include "pkg_comprovante_impresso/blocos/bandas_raster.h"
#include "pkg_comprovante_impresso/blocos/comprovante_bar_code_128.h"
#include "pkg_comprovante_impresso/blocos/comprovante_qr_code.h"
#include "pkg_utils/exceptions/app_exception.h"
#include "testing/barcode_reader.h"
#include "testing/escpos_decoder.h"

namespace comprovante_test {

// Skips the command the constructor has already written, so expected values hold only what the
// tested calls add.
QByteArray semInicio(const Comprovante& c) { return c.bytes().mid(c.impressoraConfig().comandoInicializar.size()); }

// The length is explicit because the last byte is NUL; without it QByteArray would stop at two
// bytes. Each text() call ends with these three.
const QByteArray kNormal("\x1b\x21\x00", 3);

// Besides the wrapped lines, each case pins the trailing normal-font command. In the font byte
// after ESC !, double width is 0x20, while bold 0x08 and double height 0x10 add up to 0x18. An
// empty text still prints one line, padded when centred: 32 / 2 = 16 spaces.
TEST(ComprovanteTest, TextIsWrappedAtTheWidthInCharactersAlignedAndFollowedByTheNormalFont) {
    struct Case {
        int colunas;
        QString texto;
        TextoOpcoes opcoes;
        QByteArray esperado;
    };
    const Case cases[] = {
        {48, QString(100, u'a'), {}, QByteArray(48, 'a') + "\n" + QByteArray(48, 'a') + "\n" + "aaaa\n" + kNormal},
        {32, "", {.alignment = ComprovanteAlignment::center}, QByteArray(16, ' ') + "\n" + kNormal},
        {32, "ab", {.alignment = ComprovanteAlignment::right}, QByteArray(30, ' ') + "ab\n" + kNormal},
        // Double width wraps at 16 and centres within 16.
        {32, QString(20, u'x'), {.alignment = ComprovanteAlignment::center, .dobroLargura = true},
         QByteArray("\x1b\x21\x20", 3) + QByteArray(16, 'x') + "\n" + QByteArray(6, ' ') + "xxxx\n" + kNormal},
        // 33 columns halve to 17.
        {33, QString(18, u'y'), {.dobroLargura = true},
         QByteArray("\x1b\x21\x20", 3) + QByteArray(17, 'y') + "\ny\n" + kNormal},
        {32, "Ação\nçé", {.bold = true, .dobroAltura = true}, QByteArray("\x1b\x21\x18", 3) + "Acao\nce\n" + kNormal},
        // Signs that are not letters with diacritics keep their UTF-8 bytes; the width counts
        // characters, so a cut never splits one.
        {4, "1ºab", {}, QByteArray("1\xc2\xba") + "ab\n" + kNormal},
        {3, "ºººº", {.alignment = ComprovanteAlignment::right}, QByteArray("\xc2\xba\xc2\xba\xc2\xba\n  \xc2\xba\n") + kNormal},
        {2, "a\U0001F600b", {}, QByteArray("a\xf0\x9f\x98\x80\nb\n") + kNormal},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.texto.toStdString());
        // A new builder for each case keeps earlier output out of the comparison.
        Comprovante comprovante(c.colunas, ImpressoraConfig(0));
        comprovante.text(c.texto, c.opcoes);
        EXPECT_EQ(semInicio(comprovante), c.esperado);
    }
}

// On 32 columns the right text is kept and the left one gives way: beside 8 characters it keeps 32
// - 1 - 8 = 23, then one space. A right text of 40 drops the left one entirely and wraps as 32 and
// 8.
TEST(ComprovanteTest, LeftAndRightTextsShareOneLineCuttingTheLeftOne) {
    struct Case {
        QString left;
        QString right;
        QString linha;
    };
    const Case cases[] = {
        {"abcde", "12345678", "abcde" + QString(19, u' ') + "12345678"},
        {QString(30, u'L'), "12345678", QString(23, u'L') + " 12345678"},
        // Lengths are characters: an emoji is one, and the cut never halves it.
        {QStringLiteral("\U0001F600").repeated(30), "12345678", QStringLiteral("\U0001F600").repeated(23) + " 12345678"},
        {"abc", QString(40, u'R'), QString(32, u'R') + "\n" + QString(8, u'R')},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.left.toStdString());
        Comprovante comprovante(32, ImpressoraConfig(0));
        comprovante.textLeftAndRight(c.left, c.right);
        // The expected line is written as text and converted here, so each emoji counts as four
        // bytes in the comparison but as one column in the layout.
        EXPECT_EQ(semInicio(comprovante), c.linha.toUtf8() + "\n" + kNormal);
    }
}

TEST(ComprovanteTest, ControlBytesInStoredTextsPrintAsSpacesNeverAsCommands) {
    // A description that would open the drawer (ESC p) and cut the paper (GS V) if sent as is.
    const QString hostil = QString::fromLatin1("Coca\x1bp\x00\x19\xfa" "Cola\x1dV\x01\x7f", 17);
    // The explicit length 17 above keeps the text going past its NUL byte. The literal is split
    // after \xfa because the C of "Cola" would otherwise be read as another hex digit.
    Comprovante comprovante(32, ImpressoraConfig(0));
    comprovante.text(hostil);
    comprovante.textLeftAndRight(hostil, QStringLiteral("1,00\t"));
    // A control character as the rule's character must come out as a line of spaces, not as 32 ESC
    // bytes.
    comprovante.hr(QStringLiteral("\x1b"));
    comprovante.text(QStringLiteral("\U0001F600"), {.alignment = ComprovanteAlignment::center});
    QList<EscPosEvent> eventos;
    ASSERT_NO_THROW(eventos = EscPosDecoder::decode(comprovante.bytes()));
    // cut() is never called here, so a cut or drawer event could come only from the stored text.
    for (const EscPosEvent& e : eventos) {
        EXPECT_NE(e.tipo, EscPosEvent::Tipo::gaveta);
        EXPECT_NE(e.tipo, EscPosEvent::Tipo::corte);
    }
    // Four calls must give four lines; a control byte that acted as a line break would change the
    // count.
    const QStringList linhas = EscPosDecoder::linhas(comprovante.bytes());
    ASSERT_EQ(linhas.size(), 4);
    EXPECT_EQ(linhas[0], QStringLiteral("Coca p  uCola V  "));
    // The 17 characters on the left and 5 on the right leave 32 - 22 = 10 spaces. The tab after
    // the price counts as one character before and after it becomes a space, and 0xfa, a Latin-1
    // accented u, prints as a plain u.
    EXPECT_EQ(linhas[1], QStringLiteral("Coca p  uCola V  ") + QString(10, u' ') + QStringLiteral("1,00 "));
    EXPECT_EQ(linhas[2], QString(32, u' '));
    // An emoji is one character of the line and keeps its four bytes.
    EXPECT_EQ(linhas[3], QString(16, u' ') + QStringLiteral("\U0001F600"));
}

// Each row pins four things that depend on the mode: the start, the cut, the font byte and the
// fast USB flag. Modes 5 and 6 expect the same as mode 0, and mode 2 differs from it only in the
// flag. In mode 1 the cut is a single NUL after the five line feeds, hence the explicit length 6,
// and the font byte carries an extra 0x01.
TEST(ComprovanteTest, CommandsFollowTheCompatibilityMode) {
    struct Case {
        int modo;
        QByteArray inicio;
        QByteArray corte;
        QByteArray fonteNegritoAltura;
        bool envioRapidoUsb;
    };
    const Case cases[] = {
        {0, "\x1b\x40", "\n\n\n\n\n\x1b\x6d", "\x1b\x21\x18", true},
        {1, QByteArray("\x0a\x1b\x21\x01", 4), QByteArray("\n\n\n\n\n\0", 6), "\x1b\x21\x19", false},
        {2, "\x1b\x40", "\n\n\n\n\n\x1b\x6d", "\x1b\x21\x18", false},
        {3, "\x1b\x40", "\n\n\n\n\n\x1d\x56\x01", "\x1b\x21\x18", true},
        {6, "\x1b\x40", "\n\n\n\n\n\x1b\x6d", "\x1b\x21\x18", true},
        {5, "\x1b\x40", "\n\n\n\n\n\x1b\x6d", "\x1b\x21\x18", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.modo);
        Comprovante comprovante(48, ImpressoraConfig(c.modo));
        // Nothing has been called yet, so this also proves that the constructor writes the
        // initialising command.
        EXPECT_EQ(comprovante.bytes(), c.inicio);
        comprovante.cut();
        EXPECT_EQ(comprovante.bytes().mid(c.inicio.size()), c.corte);
        EXPECT_EQ(comprovante.impressoraConfig().comandoDeFonteAdaptativo(true, true), c.fonteNegritoAltura);
        EXPECT_EQ(comprovante.impressoraConfig().envioRapidoUsb, c.envioRapidoUsb);
    }
    Comprovante comprovante(48, ImpressoraConfig(0));
    comprovante.hr(QStringLiteral("="));
    EXPECT_EQ(semInicio(comprovante), QByteArray(48, '=') + "\n" + kNormal);
}

// Numbers are decimal and may have spaces around them: 112 becomes 0x70 and 250 becomes 0xfa. The
// expected array states its length because the third byte is zero. A list separated by semicolons
// must throw.
TEST(ComprovanteTest, DrawerCommandsAreNumbersSeparatedByCommas) {
    EXPECT_EQ(ImpressoraConfig::converteComandoAbrirGavetaEmBytes(" 27, 112 ,0,25 , 250"),
              QByteArray("\x1b\x70\x00\x19\xfa", 5));
    EXPECT_THROW(ImpressoraConfig::converteComandoAbrirGavetaEmBytes("27;112;0"), FormatException);
}

// The codes are read back from the printed bands, so this covers the whole path from drawing to
// bit-image commands. The 44-digit key is the demanding case, since its layout depends on the
// paper width.
TEST(ComprovanteTest, BarcodesAndQrCodesPrintAsBandsThatReadBack) {
    const QString chave = QStringLiteral("35240112345678000190650010000001231000001234");
    for (const int colunas : {32, 48}) {
        SCOPED_TRACE(colunas);
        Comprovante comprovante(colunas, ImpressoraConfig(0));
        comprovante.barCode128(chave);
        comprovante.line();
        comprovante.barCode128(QStringLiteral("TROCA-0001"));
        comprovante.line();
        comprovante.qrCode(QStringLiteral("https://www.sefaz.exemplo/qrcode?p=") + chave + "|2|1|1|ABCDEF");
        const QList<QImage> imagens = EscPosDecoder::imagens(comprovante.bytes());
        // The indexing below relies on three pictures, in the order of the calls, so a different
        // count ends the test here.
        ASSERT_EQ(imagens.size(), 3);
        QStringList chaveLida;
        for (const CodigoLido& lido : lerCodigos(imagens[0])) chaveLida.append(lido.texto);
        // Two halves one above the other on 32 columns, one barcode on 48.
        if (colunas == 32) {
            // The order in which the reader finds the two halves does not matter; both lists are
            // sorted before comparing.
            chaveLida.sort();
            QStringList metades{chave.left(22), chave.mid(22)};
            metades.sort();
            EXPECT_EQ(chaveLida, metades);
        } else {
            EXPECT_EQ(chaveLida, QStringList{chave});
        }
        ASSERT_EQ(lerCodigos(imagens[1]).size(), 1);
        EXPECT_EQ(lerCodigos(imagens[1]).first().texto, QStringLiteral("TROCA-0001"));
        const QList<CodigoLido> qr = lerCodigos(imagens[2]);
        ASSERT_EQ(qr.size(), 1);
        EXPECT_EQ(qr.first().formato, QStringLiteral("QRCode"));
        EXPECT_EQ(qr.first().nivelCorrecao, QStringLiteral("M"));
        // Checking the end of the text shows that the long content was not cut short.
        EXPECT_TRUE(qr.first().texto.endsWith(QStringLiteral("|ABCDEF")));
    }
}

// The builder must pass the text on unchanged: the message quotes it with its accents, so removing
// them first, as text() does, would break this test.
TEST(ComprovanteTest, ABarcodeOfCharactersCode128CannotCarryIsRefusedWithAMessage) {
    for (const QString& texto : {QStringLiteral("TROCA-Ação"), QStringLiteral("CUPOM\U0001F600")}) {
        SCOPED_TRACE(texto.toStdString());
        Comprovante comprovante(48, ImpressoraConfig(0));
        try {
            comprovante.barCode128(texto);
            // Reached only if nothing was thrown; FAIL() then records the failure and leaves the
            // test.
            FAIL();
        } catch (const AppException& e) {
            EXPECT_EQ(e.message(), QStringLiteral("O código de barras não aceita o texto \"%1\".").arg(texto));
        }
    }
}

TEST(ComprovanteTest, PictureGeometryFollowsThePaper) {
    // 91 dots of bars give 4 bands; a picture of exactly 96 rows gets a fifth, blank one.
    const QImage barras = ComprovanteBarCode128("123456789012", 32, ImpressoraConfig(0)).barCodeImage();
    // The width is 12 dots a column: 32 give 384 and 48 give 576. Bands are 24 rows high, so 91
    // rows need four, the last one partly filled.
    EXPECT_EQ(barras.size(), QSize(384, 91));
    EXPECT_EQ(BandasRaster::bandas(barras, ImpressoraConfig(0)).count("\x1b\x2a\x21"), 4);
    // 44 digits on 32 columns are split into two barcodes, 170 rows in all; on 48 columns they
    // stay one barcode of 137.
    EXPECT_EQ(ComprovanteBarCode128(QString(44, u'1'), 32, ImpressoraConfig(0)).barCodeImage().size(), QSize(384, 2 * 73 + 24));
    EXPECT_EQ(ComprovanteBarCode128(QString(44, u'1'), 48, ImpressoraConfig(0)).barCodeImage().size(), QSize(576, 137));
    QImage noventaESeis(100, 96, QImage::Format_RGB32);
    noventaESeis.fill(Qt::white);
    const QByteArray padrao = BandasRaster::bandas(noventaESeis, ImpressoraConfig(0));
    EXPECT_EQ(padrao.count("\x1b\x2a\x21"), 5);
    const QByteArray modo1 = BandasRaster::bandas(noventaESeis, ImpressoraConfig(1));
    EXPECT_EQ(modo1.count("\x1b\x2a\x33"), 5);
    // The picture is uniformly white, so its data bytes cannot be mistaken for line feeds in this
    // count.
    EXPECT_EQ(modo1.count('\n'), 0) << "no line feed after a band in modo1";
    // 25 modules at 280 on 58 mm: 8 dots a module, a 264-dot code on a 336 x 284 picture.
    const QImage qr = ComprovanteQrCode(QStringLiteral("curto"), 32, ImpressoraConfig(0)).imagem();
    const int n = int(ComprovanteQrCode::modulos(QStringLiteral("curto")).size());
    // The expected height rests on this size. 21 modules plus a quiet zone of 8 make 29, and 280 /
    // 29 allows 9 whole dots each: 29 * 9 = 261, plus 20 rows gives 281.
    ASSERT_EQ(n, 21);
    EXPECT_EQ(qr.size(), QSize(336, 29 * 9 + 20));
}

}  // namespace comprovante_test
