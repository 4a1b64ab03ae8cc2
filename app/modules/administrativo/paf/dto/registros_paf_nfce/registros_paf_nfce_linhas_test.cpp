/*
 * Checks the fixed-width text that montarArquivo produces, character by character, for the
 * registry file and for the file of sales by buyer. Most registry tests start from one filled
 * fixture, turn it into text, split that text into lines with a shared helper and compare slices
 * at known columns. Later tests call the formatting helpers directly and compare them with slower
 * general formatters or with literal results. The line indexes used throughout depend on how many
 * records the fixture puts in each list.
 */
#include "app/modules/administrativo/paf/dto/registros_paf_nfce/registro_paf_nfce_dto.h"
#include "app/modules/administrativo/paf/dto/registros_paf_nfce/vendas_identificadas_pelo_cpf_cnpj_paf_nfce_dto.h"
#include "app/modules/administrativo/paf/helpers/paf_nfce_arquivo_helper.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "pkg_utils/exceptions/app_exception.h"
#include "pkg_utils/extensions/double_extension.h"
#include "pkg_utils/extensions/string_extension.h"

namespace registros_paf_nfce_linhas_test {

// Day, month, minute and second are single digits and day differs from month, so a lost leading
// zero or a swapped pair shows up: the date must read 05032025 and the time 140709.
const QDateTime kMomento(QDate(2025, 3, 5), QTime(14, 7, 9));
// Longer than every text field it goes into.
const QString kDescricaoLonga = QStringLiteral("Pão de queijo mineiro ") + QString(98, QLatin1Char('x'));

// Gives two A2 records and one of each other listed kind, so the file has nine lines: U1 at index
// 0, A2 at 1 and 2, P2 at 3, E2 at 4, S2 at 5, S3 at 6, J1 at 7 and J2 at 8. Adding a record here
// shifts the indexes the tests below use.
RegistroPAFNFCeDto registroCompleto() {
    RegistroPAFNFCeDto r;
    r.identificacaoDoEstabelecimento = {QStringLiteral("11.222.333/0001-81"), QStringLiteral("255.001.234"), QString(),
                                        QStringLiteral("Padaria São João Comércio de Alimentos e Bebidas Ltda ME")};
    // The first total leaves its last two fields empty and the second fills them, so the same
    // columns are checked both ways: blanks against 12345678909, and zeros against 742.
    r.totalDiarioDeMeiosDePagamento = {
        {kMomento, EnumFormaPagamento::cartaoCredito, EnumCodigoTipoDocumentoPAFNFCe::NFCe, 1234.5, {}, {}},
        {kMomento, EnumFormaPagamento::dinheiro, EnumCodigoTipoDocumentoPAFNFCe::OperacaoNaoTributavel, 10,
         QStringLiteral("123.456.789-09"), QStringLiteral("742")}};
    // No cest or ncm is set on this product, which is what makes columns 31 to 45 of its line
    // zeros. The E2 record below sets both.
    RegistroP2RelacaoMercadoriasServicosPAFNFCeDto p2;
    p2.cnpjEstabelecimento = QStringLiteral("11.222.333/0001-81");
    p2.codigo = QStringLiteral("7891000315507");
    p2.descricao = kDescricaoLonga;
    p2.unidade = QStringLiteral("UNIDADE");
    p2.aliquota = 17;
    p2.valorUnitario = 12.5;
    r.relacaoDeMercadoriasEServicos = {p2};
    RegistroE2RelacaoMercadoriasEmEstoquePAFNFCeDto e2;
    e2.codigo = QStringLiteral("42");
    e2.cest = QStringLiteral("17.001.00");
    e2.ncm = QStringLiteral("19059090");
    e2.descricao = kDescricaoLonga;
    e2.unidade = QStringLiteral("KG");
    // The sign travels apart from the amount: the line carries "-" in one column and 2.5 as
    // 000002500 in the next field.
    e2.mensuracaoEstoque = EnumMensuracaoEstoquePAFNFCe::negativo;
    e2.quantidadeEstoque = 2.5;
    e2.dataInicial = e2.dataFinal = kMomento;
    r.relacaoDeMercadoriasEmEstoque = {e2};
    RegistroS2MesaContaDeClienteAbertasPAFNFCeDto s2{QStringLiteral("Varanda do fundo 12"), kMomento, true,
                                                     QStringLiteral("11222333000181"), 55.9, QStringLiteral("007.42")};
    r.mesaContaDeClienteAbertas = {s2};
    RegistroS3ItensMesaContaDeClienteAbertasPAFNFCeDto s3;
    s3.dataHoraAbertura = kMomento;
    s3.identificador = QStringLiteral("12");
    s3.codigoProduto = QStringLiteral("42");
    s3.descricao = kDescricaoLonga;
    s3.quantidade = 1.5;
    // Sets how many decimals the quantity is written with: 1.5 becomes 1500, and the 3 itself is
    // written near the end of the line, at column 175.
    s3.casasDecimaisQuantidade = 3;
    s3.unidade = QStringLiteral("UNID");
    s3.valorUnitario = 7.25;
    r.itensMesaContaDeClienteAbertas = {s3};
    RegistroJ1NFCeEmitidaPeloPAFNFCeDto j1;
    j1.dataEmissao = kMomento;
    j1.subtotal = 20;
    j1.desconto = 1.5;
    j1.valorTotalLiquido = 18.5;
    j1.tipoEmissao = QStringLiteral("9");
    j1.chaveAcesso = QString(44, QLatin1Char('4'));
    j1.numero = QStringLiteral("123");
    j1.serie = QStringLiteral("1");
    r.nfceEmitidaPeloPAF = {j1};
    RegistroJ2DetalhesDaNFCeEmitidasEmContingenciaPAFNFCeDto j2;
    j2.dataEmissao = kMomento;
    j2.numeroItem = QStringLiteral("1");
    j2.codigoProduto = QStringLiteral("42");
    j2.descricao = kDescricaoLonga;
    j2.quantidade = 2;
    j2.unidade = QStringLiteral("UN");
    j2.valorUnitario = 10;
    j2.valorTotalLiquido = 20;
    j2.totalizadorParcial = QStringLiteral("T0017");
    j2.numeroNFCe = QStringLiteral("123");
    j2.serieNFCe = QStringLiteral("1");
    j2.chaveAcessoNFCe = QString(44, QLatin1Char('4'));
    r.detalhesDaNFCeEmitidasEmContingencia = {j2};
    return r;
}

// Splits a file into its records. The text must end in CR LF, so the split leaves one empty piece
// after the last break, which is dropped: "a", CR LF, "b", CR LF gives "a", "b" and "". The checks
// are EXPECT because the fatal ASSERT macros only work in functions returning void.
QStringList linhasDe(const QString& arquivo) {
    EXPECT_TRUE(arquivo.endsWith(QStringLiteral("\r\n")));
    QStringList linhas = arquivo.split(QStringLiteral("\r\n"));
    linhas.removeLast();
    // After splitting on the CR LF pair, a lone CR or LF left in a line means that a field let a
    // break through.
    for (const QString& linha : linhas)
        EXPECT_FALSE(linha.contains(QLatin1Char('\n')) || linha.contains(QLatin1Char('\r'))) << linha.toStdString();
    return linhas;
}

TEST(RegistrosPAFNFCeLinhasTest, EveryLineHasItsRecordsLengthWithLongTextsCut) {
    const QStringList linhas = linhasDe(registroCompleto().montarArquivo());
    // Full record widths, tag included. A tag missing from this map yields 0 from value(), so an
    // unexpected record fails the length check as well.
    const QMap<QString, int> comprimento{{"U1", 94}, {"A2", 72}, {"P2", 122}, {"E2", 127}, {"S2", 65},
                                         {"S3", 176}, {"J1", 152}, {"J2", 255}};
    // Fatal on purpose, since the slices below index into the list.
    ASSERT_EQ(linhas.size(), 9);
    EXPECT_EQ(linhas.first().left(2), QStringLiteral("U1")) << "U1 first, then the lists in their order";
    QStringList tipos;
    for (const QString& linha : linhas) {
        tipos << linha.left(2);
        EXPECT_EQ(linha.size(), comprimento.value(linha.left(2))) << linha.toStdString();
    }
    EXPECT_EQ(tipos, QStringList({"U1", "A2", "A2", "P2", "E2", "S2", "S3", "J1", "J2"}));
    // The description lost its accents and was cut at its field's width.
    EXPECT_EQ(linhas[3].mid(45, 50), (QStringLiteral("Pao de queijo mineiro ") + QString(98, QLatin1Char('x'))).left(50));
    // In U1 the name follows the tag and three 14-character fields, 2 + 42 = 44, and takes the
    // remaining 50 of the 94 characters.
    EXPECT_EQ(linhas[0].mid(44, 50), QStringLiteral("Padaria Sao Joao Comercio de Alimentos e Bebidas L"));
}

TEST(RegistrosPAFNFCeLinhasTest, FieldsAsTheLayoutWritesThem) {
    const QStringList linhas = linhasDe(registroCompleto().montarArquivo());
    // The line index counts from 0 while the column counts from 1, hence the posicao - 1 when
    // slicing.
    struct Caso {
        int linha;
        int posicao;  // counted from 1, as the layout does
        int largura;
        QString esperado;
    };
    // Each row pins one formatting rule. Text is padded on the right or cut, as UNIDADE to UNIDAD
    // in six columns, while numbers are padded on the left with their decimals implied: 1234.5 in
    // twelve digits is 000000123450. Documents lose their punctuation but stay left-aligned, so
    // 255.001.234 takes nine digits and five blanks.
    const Caso casos[] = {
        {0, 3, 14, QStringLiteral("11222333000181")},
        {0, 17, 14, QStringLiteral("255001234     ")},
        {1, 3, 8, QStringLiteral("05032025")},
        {1, 11, 25, QStringLiteral("Cartao de credito        ")},
        {1, 36, 1, QStringLiteral("1")},
        {1, 37, 12, QStringLiteral("000000123450")},
        {1, 49, 14, QString(14, QLatin1Char(' '))},
        {1, 63, 10, QStringLiteral("0000000000")},
        {2, 49, 14, QStringLiteral("12345678909   ")},
        {2, 63, 10, QStringLiteral("0000000742")},
        {3, 31, 7, QStringLiteral("0000000")},
        {3, 38, 8, QStringLiteral("00000000")},
        {3, 96, 6, QStringLiteral("UNIDAD")},
        {3, 102, 3, QStringLiteral("ATT")},
        {3, 105, 4, QStringLiteral("0017")},
        {3, 109, 14, QStringLiteral("00000000001250")},
        {4, 31, 7, QStringLiteral("1700100")},
        {4, 102, 1, QStringLiteral("-")},
        {4, 103, 9, QStringLiteral("000002500")},
        {4, 112, 16, QStringLiteral("0503202505032025")},
        {5, 17, 14, QStringLiteral("05032025140709")},
        {5, 31, 13, QStringLiteral("Varanda do fu")},
        {5, 57, 9, QStringLiteral("000000742")},
        {6, 158, 6, QStringLiteral("001500")},
        {6, 164, 3, QStringLiteral("UNI")},
        {6, 175, 2, QStringLiteral("32")},
        {7, 52, 1, QStringLiteral("V")},
        {7, 81, 1, QStringLiteral("9")},
        {7, 139, 14, QStringLiteral("00000000000000")},
        {8, 25, 3, QStringLiteral("001")},
        {8, 142, 7, QStringLiteral("0000002")},
        {8, 190, 7, QStringLiteral("T0017  ")},
        {8, 197, 2, QStringLiteral("02")},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(linhas[c.linha].mid(c.posicao - 1, c.largura), c.esperado)
            << "line " << c.linha << " at " << c.posicao << ": " << linhas[c.linha].toStdString();
}

TEST(RegistrosPAFNFCeLinhasTest, ANumberLongerThanItsFieldRefusesTheFileNamingRecordAndField) {
    RegistroPAFNFCeDto r = registroCompleto();
    // With two implied decimals 10^12 needs 15 digits, one more than the field holds. Cutting it
    // would write a different price, so the whole file is refused.
    r.relacaoDeMercadoriasEServicos[0].valorUnitario = 1e12;
    try {
        (void)r.montarArquivo();
        FAIL() << "a price of 10^12 does not fit 14 digits with 2 decimals";
    } catch (const AppException& e) {
        EXPECT_TRUE(e.text().contains(QStringLiteral("registro P2"))) << e.text().toStdString();
        EXPECT_TRUE(e.text().contains(QStringLiteral("\"Valor unitário\""))) << e.text().toStdString();
    }
    // The largest price that fits is written whole.
    r.relacaoDeMercadoriasEServicos[0].valorUnitario = 999999999999.99;
    // The price is the last field of a P2 line, so the slice from offset 108 runs to the end and
    // would also show any extra character.
    EXPECT_EQ(linhasDe(r.montarArquivo())[3].mid(108), QStringLiteral("99999999999999"));
}

TEST(RegistrosPAFNFCeLinhasTest, ALineBreakOrTabInATextStaysABlankInsideItsField) {
    RegistroPAFNFCeDto r = registroCompleto();
    // CR and LF each become one blank, so the pair leaves two between "Pao" and "de". Replacing
    // one character by one keeps the columns after the field in place.
    r.relacaoDeMercadoriasEServicos[0].descricao = QStringLiteral("Pão\r\nde\tqueijo");
    r.itensMesaContaDeClienteAbertas[0].descricao = QStringLiteral("Suco\nde laranja");
    const QStringList linhas = linhasDe(r.montarArquivo());
    ASSERT_EQ(linhas.size(), 9);
    EXPECT_EQ(linhas[3].size(), 122);
    EXPECT_EQ(linhas[3].mid(45, 16), QStringLiteral("Pao  de queijo  "));
    EXPECT_EQ(linhas[6].size(), 176);
    EXPECT_EQ(linhas[6].mid(57, 16), QStringLiteral("Suco de laranja "));
}

TEST(RegistrosPAFNFCeLinhasTest, NumberFieldsRoundTheirMagnitude) {
    namespace h = PAFNFCeArquivoHelper;
    // Carries the record and field names, the two things a refusal for an oversized number has to
    // tell the user.
    const QString campo = h::campo(QStringLiteral("Z4"), QStringLiteral("x"));
    EXPECT_EQ(h::transformaNumeroEmLinha(150.75, 14, 0, campo), QStringLiteral("00000000000151"));
    EXPECT_EQ(h::transformaNumeroEmLinha(150.25, 14, 0, campo), QStringLiteral("00000000000150"));
    // The sign is dropped and only the magnitude is written, as 2.5 times 1000 in nine digits.
    EXPECT_EQ(h::transformaNumeroEmLinha(-2.5, 9, 3, campo), QStringLiteral("000002500"));
    // 0.125 is exact in binary, so this is a true tie: 12.5 hundredths must give 13, where
    // rounding to even would give 12.
    EXPECT_EQ(h::transformaNumeroEmLinha(0.125, 6, 2, campo), QStringLiteral("000013")) << "halves away from zero";
    // The text overload keeps the digits and does not read the dot as a decimal point: "123.456"
    // is 123456, padded to eight.
    EXPECT_EQ(h::transformaNumeroEmLinha(QStringLiteral("123.456"), 8, campo), QStringLiteral("00123456"));
    EXPECT_EQ(h::transformaNumeroEmLinha(QString(), 3, campo), QStringLiteral("000"));
    EXPECT_EQ(h::transformaTextoEmLinha(QStringLiteral("Pão de queijo"), 14), QStringLiteral("Pao de queijo "));
}

// A text cut at its field's width keeps whole characters only: the one the width would split
// goes, and its room is blanks. Half an emoji would reach the file as "?", a flag's first letter
// or an emoji without its modifier as another character.
TEST(RegistrosPAFNFCeLinhasTest, ATextIsCutOnAWholeCharacter) {
    // The width counts UTF-16 units, as QString::size() does, so a character beyond the basic
    // plane takes two columns.
    struct Caso {
        const char* nome;
        QString texto;
        int largura;
        QString esperado;
    };
    const QString sorriso = QStringLiteral("\U0001F600");
    const QString bandeira = QStringLiteral("\U0001F1E7\U0001F1F7");
    const QString polegar = QStringLiteral("\U0001F44D\U0001F3FD");
    // Three emoji of two units and two joiners of one unit make eight. After "Pao " that needs 12
    // columns, so at width 10 the whole group goes and six blanks replace it.
    const QString familia = QStringLiteral("\U0001F468\u200D\U0001F469\u200D\U0001F467");
    const Caso casos[] = {
        {"an emoji the width would halve", QStringLiteral("abc") + sorriso + QStringLiteral("d"), 4, QStringLiteral("abc ")},
        {"an emoji that just fits", QStringLiteral("ab") + sorriso + QStringLiteral("d"), 4, QStringLiteral("ab") + sorriso},
        {"a flag cut between its letters", QStringLiteral("ab") + bandeira, 4, QStringLiteral("ab  ")},
        {"a whole flag", QStringLiteral("ab") + bandeira + QStringLiteral("c"), 6, QStringLiteral("ab") + bandeira},
        {"an emoji without its modifier", QStringLiteral("a") + polegar, 3, QStringLiteral("a  ")},
        {"a joined family cut inside", QStringLiteral("P\u00e3o ") + familia, 10, QStringLiteral("Pao       ")},
        {"accents go before the cut", QStringLiteral("P\u00e3o") + sorriso, 5, QStringLiteral("Pao") + sorriso},
        {"a shorter text is padded", sorriso, 4, sorriso + QStringLiteral("  ")},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nome);
        const QString linha = PAFNFCeArquivoHelper::transformaTextoEmLinha(caso.texto, caso.largura);
        EXPECT_EQ(linha.toStdString(), caso.esperado.toStdString());
        EXPECT_EQ(linha.size(), caso.largura);
        // A lone surrogate cannot be encoded in UTF-8, so a split pair would come back from the
        // round trip as something else.
        EXPECT_EQ(QString::fromUtf8(linha.toUtf8()), linha) << "no half character reaches the file";
    }
}

// The fields are written without the locale for speed; each must give the digits the general
// formatters give, at the halves, signs, zero and sizes a catalogue and its dates can hold.
TEST(RegistrosPAFNFCeLinhasTest, FieldsWriteWhatTheGeneralFormattersWrite) {
    namespace h = PAFNFCeArquivoHelper;
    const QString campo = h::campo(QStringLiteral("P2"), QStringLiteral("x"));
    // Includes decimal halves that binary cannot hold, such as 1.005, stored slightly below its
    // written value, and sizes around 2^52 and 2^53, where a double loses its fraction and then
    // its odd integers. Multiplying by a power of ten and rounding can go wrong on both kinds.
    const double valores[] = {0.0, -0.0, 0.005, 0.015, 0.125, 1.005, 1.045, 1.115, 2.675, -2.5, -0.5, 0.1 + 0.2, 1e-9,
                              150.5, -150.49999, 12345.6789, 999999999999.99, 123456789.125, 4503599627370495.5,
                              9007199254740992.0, 9007199254740993.0, 1e15 + 0.3, 1e17, -1e17, 1e300};
    for (const double valor : valores) {
        for (const int casas : {-1, 0, 1, 2, 3, 4, 15, 16}) {
            SCOPED_TRACE(QStringLiteral("%1 with %2 decimals").arg(valor, 0, 'g', 17).arg(casas).toStdString());
            // The reference formats the magnitude, keeps only its digits and pads with zeros. A
            // width of 400 keeps the size refusal out of the way: 1e300 has 301 integer digits,
            // 317 with 16 decimals.
            const QString geral =
                StringExtension::extractNumbers(DoubleExtension::numberFormat(std::fabs(valor), casas)).rightJustified(400, u'0');
            EXPECT_EQ(h::transformaNumeroEmLinha(valor, 400, casas, campo).toStdString(), geral.toStdString());
        }
    }

    // Covers years with fewer or more than four digits, a negative year, milliseconds that must
    // not round the second up, and times in UTC or at a fixed offset, which are written as their
    // own clock reads. A null moment must give blanks.
    const QDateTime momentos[] = {
        QDateTime(QDate(1, 1, 1), QTime(0, 0)),
        QDateTime(QDate(999, 12, 31), QTime(23, 59, 59, 999)),
        QDateTime(QDate(2025, 3, 5), QTime(7, 5, 3)),
        QDateTime(QDate(2024, 2, 29), QTime(12, 0), Qt::UTC),
        QDateTime(QDate(2024, 10, 20), QTime(0, 30), Qt::OffsetFromUTC, -3 * 3600),
        QDateTime(QDate(9999, 12, 31), QTime(23, 59, 59)),
        QDateTime(QDate(10000, 1, 1), QTime(1, 2, 3)),
        QDateTime(QDate(-44, 3, 15), QTime(11, 0)),
        QDateTime(),
        QDateTime(QDate(2025, 3, 5), QTime(25, 0)),
    };
    for (const QDateTime& momento : momentos) {
        SCOPED_TRACE(momento.toString(Qt::ISODateWithMs).toStdString());
        const QString data = momento.isValid() ? momento.toString(QStringLiteral("ddMMyyyy")) : QString();
        const QString hora = momento.isValid() ? momento.toString(QStringLiteral("HHmmss")) : QString();
        // Widths 10 and 8 exceed the usual eight date digits and six time digits, so the padding
        // on the right is checked too.
        EXPECT_EQ(h::transformaDataEmLinha(momento, 10).toStdString(), data.leftJustified(10, u' ').toStdString());
        EXPECT_EQ(h::transformaHoraEmLinha(momento, 8).toStdString(), hora.leftJustified(8, u' ').toStdString());
    }

    // Every character of the basic plane: the control ones, and only they, become blanks.
    for (char16_t u = 1; u != 0; ++u) {
        // A surrogate is half of a pair and no character by itself; pairs are covered by the
        // cutting test.
        if (QChar::isSurrogate(u)) continue;
        QString esperado = removerAcentos(QString(QChar(u)));
        std::replace_if(esperado.begin(), esperado.end(), [](QChar c) { return c.category() == QChar::Other_Control; }, u' ');
        // Fatal, so a broken rule stops at the first character instead of reporting thousands.
        ASSERT_EQ(h::transformaTextoEmLinha(QString(QChar(u)), 4).toStdString(), esperado.left(4).leftJustified(4, u' ').toStdString())
            << int(u);
    }
    EXPECT_EQ(h::transformaTextoEmLinha(QString(QChar(u'\0')), 1), QStringLiteral(" "));
}

TEST(RegistrosPAFNFCeLinhasTest, SalesByBuyerFileEndsWithZ9CountingItsZ4) {
    VendasIdentificadasPeloCpfCnpjPAFNFCeDto v;
    v.identificacaoDoUsuario = RegistroZ1IdentificacaoUsuarioPAFNFCeDto(
        {QStringLiteral("11222333000181"), QStringLiteral("255001234"), QString(), QStringLiteral("Padaria")});
    v.identificacaoEmpresaDesenvolvedora.cpfCnpj = QStringLiteral("99.888.777/0001-66");
    v.identificacaoEmpresaDesenvolvedora.inscricaoEstadual = QStringLiteral("ISENTO");
    v.identificacaoEmpresaDesenvolvedora.razaoSocial = QStringLiteral("Desenvolvedora");
    v.identificacaoDoAplicativo = {QStringLiteral("BELTRO"), QStringLiteral("1.2.3"), {}, {}};
    // Without Z4 records the file still has four lines: Z1, Z2, Z3 and a Z9 whose count is zero.
    QStringList linhas = linhasDe(v.montarArquivo());
    ASSERT_EQ(linhas.size(), 4);
    EXPECT_EQ(linhas[0].size(), 94);
    EXPECT_EQ(linhas[0].left(2), QStringLiteral("Z1"));
    EXPECT_EQ(linhas[1].left(16), QStringLiteral("Z299888777000166"));
    EXPECT_EQ(linhas[2].size(), 62);
    // Z9 repeats the developer's document and registration from Z2, 14 columns each, and ends with
    // a six-digit count.
    EXPECT_EQ(linhas[3], QStringLiteral("Z999888777000166ISENTO        000000"));

    RegistroZ4TotalizacaoSaidasAoCpfCnpjPAFNFCeDto z4{QStringLiteral("123.456.789-09"), 150.75, 150.75, 0,
                                                     kMomento, kMomento, kMomento};
    // The same record twice must give two lines and a count of 2, so equal records are not merged.
    v.totalizacaoSaidasAoCpfCnpj = {z4, z4};
    linhas = linhasDe(v.montarArquivo());
    ASSERT_EQ(linhas.size(), 6);
    // Amounts here have no decimals, so 150.75 is written as 151. The widths add up to 88: 2 for
    // the tag, 14 for the document, three amounts of 14, three dates of 8 and a time of 6.
    EXPECT_EQ(linhas[3], QStringLiteral("Z412345678909   000000000001510000000000015100000000000000"
                                        "05032025050320250503202514070" "9"));
    EXPECT_EQ(linhas[3].size(), 88);
    EXPECT_TRUE(linhas[5].endsWith(QStringLiteral("000002")));
}

// The U1 line does not depend on the lists, while an empty list adds no line of its own, not even
// a blank one.
TEST(RegistrosPAFNFCeLinhasTest, AnEmptyRegistryHoldsOnlyItsU1Line) {
    RegistroPAFNFCeDto r;
    r.identificacaoDoEstabelecimento.razaoSocial = QStringLiteral("Padaria");
    EXPECT_EQ(linhasDe(r.montarArquivo()).size(), 1);
}

}  // namespace registros_paf_nfce_linhas_test
