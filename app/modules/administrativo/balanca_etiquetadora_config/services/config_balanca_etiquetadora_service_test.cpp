/*
 * Checks the scale files character by character, and the two routes by which settings and product
 * flags are stored. The first tests call the static line builders on products made in memory, with
 * no database. The fixture tests run the service over a test database, with recording fakes in
 * place of the exchange with the central server. Writes stay local until a test calls
 * setBaseCentralizada(true); from then on they go through the fakes. The export test builds its
 * expected Toledo contents with the same builders, so it relies on the layout tests to prove those
 * lines right.
 */
#include "app/modules/administrativo/balanca_etiquetadora_config/services/config_balanca_etiquetadora_service.h"
#include "app/modules/administrativo/balanca_etiquetadora_config/controllers/config_balanca_etiquetadora_controller.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <set>

#include "app/modules/administrativo/config_mesas_comandas/testdata/sinc_numeros_gravado.h"
#include "app/modules/produto/services/produto_service.h"
#include "app/modules/produto/testdata/produto_database_test.h"
#include "app/modules/produto/testdata/produto_service_completo.h"
#include "app/modules/produto/testdata/produto_sinc_fake.h"
#include "testing/app_exception_message.h"
#include "testing/temp_folder.h"

namespace config_balanca_etiquetadora_service_test {

using Modelo = EnumModeloBalancaEtiquetadora;
using Service = ConfigBalancaEtiquetadoraService;

// Fills only what the line builders are tested on: description, scale code, price and the unit's
// decimal places. No stored identity is given, so these records are for exporting, not for saving.
ProdutoDto produto(const QString& descricao, qint64 codigo, double preco, int casasDecimais) {
    ProdutoDto p;
    p.descricao = descricao;
    p.codigoProdutoBalancaEtiquetadora = codigo;
    p.precoVenda = preco;
    p.prodUnidade.numeroCasasDecimais = casasDecimais;
    return p;
}

// The three decimal places make it a weighed product, which the layouts write as type "0"
// (Toledo), "P" (Filizola) and "0" (Urano).
const ProdutoDto kPaoFrances = produto(QStringLiteral("Pão francês"), 12, 14.9, 3);

// The expected lines are spelled out piece by piece so that a shifted field shows up where it
// happens. The price 14.9 becomes 001490 in Toledo, 0001490 in Filizola, both in cents, and "
// 14,90" in Urano, which keeps the comma and pads with spaces.
TEST(ConfigBalancaEtiquetadoraLinhasTest, AWeighedBreadRollWritesEachLayoutFieldByField) {
    const QString toledo6 = QStringLiteral("01") + "0" + "000012" + "001490" + "000" + "Pao frances" + QString(14, ' ') +
                            QString(25, ' ') + QString(17, '0') + "1" + QString(70, '0');
    // Identical to the version 6 line for the first 86 characters; only the tail differs, 64
    // characters here (4 + 24 + 24 + 12) against 70 zeros there.
    const QString toledo5 = QStringLiteral("01") + "0" + "000012" + "001490" + "000" + "Pao frances" + QString(14, ' ') +
                            QString(25, ' ') + QString(17, '0') + "1" + QString(4, '0') + QString(24, ' ') + QString(24, '0') +
                            QString(12, ' ');
    const QString filizola = QStringLiteral("000012") + "P" + "Pao frances" + QString(11, ' ') + "0001490" + "000";
    const QString urano = QStringLiteral("00012") + " " + "0" + " " + "Pao frances" + QString(9, ' ') + "    14,90" + "    0D";

    EXPECT_EQ(Service::exportarToledo(6, kPaoFrances), toledo6);
    // The sizes are checked on the hand-written strings, so a wrong repeat count in the
    // expectation cannot agree with the same mistake in the builder.
    EXPECT_EQ(toledo6.size(), 156);
    EXPECT_EQ(Service::exportarToledo(5, kPaoFrances), toledo5);
    EXPECT_EQ(toledo5.size(), 150);
    EXPECT_EQ(Service::exportarFilizola(kPaoFrances), filizola);
    EXPECT_EQ(filizola.size(), 39);
    EXPECT_EQ(Service::exportarUranoOuElgin(kPaoFrances), urano);
    EXPECT_EQ(urano.size(), 43);
}

// Zero decimal places select the unit type: "1", "U" and "6" in the three layouts. The price
// 1234.56 gives 123456, which fills Toledo's six digits exactly, and "  1234,56" in Urano, with no
// thousands separator that would take up another character.
TEST(ConfigBalancaEtiquetadoraLinhasTest, AProductSoldByTheUnitMarksItsTypeInEachLayout) {
    const ProdutoDto unidade = produto(QStringLiteral("Bolo"), 7, 1234.56, 0);
    EXPECT_EQ(Service::exportarToledo(6, unidade).mid(2, 1), "1");
    EXPECT_EQ(Service::exportarToledo(6, unidade).mid(9, 6), "123456");
    EXPECT_EQ(Service::exportarFilizola(unidade).mid(6, 1), "U");
    EXPECT_EQ(Service::exportarUranoOuElgin(unidade).mid(6, 1), "6");
    EXPECT_EQ(Service::exportarUranoOuElgin(unidade).mid(28, 9), "  1234,56");
}

// Prices whose binary form lies just under their cents (0.29 is 0.28999...) must still write
// their own cents, never one less.
TEST(ConfigBalancaEtiquetadoraLinhasTest, PricesWriteTheirExactCentsInEveryLayout) {
    struct Caso {
        double preco;
        const char* toledo;
        const char* filizola;
        const char* urano;
    };
    // Cutting instead of rounding would fail here: 0.29 * 100 is slightly under 29 in binary and
    // would be written as 28. The sum 0.1 + 0.2 lies slightly over 0.30, and 19.999 has to round
    // up to 20,00, carrying into the whole part. Zero still fills the field.
    const Caso casos[] = {
        {0.29, "000029", "0000029", "     0,29"},   {5.99, "000599", "0000599", "     5,99"},
        {0.1 + 0.2, "000030", "0000030", "     0,30"}, {1.15, "000115", "0000115", "     1,15"},
        {19.999, "002000", "0002000", "    20,00"},  {0, "000000", "0000000", "     0,00"},
    };
    for (const Caso& c : casos) {
        const ProdutoDto p = produto(QStringLiteral("Bufê"), 1, c.preco, 3);
        EXPECT_EQ(Service::exportarToledo(6, p).mid(9, 6), c.toledo) << c.preco;
        EXPECT_EQ(Service::exportarFilizola(p).mid(29, 7), c.filizola) << c.preco;
        EXPECT_EQ(Service::exportarUranoOuElgin(p).mid(28, 9), c.urano) << c.preco;
    }
}

TEST(ConfigBalancaEtiquetadoraLinhasTest, DescriptionsArePlainAsciiCutToTheFieldAndNeverBreakTheLine) {
    EXPECT_EQ(Service::limparDescricao(QStringLiteral("Café com pão e maçã")), "Cafe com pao e maca");
    // The line feed and the tab each become one space, so neighbouring words stay apart and the
    // record stays on one line.
    EXPECT_EQ(Service::limparDescricao(QStringLiteral("Bolo\nde\trolo")), "Bolo de rolo");

    const QString longa = Service::exportarFilizola(produto(QStringLiteral("Queijo minas frescal artesanal da serra"), 1, 1, 3));
    // The Filizola description is 22 characters wide, so the text stops in the middle of
    // "artesanal" and the price still starts at position 29.
    EXPECT_EQ(longa.mid(7, 22), "Queijo minas frescal a");
    EXPECT_EQ(longa.size(), 39);
    // Every character is removed, which leaves an empty description; the field must still be
    // padded to its 22 spaces or the price would move left.
    const QString simbolos = Service::exportarFilizola(produto(QStringLiteral("★☕€"), 1, 1, 3));
    EXPECT_EQ(simbolos.mid(7, 22), QString(22, ' '));
}

TEST(ConfigBalancaEtiquetadoraLinhasTest, ACodeOrPriceWiderThanItsFieldIsRefusedNamingProductAndField) {
    struct Caso {
        const char* nome;
        std::function<QString()> linha;
        const char* mensagem;
    };
    // Each value is one character too wide for its field. 10000.00 is 1000000 cents, seven digits
    // for Toledo's six; 100000.00 is eight digits for Filizola's seven; 100000 is six digits for
    // Urano's five-digit code; and 1234567,89 takes ten characters, comma included, where Urano
    // has nine.
    const Caso casos[] = {
        {"toledo price", [] { return Service::exportarToledo(6, produto(QStringLiteral("Picanha"), 1, 10000, 3)); },
         "Não foi possível exportar o produto \"Picanha\": o preço R$ 10.000,00 não cabe nos 6 caracteres do campo no "
         "arquivo da balança."},
        {"filizola price", [] { return Service::exportarFilizola(produto(QStringLiteral("Picanha"), 1, 100000, 3)); },
         "Não foi possível exportar o produto \"Picanha\": o preço R$ 100.000,00 não cabe nos 7 caracteres do campo no "
         "arquivo da balança."},
        {"urano code", [] { return Service::exportarUranoOuElgin(produto(QStringLiteral("Picanha"), 100000, 1, 3)); },
         "Não foi possível exportar o produto \"Picanha\": o código da balança 100000 não cabe nos 5 caracteres do campo no "
         "arquivo da balança."},
        {"urano price", [] { return Service::exportarUranoOuElgin(produto(QStringLiteral("Picanha"), 1, 1234567.89, 3)); },
         "Não foi possível exportar o produto \"Picanha\": o preço R$ 1234567,89 não cabe nos 9 caracteres do campo no "
         "arquivo da balança."},
    };
    // The whole message is compared because it is what lets the user find the product, the
    // offending value and the field that is too narrow.
    for (const Caso& c : casos) EXPECT_EQ(appExceptionMessage([&] { c.linha(); }), QString::fromUtf8(c.mensagem)) << c.nome;

    // The widest values that fit still write full-width lines.
    EXPECT_EQ(Service::exportarToledo(6, produto(QStringLiteral("Picanha"), 999999, 9999.99, 3)).size(), 156);
    // Both fields are full here: five digits of code, and nine characters of price in 999999,99,
    // counting the comma.
    EXPECT_EQ(Service::exportarUranoOuElgin(produto(QStringLiteral("Picanha"), 99999, 999999.99, 3)).size(), 43);
}

// Gives each test a service with its own temporary folder and recording fakes. `service` and
// `produtos` share the database that `repository` reads, so a test can check the stored row
// without going through the service.
class ConfigBalancaEtiquetadoraServiceTest : public ProdutoDatabaseTest {
protected:
    // Opened without text mode, so the bytes come back untranslated and a carriage return before
    // the line feed would be noticed. A file that cannot be opened fails the test but still
    // returns an empty array, so execution goes on.
    static QByteArray ler(const QString& caminho) {
        QFile f(caminho);
        EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << caminho.toStdString();
        return f.readAll();
    }
    // Keeps the rule the screen's store follows: three decimals for weight, two otherwise.
    static ConfigBalancaEtiquetadoraDto config(bool habilitado, EnumModoUtilizacaoBalancaEtiquetadora modo, Modelo modelo) {
        ConfigBalancaEtiquetadoraDto c;
        c.base = BaseDtoFields();
        c.habilitadoBalancaEtiquetadora = habilitado;
        c.modoUtilizacao = modo;
        c.casasDecimais = modo == EnumModoUtilizacaoBalancaEtiquetadora::Peso ? 3 : 2;
        c.modeloBalancaEtiquetadora = modelo;
        return c;
    }
    // Lists the direct subfolders only. An empty list therefore means that no export got as far as
    // creating its folder.
    QStringList pastasExportadas() const {
        return QDir(temporaria.path()).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    }
    // Reads the stored row, not a copy held by the test. The id must exist, since the result is
    // used without a check.
    bool habilitado(const QString& id) { return repository.getById(id)->codigoProdutoBalancaEtiquetadoraHabilitado; }

    TempFolder temporaria;
    // The function given here supplies the model's text for the recorded calls, which is why a
    // test can expect an entry such as "put Toledo".
    std::shared_ptr<SincGravado<IConfigBalancaEtiquetadoraSincService, ConfigBalancaEtiquetadoraDto>> sinc =
        std::make_shared<SincGravado<IConfigBalancaEtiquetadoraSincService, ConfigBalancaEtiquetadoraDto>>(
            [](const ConfigBalancaEtiquetadoraDto& c) { return EnumModeloBalancaEtiquetadoraExtension::texto(c.modeloBalancaEtiquetadora); });
    std::shared_ptr<ProdutoSincFake> produtosSinc = std::make_shared<ProdutoSincFake>();
    std::shared_ptr<ProdutoService> produtos = produtoServiceCompleto(produtosSinc);
    // Must stay declared last: members are initialised in order of declaration, and this one takes
    // `sinc`, `produtos` and the folder's path.
    Service service{std::make_shared<ConfigBalancaEtiquetadoraRepositoryLocal>(), sinc, produtos, temporaria.path()};
};

TEST_F(ConfigBalancaEtiquetadoraServiceTest, EachModelWritesItsFileWithALineFeedAfterEveryLineInAFreshFolder) {
    const QList<ProdutoDto> lista{kPaoFrances, produto(QStringLiteral("Bolo"), 7, 30, 0)};
    struct Caso {
        Modelo modelo;
        std::optional<int> versao;
        const char* nome;
        QByteArray linhas;
    };
    const QByteArray toledo6 = (Service::exportarToledo(6, lista[0]) + '\n' + Service::exportarToledo(6, lista[1]) + '\n').toUtf8();
    // The Toledo contents come from the line builders, while Filizola and Urano are literal bytes.
    // Elgin, Filizola and Urano take no version; only the Toledo model itself depends on it.
    const Caso casos[] = {
        {Modelo::toledo, 5, "ITENSMGV.TXT",
         (Service::exportarToledo(5, lista[0]) + '\n' + Service::exportarToledo(5, lista[1]) + '\n').toUtf8()},
        {Modelo::toledo, 6, "ITENSMGV.TXT", toledo6},
        // The other MGV scales read version 6 whatever version the screen holds.
        {Modelo::upx, 5, "ITENSMGV.TXT", toledo6},
        {Modelo::elgin, std::nullopt, "ITENSMGV.TXT", toledo6},
        {Modelo::filizola, std::nullopt, "CADTXT.TXT",
         "000012PPao frances           0001490000\n000007UBolo                  0003000000\n"},
        {Modelo::urano, std::nullopt, "Produtos.TXT",
         "00012 0 Pao frances             14,90    0D\n00007 6 Bolo                    30,00    0D\n"},
    };
    // Collects the folder of each export. Once duplicates are removed, six exports must leave six
    // entries; a reused folder would lower the count.
    QStringList pastas;
    for (const Caso& c : casos) {
        const QString caminho = service.exportarProdutos(lista, c.modelo, c.versao);
        const QFileInfo info(caminho);
        EXPECT_EQ(info.fileName(), QString::fromLatin1(c.nome));
        // The folder holds the exported file and nothing else, so a leftover from an earlier
        // export cannot be picked up with it.
        EXPECT_EQ(QDir(info.absolutePath()).entryList(QDir::Files), QStringList{QString::fromLatin1(c.nome)});
        EXPECT_EQ(QDir::cleanPath(info.dir().absoluteFilePath("..")), QDir::cleanPath(QDir(temporaria.path()).absolutePath()));
        EXPECT_EQ(ler(caminho), c.linhas) << c.nome;
        pastas << info.absolutePath();
    }
    pastas.removeDuplicates();
    EXPECT_EQ(pastas.size(), 6);

    // An empty list is not refused: the file is created with no bytes in it, without even a line
    // feed.
    EXPECT_EQ(ler(service.exportarProdutos({}, Modelo::filizola, std::nullopt)), QByteArray());
}

TEST_F(ConfigBalancaEtiquetadoraServiceTest, ARefusedExportTouchesNoFile) {
    // The code 100000 fits Toledo's six digits but not Urano's five. It is on the second product
    // on purpose: the first line builds well, so writing while building would already have left a
    // folder or a file behind.
    const QList<ProdutoDto> lista{kPaoFrances, produto(QStringLiteral("Picanha"), 100000, 1, 3)};
    // Toledo needs a version, and the refusal comes before any product is looked at: the message
    // speaks of the version, not of Picanha.
    EXPECT_EQ(appExceptionMessage([&] { service.exportarProdutos(lista, Modelo::toledo, std::nullopt); }),
              "A versão da balança Toledo não foi selecionada.");
    EXPECT_TRUE(appExceptionMessage([&] { service.exportarProdutos(lista, Modelo::urano, std::nullopt); })
                    .contains("\"Picanha\": o código da balança 100000"));
    EXPECT_TRUE(pastasExportadas().isEmpty());
}

TEST_F(ConfigBalancaEtiquetadoraServiceTest, SettingsAreStoredLocallyOrThroughTheCentralBaseFirst) {
    using Modo = EnumModoUtilizacaoBalancaEtiquetadora;
    // With nothing stored the service returns an empty optional, not default settings.
    ASSERT_FALSE(service.get());
    ConfigBalancaEtiquetadoraDto salva = service.saveOrUpdate(config(true, Modo::Peso, Modelo::urano));
    EXPECT_TRUE(sinc->chamadas.isEmpty());
    std::optional<ConfigBalancaEtiquetadoraDto> lida = service.get();
    ASSERT_TRUE(lida);
    EXPECT_TRUE(lida->habilitadoBalancaEtiquetadora);
    EXPECT_EQ(lida->casasDecimais, 3);
    EXPECT_EQ(lida->modoUtilizacao, Modo::Peso);
    EXPECT_EQ(lida->modeloBalancaEtiquetadora, Modelo::urano);

    setBaseCentralizada(true);
    // The fake changes the record it answers with. Finding that date in the local row below proves
    // that the server's reply is what gets stored, not the record that was sent.
    sinc->responder = [](ConfigBalancaEtiquetadoraDto& c) { c.base->dataHoraUltimaAlteracao = QDateTime(QDate(2026, 5, 1), QTime(9, 0)); };
    lida->modeloBalancaEtiquetadora = Modelo::toledo;
    service.saveOrUpdate(*lida);
    EXPECT_EQ(sinc->chamadas, QStringList{"put Toledo"});
    // The update must carry the id given by the first local save, or the server would receive a
    // different record.
    EXPECT_EQ(sinc->enviados.first().base->id, salva.base->id);
    EXPECT_EQ(service.get()->modeloBalancaEtiquetadora, Modelo::toledo);
    EXPECT_EQ(service.get()->base->dataHoraUltimaAlteracao, QDateTime(QDate(2026, 5, 1), QTime(9, 0)));

    // The cloud refusing leaves the stored row as it was.
    sinc->falha = true;
    lida = service.get();
    lida->modeloBalancaEtiquetadora = Modelo::elgin;
    // The central server is called before the local write, so its error reaches the caller with
    // the Toledo row still in place.
    EXPECT_EQ(appExceptionMessage([&] { service.saveOrUpdate(*lida); }), "Servidor indisponível.");
    EXPECT_EQ(service.get()->modeloBalancaEtiquetadora, Modelo::toledo);

    // A number that matches no model makes the read fail with a message, instead of quietly
    // falling back to some model and exporting the wrong layout.
    db()->execute("UPDATE config_balanca_etiquetadora SET modelo_balanca_etiquetadora = 9");
    EXPECT_EQ(appExceptionMessage([&] { service.get(); }), "Modelo da balança etiquetadora desconhecido.");
}

TEST_F(ConfigBalancaEtiquetadoraServiceTest, ProductFlagsAreSavedAllOrNoneLocallyOrAsOnePatchWhileCentralised) {
    ProdutoDto pao = novoProduto(QStringLiteral("Pão"));
    pao.prodUnidade = unidade("KG");
    pao.codigoProdutoBalancaEtiquetadoraHabilitado = true;
    const QString idPao = produtos->saveOrUpdate(pao).base->id;
    const QString idBolo = produtos->saveOrUpdate(novoProduto(QStringLiteral("Bolo"))).base->id;
    ASSERT_EQ(service.getProdutosBalancaEtiquetadora().size(), 1);

    ProdutoDto bolo = *repository.getById(idBolo);
    bolo.codigoProdutoBalancaEtiquetadoraHabilitado = true;
    // The valid product comes first in the list and the one without a description second. Its
    // failure must undo the flag already set for the first, which a save made product by product
    // would keep.
    ProdutoDto semDescricao = *repository.getById(idPao);
    semDescricao.codigoProdutoBalancaEtiquetadoraHabilitado = false;
    semDescricao.descricao.clear();
    EXPECT_FALSE(appExceptionMessage([&] { service.salvarProdutosBalancaEtiquetadora({bolo, semDescricao}); }).isEmpty());
    EXPECT_FALSE(habilitado(idBolo));
    EXPECT_TRUE(habilitado(idPao));

    // Read again from the database, so it has its description back and differs from the stored row
    // only by the flag.
    ProdutoDto paoFora = *repository.getById(idPao);
    paoFora.codigoProdutoBalancaEtiquetadoraHabilitado = false;
    service.salvarProdutosBalancaEtiquetadora({bolo, paoFora});
    EXPECT_TRUE(habilitado(idBolo));
    EXPECT_FALSE(habilitado(idPao));
    const QList<ProdutoDto> naBalanca = service.getProdutosBalancaEtiquetadora();
    ASSERT_EQ(naBalanca.size(), 1);
    EXPECT_EQ(naBalanca.first().base->id, idBolo);
    EXPECT_TRUE(naBalanca.first().codigoProdutoBalancaEtiquetadora.has_value());
    EXPECT_TRUE(produtosSinc->patches.isEmpty());

    setBaseCentralizada(true);
    // An empty list must not produce an empty request to the server.
    service.salvarProdutosBalancaEtiquetadora({});
    EXPECT_TRUE(produtosSinc->patches.isEmpty());
    paoFora.codigoProdutoBalancaEtiquetadoraHabilitado = true;
    bolo.codigoProdutoBalancaEtiquetadoraHabilitado = false;
    service.salvarProdutosBalancaEtiquetadora({paoFora, bolo});
    // Two products travel in one patch with two operations, and each path touches the flag alone,
    // so other fields changed elsewhere are not overwritten.
    ASSERT_EQ(produtosSinc->patches.size(), 1);
    const nlohmann::ordered_json enviado = produtosSinc->patches.first().toJson();
    ASSERT_EQ(enviado["JsonPatchDocument"].size(), 2u);
    for (const auto& op : enviado["JsonPatchDocument"]) {
        const std::string caminho = op["path"].get<std::string>();
        EXPECT_NE(caminho.find("/CodigoProdutoBalancaEtiquetadoraHabilitado"), std::string::npos) << caminho;
    }
    // A set is compared because the order of the operations does not matter here; it shows that
    // one flag is turned on and the other off.
    std::set<bool> valores;
    for (const auto& op : enviado["JsonPatchDocument"]) valores.insert(op["value"].get<bool>());
    EXPECT_EQ(valores, (std::set<bool>{true, false}));
}

TEST_F(ConfigBalancaEtiquetadoraServiceTest, TheSelectionStoresOnlyTheTicksThatChangedAndTheScreenNeverDeletes) {
    ProdutoDto pao = novoProduto(QStringLiteral("Pão"));
    pao.codigoProdutoBalancaEtiquetadoraHabilitado = true;
    pao = produtos->saveOrUpdate(pao);
    const ProdutoDto bolo = produtos->saveOrUpdate(novoProduto(QStringLiteral("Bolo")));
    const ProdutoDto sonho = produtos->saveOrUpdate(novoProduto(QStringLiteral("Sonho")));
    // The controller gets a service of its own, built over the same database, fakes and folder as
    // the fixture's.
    ConfigBalancaEtiquetadoraController controller(std::make_shared<Service>(
        std::make_shared<ConfigBalancaEtiquetadoraRepositoryLocal>(), sinc, produtos, temporaria.path()));
    controller.load();
    ASSERT_EQ(controller.produtos().size(), 1);
    // No settings were stored in this test, so the controller's store must hold the defaults after
    // loading: disabled, with the Filizola model.
    EXPECT_FALSE(controller.store().habilitadoBalancaEtiquetadora);
    EXPECT_EQ(controller.store().modeloBalancaEtiquetadora, Modelo::filizola);

    // The page hands over every row; an untouched one must not be written (a stale copy of it
    // would overwrite what another screen changed meanwhile).
    db()->execute("UPDATE produto SET descricao = 'Sonho de creme' WHERE id_produto = ?", {sonho.base->id});
    auto linhaPao = std::make_shared<ProdutoSelecionarStore>(*repository.getById(pao.base->id), true, true);
    auto linhaBolo = std::make_shared<ProdutoSelecionarStore>(bolo, false, false);
    // `sonho` was read before the direct UPDATE above and still has the old description. Were this
    // unchanged row saved, "Sonho de creme" would turn back into "Sonho".
    auto linhaSonho = std::make_shared<ProdutoSelecionarStore>(sonho, false, false);
    linhaPao->setSelecionado(false);
    linhaBolo->setSelecionado(true);
    controller.salvarSelecao({linhaPao, linhaBolo, linhaSonho});
    ASSERT_EQ(controller.produtos().size(), 1);
    EXPECT_EQ(controller.produtos().first().descricao, "Bolo");
    EXPECT_EQ(repository.getById(sonho.base->id)->descricao, "Sonho de creme");

    EXPECT_EQ(appExceptionMessage([&] { controller.deleteRecord(); }),
              "Não é possível excluir a configuração do código do produto.");
}

// As the application binds them today: no cloud exchange behind either service. With the
// central base active every write is refused with a message, never a crash, and nothing is
// kept on this device only.
TEST_F(ConfigBalancaEtiquetadoraServiceTest, WithoutTheirCloudExchangeWritesUnderTheCentralBaseAreRefused) {
    // Saved while the central base is still off, so the row exists locally before writes start to
    // be refused.
    ProdutoDto pao = novoProduto(QStringLiteral("Pão"));
    pao = produtos->saveOrUpdate(pao);
    auto semNuvem = std::make_shared<ProdutoService>(std::make_shared<ProdutoRepositoryLocal>(), nullptr, nullptr, nullptr, nullptr);
    Service local(std::make_shared<ConfigBalancaEtiquetadoraRepositoryLocal>(), nullptr, semNuvem, temporaria.path());
    setBaseCentralizada(true);
    const QString indisponivel =
        QStringLiteral("A sincronização com a base centralizada não está disponível nesta versão do aplicativo.");
    pao.codigoProdutoBalancaEtiquetadoraHabilitado = true;
    EXPECT_EQ(appExceptionMessage([&] { local.salvarProdutosBalancaEtiquetadora({pao}); }), indisponivel);
    // The refusal must come before any local write: the flag stays off, and further down no
    // settings row exists.
    EXPECT_FALSE(habilitado(pao.base->id));
    EXPECT_EQ(appExceptionMessage([&] {
                  local.saveOrUpdate(config(true, EnumModoUtilizacaoBalancaEtiquetadora::Valor, Modelo::filizola));
              }),
              indisponivel);
    EXPECT_FALSE(local.get());
}

}  // namespace config_balanca_etiquetadora_service_test
