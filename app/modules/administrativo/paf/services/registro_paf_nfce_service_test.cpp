/*
 * Tests the service against a real repository on a test database and the real temporary folder,
 * with a fixed clock and a test certificate. Tests generate a file pair and then look at the
 * returned paths, the bytes on disk or the names left in the folder. Checks of the signature need
 * the external xmlsec1 program and are skipped where it is absent. A repository subclass that runs
 * a given action in the middle of the catalogue lets the later tests save a sale, or throw, at a
 * known point of a generation.
 */
#include "app/modules/administrativo/paf/services/registro_paf_nfce_service.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QRegularExpression>
#include <future>
#include <gtest/gtest.h>

#include "app/modules/administrativo/paf/helpers/paf_nfce_settings.h"
#include "app/modules/administrativo/paf/repositories/registro_paf_nfce_repository.h"
#include "app/modules/administrativo/paf/testdata/loja_paf_nfce_database.h"
#include "pkg_nota_fiscal_eletronica/testdata/test_signer.h"
#include "pkg_utils/exceptions/app_exception.h"
#include "pkg_utils/utils/custom_temporary_directory.h"
#include "testing/scoped_environment_variable.h"

namespace registro_paf_nfce_service_test {

// The single-digit day, month, hour, minute and second show that zeros are kept: the names carry
// 06032025 and the wrapper's time is 090507.
const QDateTime kAgora(QDate(2025, 3, 6), QTime(9, 5, 7));

// Gives the tests one product with code 1 and a wrapper namespace that is set, so a generation
// succeeds unless the test itself spoils something.
class RegistroPAFNFCeServiceTest : public LojaPAFNFCeDatabaseTest {
protected:
    void SetUp() override {
        LojaPAFNFCeDatabaseTest::SetUp();
        // Without a value here every generation with a certificate would stop in `assinatura`.
        namespaceMenu.set("urn:teste:menu-fiscal");
        // The description has 14 + 106 = 120 characters and an accented letter, so one product
        // exercises both the cut at the field's width and the loss of the accent.
        produto(QStringLiteral("pao"), 1, QStringLiteral("Pão de queijo ") + QString(106, QLatin1Char('q')), 0.5);
    }

    // The last function is the same fixed clock the service receives, so repository and service
    // agree on the moment.
    static RegistroPAFNFCeRepository::Contexto contexto() {
        return {[] { return QStringLiteral("11222333000181"); }, [] { return QStringLiteral("1.2.3"); }, [] { return kAgora; }};
    }

    // An empty optional plays the part of a company with no certificate loaded. With no repository
    // given, the real one is built on the test database.
    RegistroPAFNFCeService service(std::optional<Certificate> certificado,
                                   std::shared_ptr<IRegistrosPAFNFCeRepository> repository = nullptr) {
        if (!repository) repository = std::make_shared<RegistroPAFNFCeRepository>(contexto());
        return RegistroPAFNFCeService({repository, [certificado] { return certificado; }, [] { return kAgora; }});
    }

    // entryList sorts by name by default, so the result can be compared directly with an expected
    // list.
    static QStringList arquivosTemporarios() { return QDir(getCustomTemporaryDirectory()).entryList(QDir::Files); }

    // An ASSERT cannot be used in a function that returns a value, so a file that does not open is
    // recorded as a failure and the reading goes on with empty bytes.
    static QByteArray ler(const QString& caminho) {
        QFile f(caminho);
        EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << caminho.toStdString();
        return f.readAll();
    }

    // The period is the whole day of `kAgora`, up to its last millisecond.
    const QDateTime inicio{QDate(2025, 3, 6), QTime(0, 0)};
    const QDateTime fim{QDate(2025, 3, 6), QTime(23, 59, 59, 999)};
    ScopedEnvironmentVariable namespaceMenu{PAFNFCeSettings::kMenuFiscalNamespace};
};

// Follows one small generation from the file names to the signature, then repeats it to see the
// pair replaced.
TEST_F(RegistroPAFNFCeServiceTest, TheWrapperVerifiesAndCarriesTheTextFileByteForByte) {
    const QStringList arquivos =
        service(TestSigner::instance().certificate()).getArquivosRegistroPAFNFCe(inicio, fim, EnumFiltroOpcaoEstoque::total, {});
    ASSERT_EQ(arquivos.size(), 2);
    EXPECT_TRUE(arquivos[0].endsWith(QStringLiteral("/Registro PAF-NFC-e 06032025.txt"))) << arquivos[0].toStdString();
    EXPECT_TRUE(arquivos[1].endsWith(QStringLiteral("/Registro PAF-NFC-e 06032025.xml"))) << arquivos[1].toStdString();

    const QByteArray texto = ler(arquivos[0]);
    const QList<QByteArray> linhas = texto.split('\n');
    // The text ends in a line break, so splitting it gives three records and one empty piece.
    ASSERT_EQ(linhas.size(), 4) << "U1, P2, E2 and the end of the last line";
    // The sizes are in bytes. An accented letter left in a description would take two bytes in
    // UTF-8 and could push the line beyond its fixed width.
    EXPECT_EQ(linhas[0].size(), 95);
    EXPECT_EQ(linhas[1].size(), 123);
    EXPECT_EQ(linhas[2].size(), 128);
    EXPECT_TRUE(linhas[1].contains("Pao de queijo qqq")) << "cut at the field, without its accent";

    const QByteArray xml = ler(arquivos[1]);
    // Base64 has no square brackets, so the capture runs exactly to the end of the CDATA section.
    const QRegularExpressionMatch cdata =
        QRegularExpression(QStringLiteral("<!\\[CDATA\\[([^\\]]*)\\]\\]>")).match(QString::fromLatin1(xml));
    ASSERT_TRUE(cdata.hasMatch());
    // Decoding must give back the file as it is on disk, line breaks included.
    EXPECT_EQ(QByteArray::fromBase64(cdata.captured(1).toLatin1()), texto);
    EXPECT_TRUE(xml.contains("nroArquivo=\"II\" data=\"06032025\" hora=\"090507\" arqBD=\"Banco de dados interno\" "
                             "arqSist=\"PAF-NFC-e Local\""))
        << xml.left(300).toStdString();
    const XmlsecVerification ok = verifyWithXmlsec(xml, TestSigner::instance().caPath());
    // GTEST_SKIP returns from the test, so what follows runs only where xmlsec1 is present.
    if (!ok.available) GTEST_SKIP() << "xmlsec1 is not available";
    EXPECT_TRUE(ok.verified) << ok.output.toStdString();

    // A second generation on the same day leaves one pair, the second.
    (void)service(TestSigner::instance().certificate()).getArquivosRegistroPAFNFCe(inicio, fim, EnumFiltroOpcaoEstoque::total, {});
    // The names depend on the day alone and the clock stands still, so the second run lands on the
    // same two names instead of making four files.
    EXPECT_EQ(arquivosTemporarios().size(), 2);
}

// Covers both generators, since each calls `assinatura` on its own.
TEST_F(RegistroPAFNFCeServiceTest, NothingIsReadOrWrittenWithoutACertificate) {
    db()->execute("DELETE FROM dados_empresa");  // a reading would fail with its own message
    // Round 0 asks for the registry and round 1 for the sales by buyer.
    for (int arquivo = 0; arquivo < 2; ++arquivo) {
        try {
            RegistroPAFNFCeService s = service(std::nullopt);
            if (arquivo == 0)
                (void)s.getArquivosRegistroPAFNFCe(inicio, fim, EnumFiltroOpcaoEstoque::total, {});
            else
                (void)s.getArquivosVendasIdentificadasPeloCpfCnpjPAFNFCe(2025, QString(), 2);
            // Reached only if nothing was thrown. FAIL() returns from the test and does not throw,
            // so the catch below cannot swallow it.
            FAIL();
        } catch (const AppException& e) {
            EXPECT_EQ(e.text(), QStringLiteral("Certificado digital não encontrado."));
        }
    }
    // Checked after both rounds, so a file left by either generator would show.
    EXPECT_TRUE(arquivosTemporarios().isEmpty());
}

// With one product the failure comes while the text is still in memory, far below the first block
// of 32 × 1024 characters. The next test covers the case where blocks have already been written.
TEST_F(RegistroPAFNFCeServiceTest, APriceTooLongForItsFieldWritesNoFile) {
    // The price has thirteen digits before the decimal point.
    db()->execute("UPDATE produto SET preco_venda = 1000000000000");
    try {
        (void)service(TestSigner::instance().certificate()).getArquivosRegistroPAFNFCe(inicio, fim, EnumFiltroOpcaoEstoque::total, {});
        FAIL();
    } catch (const AppException& e) {
        // The message must name the field and the record, so that the operator can tell which
        // value does not fit.
        EXPECT_TRUE(e.text().contains(QStringLiteral("\"Valor unitário\" do registro P2"))) << e.text().toStdString();
    }
    // Both files were already open when the price failed; being uncommitted, they must vanish with
    // their QSaveFile objects.
    EXPECT_TRUE(arquivosTemporarios().isEmpty());
}

// The file is written while it is read, so by the time the bad price comes much of the text and
// its wrapper has gone to disk; nothing of that may show, neither as a file of its own nor over
// the day's earlier pair.
TEST_F(RegistroPAFNFCeServiceTest, APriceTooLongLateInTheCatalogueLeavesNoHalfFileAndTheEarlierPairWhole) {
    // The recursion counts from 2 to 1500 and so adds 1499 products, with codes 100002 to 101500.
    // With the fixture's product the catalogue has 1500. At 124 bytes a P2 line, more than five
    // full blocks have been written before the last product is reached.
    db()->execute("WITH RECURSIVE n(i) AS (SELECT 2 UNION ALL SELECT i + 1 FROM n WHERE i < 1500) "
                  "INSERT INTO produto (id_produto, data_hora_criado, descricao, id_prod_unidade, id_prod_subgrupo, "
                  "id_prod_grupo, origem_mercadoria, codigo_produto, preco_venda) "
                  "SELECT 'p' || i, '2025-01-01T00:00:00.000', 'Produto ' || i, 'un', 'sg', 'g', 0, 100000 + i, 1.5 FROM n");
    // The last product in the file's order.
    db()->execute("UPDATE produto SET preco_venda = 1000000000000 WHERE codigo_produto = 101500");
    // The order of the rounds matters: the first needs an empty folder, and the second leaves a
    // pair in it.
    for (const bool comParAnterior : {false, true}) {
        SCOPED_TRACE(comParAnterior ? "over the day's earlier pair" : "on an empty folder");
        // The map keeps its keys sorted by name, the .txt before the .xml, which is the order in
        // which the folder is listed.
        QMap<QString, QByteArray> anteriores;
        if (comParAnterior) {
            // The price is made to fit just long enough to generate the earlier pair, whose bytes
            // are kept for the comparison below.
            db()->execute("UPDATE produto SET preco_venda = 2 WHERE codigo_produto = 101500");
            for (const QString& caminho : service(TestSigner::instance().certificate())
                                              .getArquivosRegistroPAFNFCe(inicio, fim, EnumFiltroOpcaoEstoque::total, {}))
                anteriores.insert(QFileInfo(caminho).fileName(), ler(caminho));
            // Puts the oversized price back, so the generation that follows fails at the last
            // product again.
            db()->execute("UPDATE produto SET preco_venda = 1000000000000 WHERE codigo_produto = 101500");
        }
        try {
            (void)service(TestSigner::instance().certificate())
                .getArquivosRegistroPAFNFCe(inicio, fim, EnumFiltroOpcaoEstoque::total, {});
            FAIL();
        } catch (const AppException& e) {
            EXPECT_TRUE(e.text().contains(QStringLiteral("\"Valor unitário\" do registro P2"))) << e.text().toStdString();
        }
        // In the first round the map is empty, so this expects an empty folder. In the second it
        // allows the two earlier names and no leftover beside them.
        EXPECT_EQ(arquivosTemporarios(), QStringList(anteriores.keys()));
        // The names alone would not reveal a half-written text put over the earlier one, so the
        // contents are compared too.
        for (auto it = anteriores.cbegin(); it != anteriores.cend(); ++it)
            EXPECT_EQ(ler(getCustomTemporaryDirectory() + it.key()), it.value()) << it.key().toStdString();
    }
}

// A catalogue of many blocks: the digest taken as the blocks go must be the one of the whole
// text, and a changed byte anywhere in it, first block or last, must fail the check.
TEST_F(RegistroPAFNFCeServiceTest, AWrapperWrittenInManyBlocksVerifiesAndAChangedByteOfItsTextFailsIt) {
    // Again 1499 added products, now with prices that all fit. Dividing by 7.0 makes the price
    // vary from product to product, so the blocks differ in content.
    db()->execute("WITH RECURSIVE n(i) AS (SELECT 2 UNION ALL SELECT i + 1 FROM n WHERE i < 1500) "
                  "INSERT INTO produto (id_produto, data_hora_criado, descricao, id_prod_unidade, id_prod_subgrupo, "
                  "id_prod_grupo, origem_mercadoria, codigo_produto, preco_venda) "
                  "SELECT 'p' || i, '2025-01-01T00:00:00.000', 'Produto ' || i, 'un', 'sg', 'g', 0, 100000 + i, i / 7.0 FROM n");
    const QStringList arquivos =
        service(TestSigner::instance().certificate()).getArquivosRegistroPAFNFCe(inicio, fim, EnumFiltroOpcaoEstoque::total, {});
    ASSERT_EQ(arquivos.size(), 2);
    const QByteArray texto = ler(arquivos[0]);
    // 1500 products give 1500 × (124 + 129) bytes of P2 and E2 lines, about 379,500, against the
    // 327,680 asked for here.
    ASSERT_GT(texto.size(), 10 * 32 * 1024) << "the text must take many blocks";
    const QByteArray xml = ler(arquivos[1]);
    // The opening mark is nine characters long, so this is the position of the first base64
    // character.
    const qsizetype inicioBase64 = xml.indexOf("<![CDATA[") + 9;
    const qsizetype fimBase64 = xml.indexOf("]]>");
    // If the mark were not found, indexOf would give -1 and the sum would be 8; this stops the
    // test before it cuts the XML at a wrong place.
    ASSERT_GT(inicioBase64, 9);
    EXPECT_EQ(QByteArray::fromBase64(xml.mid(inicioBase64, fimBase64 - inicioBase64)), texto);
    const XmlsecVerification ok = verifyWithXmlsec(xml, TestSigner::instance().caPath());
    if (!ok.available) GTEST_SKIP() << "xmlsec1 is not available";
    EXPECT_TRUE(ok.verified) << ok.output.toStdString();

    // The last character of the text's base64 that is not padding.
    qsizetype ultimo = fimBase64 - 1;
    while (xml[ultimo] == '=') --ultimo;
    // The positions are the first base64 character, one in the middle and the last one that
    // carries data. Together they would catch a digest that left out the first or the last block.
    for (const qsizetype posicao : {inicioBase64, inicioBase64 + (fimBase64 - inicioBase64) / 2, ultimo}) {
        SCOPED_TRACE(posicao);
        QByteArray mudado = xml;
        // 'A' becomes 'B' and anything else becomes 'A', so the character always changes and stays
        // valid base64. The XML remains well formed, and only the signature check can reject it.
        mudado[posicao] = mudado[posicao] == 'A' ? 'B' : 'A';
        // The skip above matters here: without the tool there would be no real answer to test for.
        EXPECT_FALSE(verifyWithXmlsec(mudado, TestSigner::instance().caPath()).verified);
    }
}

// The text is whole before the wrapper is signed: a signature that fails leaves the text in
// place, and of the wrapper not even its start.
TEST_F(RegistroPAFNFCeServiceTest, ASignatureThatFailsLeavesTheWholeTextAndNoWrapper) {
    // A copy of the certificate, so clearing its key does not touch the shared signer.
    // `assinatura` only asks whether there is a certificate, so this one passes and the failure
    // comes later, at the signing.
    Certificate semChave = TestSigner::instance().certificate();
    semChave.privateKeyCertBase64.clear();
    try {
        (void)service(semChave).getArquivosRegistroPAFNFCe(inicio, fim, EnumFiltroOpcaoEstoque::total, {});
        FAIL();
    } catch (const AppException& e) {
        // The exact message shows that the missing key stopped the generation, and not something
        // earlier.
        EXPECT_EQ(e.text(), QStringLiteral("O certificado digital não possui chave privada."));
    }
    // The whole listing is compared, so a temporary file of the wrapper would fail this as well.
    ASSERT_EQ(arquivosTemporarios(), QStringList{QStringLiteral("Registro PAF-NFC-e 06032025.txt")});
    const QByteArray texto = ler(getCustomTemporaryDirectory() + arquivosTemporarios().first());
    EXPECT_TRUE(texto.startsWith("U1")) << texto.left(40).toStdString();
    EXPECT_EQ(texto.split('\n').size(), 4) << "U1, P2, E2 and the end of the last line";
}

// Goes through the second generator, whose text is built whole and handed to `gravar` in one
// piece.
TEST_F(RegistroPAFNFCeServiceTest, TheSalesByBuyerFileEndsWithItsZ9) {
    const QStringList arquivos =
        service(TestSigner::instance().certificate()).getArquivosVendasIdentificadasPeloCpfCnpjPAFNFCe(2025, QString(), 2);
    ASSERT_EQ(arquivos.size(), 2);
    EXPECT_TRUE(arquivos[0].endsWith(QStringLiteral("/Vendas identificadas pelo CPF CNPJ PAF-NFC-e 06032025.txt")));
    const QList<QByteArray> linhas = ler(arquivos[0]).split('\n');
    // Four records and the empty piece after the last line break. The test inserts no sale, so the
    // fourth line is already the Z9.
    ASSERT_EQ(linhas.size(), 5);
    EXPECT_TRUE(linhas[3].startsWith("Z9"));
    // Splitting at '\n' leaves the carriage return of the line ending in place, hence the '\r'
    // after the zeros.
    EXPECT_TRUE(linhas[3].endsWith("000000\r"));
    EXPECT_TRUE(ler(arquivos[1]).contains("nroArquivo=\"III\""));
}

// The exception is caught as an AppException, and its text is the fixed message for the operator,
// not the detail that names the variable.
TEST_F(RegistroPAFNFCeServiceTest, WithoutTheWrappersNamespaceTheInstallationIsIncomplete) {
    namespaceMenu.set({});
    try {
        (void)service(TestSigner::instance().certificate()).getArquivosRegistroPAFNFCe(inicio, fim, EnumFiltroOpcaoEstoque::total, {});
        FAIL();
    } catch (const AppException& e) {
        EXPECT_EQ(e.text(), DeploymentSettingException::kMensagemOperador);
    }
    // The namespace is checked before `gravar` is entered, so the folder has not been touched.
    EXPECT_TRUE(arquivosTemporarios().isEmpty());
}

// With more stock lines than one of the pieces they wait in, the file still holds every product
// line, then every stock line in the very same order of codes, with nothing between them.
TEST_F(RegistroPAFNFCeServiceTest, TheStockLinesFollowTheLastProductLineInTheSameOrder) {
    // The codes are scattered so that the order of insertion is not the order of codes: n = 1
    // gives 7921 and n = 13 gives 2949. 7919 shares no factor with 100000, so no two of the 800
    // coincide, and the smallest possible value, 2, stays clear of the fixture's code 1. The last
    // argument runs through 0, 1 and -1.
    for (int n = 1; n <= 800; ++n)
        produto(QStringLiteral("p%1").arg(n), 2 + (n * 7919) % 100000, QStringLiteral("Produto %1").arg(n), n, {}, {}, n % 3 - 1);
    const QStringList arquivos =
        service(TestSigner::instance().certificate()).getArquivosRegistroPAFNFCe(inicio, fim, EnumFiltroOpcaoEstoque::total, {});
    ASSERT_EQ(arquivos.size(), 2);
    // Holds a record type each time it differs from the line before. Product and stock lines that
    // alternated would give U1, P2, E2, P2 and so on, so three entries prove that each type stands
    // together.
    QByteArrayList blocos;
    QMap<QByteArray, QByteArrayList> codigos;
    for (const QByteArray& linha : ler(arquivos[0]).split('\n')) {
        if (linha.isEmpty()) continue;
        const QByteArray tipo = linha.left(2);
        if (blocos.isEmpty() || blocos.last() != tipo) blocos << tipo;
        // The 14 characters from position 16 are the code in P2 and E2 alike, which lets the two
        // lists be compared. U1 lines are collected too but not looked at.
        codigos[tipo] << linha.mid(16, 14);
    }
    EXPECT_EQ(blocos, (QByteArrayList{"U1", "P2", "E2"}));
    // The 800 products added here and the one of the fixture.
    ASSERT_EQ(codigos["P2"].size(), 801);
    // Comparing lists, not sets, makes the order count as well as the codes.
    EXPECT_EQ(codigos["E2"], codigos["P2"]);
}

// The registry's readings, with something done while the first product line is written.
class RepositorioComPausaNoCatalogo : public RegistroPAFNFCeRepository {
public:
    // `pausa` runs on the thread of the generation, inside its shared reading, and may throw.
    RepositorioComPausaNoCatalogo(Contexto contexto, std::function<void()> pausa)
        : RegistroPAFNFCeRepository(std::move(contexto)), pausa_(std::move(pausa)) {}

    void forEachRegistroP2EE2DoCatalogo(EnumFiltroOpcaoEstoque opcao, const QStringList& ids,
                                        const PorRegistro<RegistroP2RelacaoMercadoriasServicosPAFNFCeDto>& p2,
                                        const PorRegistro<RegistroE2RelacaoMercadoriasEmEstoquePAFNFCeDto>& e2) override {
        bool primeiro = true;
        // The real reading does the work; only the product callback is wrapped, and the stock
        // callback goes through as it came.
        RegistroPAFNFCeRepository::forEachRegistroP2EE2DoCatalogo(
            opcao, ids,
            [&](const RegistroP2RelacaoMercadoriasServicosPAFNFCeDto& registro) {
                p2(registro);
                // The line is handed on first, then the action runs. std::exchange clears the flag
                // before the call, so the action runs once for each reading of the catalogue.
                if (std::exchange(primeiro, false)) pausa_();
            },
            e2);
    }

private:
    std::function<void()> pausa_;
};

// A sale the counter saves, on its own thread, while the catalogue is being written is saved
// at once; the file is of the moment the generation began, so the sale is neither in its A2
// totals, read before the catalogue, nor among its J1 documents, read after it.
TEST_F(RegistroPAFNFCeServiceTest, ASaleSavedWhileTheCatalogueIsWrittenIsSavedAndTheFileIsOfOneMoment) {
    // The sale that exists before the generation: a note, its sale and its payment of 4, at 08:00
    // of the day being reported.
    nota(QStringLiteral("nf1"), QStringLiteral("65"), 1, QStringLiteral("2025-03-06T08:00:00.000"), 4);
    venda(QStringLiteral("v1"), 1, 4, QStringLiteral("2025-03-06T08:00:00.000"), QStringLiteral("nf1"));
    pagamento(QStringLiteral("p1"), QStringLiteral("v1"), 0, 4);
    // The second sale falls in the same period, so only the moment of the reading can keep it out.
    // Its payment differs from the first in the third argument, 1 against 0, and adds an A2 line
    // of its own in the later file.
    const auto salvarVenda = [this] {
        nota(QStringLiteral("nf2"), QStringLiteral("65"), 2, QStringLiteral("2025-03-06T09:00:00.000"), 12);
        venda(QStringLiteral("v2"), 2, 12, QStringLiteral("2025-03-06T09:00:00.000"), QStringLiteral("nf2"));
        pagamento(QStringLiteral("p2"), QStringLiteral("v2"), 1, 12);
    };
    // The generation waits in get() until the other thread has saved the sale. A save that had to
    // wait for the generation's reading to end could not finish here, so this also proves that the
    // reading does not block the counter. An exception in that thread is thrown again by get().
    const auto repository = std::make_shared<RepositorioComPausaNoCatalogo>(
        contexto(), [&salvarVenda] { std::async(std::launch::async, salvarVenda).get(); });
    // `ler` is static, so the lambda can call it without capturing the fixture.
    const auto linhasDe = [](const QString& arquivo, const char* tipo) {
        QList<QByteArray> linhas;
        for (const QByteArray& linha : ler(arquivo).split('\n'))
            if (linha.startsWith(tipo)) linhas << linha;
        return linhas;
    };

    // value(0) gives an empty path if the list is empty, where an index would be out of range.
    const QString durante = service(TestSigner::instance().certificate(), repository)
                                .getArquivosRegistroPAFNFCe(inicio, fim, EnumFiltroOpcaoEstoque::total, {})
                                .value(0);
    // Proves that the second sale was really saved during the generation; otherwise the counts of
    // one below would say nothing.
    EXPECT_EQ(db()->rawQuery("SELECT COUNT(*) FROM venda WHERE id_venda = 'v2'").first().first().toInt(), 1);
    EXPECT_EQ(linhasDe(durante, "A2").size(), 1);
    EXPECT_EQ(linhasDe(durante, "J1").size(), 1) << "only the sale made before the generation";

    // The clock is fixed, so this run writes over the path held in `durante`. The lines of the
    // first file must be counted before it.
    const QString depois = service(TestSigner::instance().certificate())
                               .getArquivosRegistroPAFNFCe(inicio, fim, EnumFiltroOpcaoEstoque::total, {})
                               .value(0);
    EXPECT_EQ(linhasDe(depois, "A2").size(), 2);
    EXPECT_EQ(linhasDe(depois, "J1").size(), 2);
}

// A generation that fails or is cancelled halfway through the catalogue lets go of its moment:
// the next one, on the same shared read connection, sees the sale saved since.
TEST_F(RegistroPAFNFCeServiceTest, AGenerationCutShortLetsTheNextOneSeeWhatWasSavedSince) {
    nota(QStringLiteral("nf1"), QStringLiteral("65"), 1, QStringLiteral("2025-03-06T08:00:00.000"), 4);
    venda(QStringLiteral("v1"), 1, 4, QStringLiteral("2025-03-06T08:00:00.000"), QStringLiteral("nf1"));
    // The exception leaves from inside the catalogue and passes through `gravar` and the shared
    // reading, as a cancellation would.
    const auto cortada = std::make_shared<RepositorioComPausaNoCatalogo>(
        contexto(), [] { throw AppException(QStringLiteral("Operação cancelada.")); });
    EXPECT_THROW((void)service(TestSigner::instance().certificate(), cortada)
                     .getArquivosRegistroPAFNFCe(inicio, fim, EnumFiltroOpcaoEstoque::total, {}),
                 AppException);
    // Saved after the failed generation, when its reading must already have been released.
    nota(QStringLiteral("nf2"), QStringLiteral("65"), 2, QStringLiteral("2025-03-06T09:00:00.000"), 12);
    venda(QStringLiteral("v2"), 2, 12, QStringLiteral("2025-03-06T09:00:00.000"), QStringLiteral("nf2"));

    const QStringList arquivos = service(TestSigner::instance().certificate())
                                     .getArquivosRegistroPAFNFCe(inicio, fim, EnumFiltroOpcaoEstoque::total, {});
    ASSERT_FALSE(arquivos.isEmpty());
    // Each comparison adds 0 or 1. A reading still held at the old moment would show one J1 line
    // instead of two.
    qsizetype j1 = 0;
    for (const QByteArray& linha : ler(arquivos.first()).split('\n')) j1 += linha.startsWith("J1");
    EXPECT_EQ(j1, 2);
}

// Where the system has no unnamed temporary files, a generation cut short leaves its
// half-written files beside the folder's others: the next generation of the same files
// removes them, of any day, and nothing else.
TEST_F(RegistroPAFNFCeServiceTest, TheHalfWrittenFilesOfAGenerationCutShortGoAtTheNextOne) {
    // These must equal the names the service passes to `gravar`, down to the final space, because
    // the clean-up matches them literally.
    const QString registro = QStringLiteral("Registro PAF-NFC-e ");
    const QString vendas = QStringLiteral("Vendas identificadas pelo CPF CNPJ PAF-NFC-e ");
    struct Caso {
        QString nome;
        bool removido;
    };
    // The last three fail for different reasons: one has text after the six characters, one has
    // seven digits for the date, and one begins with another name.
    const Caso casos[] = {
        {registro + QStringLiteral("06032025.txt.aB3dE9"), true},
        {registro + QStringLiteral("27022025.xml.ZZZZZZ"), true},
        {vendas + QStringLiteral("05032025.xml.q1W2e3"), true},
        // A finished file of another day, and names that only look alike.
        {registro + QStringLiteral("05032025.txt"), false},
        {registro + QStringLiteral("05032025.txt.aB3dE9.zip"), false},
        {registro + QStringLiteral("0503202.txt.aB3dE9"), false},
        {QStringLiteral("Relatorio 05032025.txt.aB3dE9"), false},
    };
    for (const Caso& caso : casos) {
        QFile f(getCustomTemporaryDirectory() + caso.nome);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly)) << caso.nome.toStdString();
        // The content plays no part; the clean-up goes by the names.
        f.write("meio arquivo");
    }
    (void)service(TestSigner::instance().certificate()).getArquivosRegistroPAFNFCe(inicio, fim, EnumFiltroOpcaoEstoque::total, {});
    (void)service(TestSigner::instance().certificate()).getArquivosVendasIdentificadasPeloCpfCnpjPAFNFCe(2025, QString(), 3);
    // Both generators have run by now, because each removes only the leftovers under its own name.
    // The folder also holds their new files, so the cases are looked up one by one and not
    // compared with the whole listing.
    const QStringList restantes = arquivosTemporarios();
    for (const Caso& caso : casos)
        EXPECT_EQ(restantes.contains(caso.nome), !caso.removido) << caso.nome.toStdString();
}

}  // namespace registro_paf_nfce_service_test
