/*
 * Runs the registration controller against a local database with two print points and three
 * products, one bound to each point and one free. The tests call the controller's methods in the
 * order the form would, then check the tables, the recorded list notifications and the requests
 * sent to the sync double. They cover defaults and refusals, which products a save writes, a save
 * repeated after a failure, deletion with and without the centralised base, test printing and
 * unlinking.
 */
#include "app/modules/administrativo/ponto_impressao_config/controllers/ponto_impressao_config_cadastro_controller.h"

#include <gtest/gtest.h>

#include "app/modules/administrativo/ponto_impressao_config/services/ponto_impressao_config_service.h"
#include "app/modules/administrativo/ponto_impressao_config/testdata/ponto_impressao_config_sinc_gravada.h"
#include "app/modules/comprovante/testdata/comprovante_fixture.h"
#include "app/modules/produto/services/produto_service.h"
#include "app/modules/produto/testdata/produto_database_test.h"
#include "testing/escpos_decoder.h"
#include "testing/network_printer_capture.h"

namespace ponto_impressao_config_cadastro_controller_test {

void PrintTo(const QString& text, std::ostream* os) { *os << '"' << text.toStdString() << '"'; }

// Stands in for the list behind the screen and keeps the name and deleted flag of each
// notification, in order of arrival.
class ListaGravada : public OnDataChangedController<PontoImpressaoConfigDto> {
public:
    ListaGravada() {
        setOnDataChanged([this](const PontoImpressaoConfigDto& p, bool deletado) { avisos << std::pair{p.descricao, deletado}; });
    }
    QList<std::pair<QString, bool>> avisos;
};

// The registration controller over the real tables of points and products.
class PontoImpressaoConfigCadastroControllerTest : public ProdutoDatabaseTest {
protected:
    void SetUp() override {
        // The base set-up has to come first, because the lines below already write to the
        // database.
        ProdutoDatabaseTest::SetUp();
        cozinha = guardarPonto(QStringLiteral("Cozinha"));
        bar = guardarPonto(QStringLiteral("Bar"));
        // Arroz belongs to Cozinha, Chopp to Bar, and Feijão to none. The expectations in the
        // tests rest on this layout.
        arroz = guardarProduto(QStringLiteral("Arroz"), cozinha);
        chopp = guardarProduto(QStringLiteral("Chopp"), bar);
        feijao = guardarProduto(QStringLiteral("Feijão"), std::nullopt);
    }
    PontoImpressaoConfigDto guardarPonto(const QString& descricao) {
        PontoImpressaoConfigDto p = PontoImpressaoConfigStoreFactory::novo()->toDto();
        p.descricao = descricao;
        // Returns the stored record, whose id the products and the later assertions need.
        return service->saveOrUpdate(p);
    }
    ProdutoDto guardarProduto(const QString& descricao, const std::optional<PontoImpressaoConfigDto>& ponto) {
        ProdutoDto p = novoProduto(descricao);
        p.pontoImpressao = ponto;
        return salvar(p);
    }
    // Reads `service` at the moment of the call, so a test that swaps the service must do so
    // before building its controller. The receipt service may stay null in tests that print
    // nothing.
    std::shared_ptr<PontoImpressaoConfigCadastroController> novoController(std::shared_ptr<IComprovanteService> comprovantes = nullptr) {
        return std::make_shared<PontoImpressaoConfigCadastroController>(service, lista, std::move(comprovantes),
                                                                        std::make_shared<comprovante_fixture::Comprovantes>());
    }
    QString pontoDe(const ProdutoDto& p) {
        // Reads the binding from the table rather than from the controller. `IFNULL` turns an
        // unbound product into empty text, which compares equal to `QString()`.
        return db()->rawQuery("SELECT IFNULL(id_config_ponto_impressao, '') FROM produto WHERE id_produto = ?", {p.base->id})
            .first()
            .first()
            .toString();
    }
    static std::shared_ptr<ProdutoSelecionarStore> linha(const ProdutoDto& p, bool inicial, bool agora) {
        // The helper takes the initial tick before the current one, while the store's constructor
        // takes them the other way round. `linha(chopp, false, true)` is thus a row that was
        // unticked and is now ticked.
        return std::make_shared<ProdutoSelecionarStore>(p, agora, inicial);
    }
    static QStringList descricoes(const QList<ProdutoDto>& produtos) {
        QStringList d;
        for (const ProdutoDto& p : produtos) d << p.descricao;
        return d;
    }

    // Declared before `service` because members are initialised in declaration order and the
    // service receives this same object. Tests read `enviados` from it.
    std::shared_ptr<PontoImpressaoConfigSincGravada> sinc = std::make_shared<PontoImpressaoConfigSincGravada>();
    std::shared_ptr<PontoImpressaoConfigService> service = std::make_shared<PontoImpressaoConfigService>(
        std::make_shared<PontoImpressaoConfigRepositoryLocal>(), sinc, nullptr, nullptr,
        std::make_shared<ProdutoService>(std::make_shared<ProdutoRepositoryLocal>(), nullptr, nullptr, nullptr, nullptr));
    std::shared_ptr<ListaGravada> lista = std::make_shared<ListaGravada>();
    PontoImpressaoConfigDto cozinha, bar;
    ProdutoDto arroz, chopp, feijao;
};

TEST_F(PontoImpressaoConfigCadastroControllerTest, ANewPointHasNoProductsCannotBeDeletedAndSeesEveryBoundProduct) {
    auto c = novoController();
    c->load();
    EXPECT_TRUE(c->produtos().isEmpty());
    EXPECT_EQ(c->quantidadeProdutosSelecionados(), 0);
    EXPECT_FALSE(c->canDelete());
    QStringList outros = descricoes(c->produtosOutroPontoImpressao());
    // Sorted so that the test does not depend on the order in which the service returns the
    // products.
    outros.sort();
    EXPECT_EQ(outros, (QStringList{"Arroz", "Chopp"}));
    try {
        c->setMonitorKdsHabilitado(true);
        // Reached only if the setter did not throw. Without it, a lost refusal would pass
        // unnoticed.
        ADD_FAILURE() << "enabled on a point never stored";
    } catch (const AppException& e) {
        EXPECT_EQ(e.message(), QStringLiteral("Salve o ponto de impressão antes de vincular o Zevedar od Uzoduva."));
    }
    EXPECT_FALSE(c->monitorKdsHabilitado());

    // The two checks together tell an empty text from a null one, since `isEmpty` is true for
    // both.
    c->setDescricao(QString());
    EXPECT_TRUE(c->pontoImpressaoConfig().valores.descricao.isEmpty());
    EXPECT_FALSE(c->pontoImpressaoConfig().valores.descricao.isNull());
    c->setNumeroColunas(51.2);
    EXPECT_EQ(c->pontoImpressaoConfig().valores.numeroColunas, 51);
    c->setNumeroColunas(std::nullopt);
    EXPECT_EQ(c->pontoImpressaoConfig().valores.numeroColunas, 48);
    // The narrower paper is set before the default is asked for again, which now gives 32 instead
    // of 48.
    c->setTamanhoBobina(EnumTamanhoBobinaImpressora::bobina58MM);
    c->setNumeroColunas(std::nullopt);
    EXPECT_EQ(c->pontoImpressaoConfig().valores.numeroColunas, 32);
    EXPECT_TRUE(c->formChanged());

    auto guardado = novoController();
    guardado->setPontoImpressaoConfig(cozinha);
    // The point is stored, so the permission alone decides here. The new point above shows the
    // opposite case, refused with the permission still on.
    guardado->setPodeDeletar(false);
    EXPECT_FALSE(guardado->canDelete());
    guardado->setPodeDeletar(true);
    EXPECT_TRUE(guardado->canDelete());
}

TEST_F(PontoImpressaoConfigCadastroControllerTest, SavingWritesOnlyTheProductsWhoseTickChangedAndTellsTheList) {
    auto c = novoController();
    c->setPontoImpressaoConfig(cozinha);
    c->load();
    // Arroz is absent here because it belongs to Cozinha, the point being edited.
    ASSERT_EQ(descricoes(c->produtosOutroPontoImpressao()), QStringList{"Chopp"});
    ASSERT_EQ(c->produtos().size(), 1);
    EXPECT_EQ(c->quantidadeProdutosSelecionados(), 1);
    // Arroz handed back unticked, Chopp moved here from the bar, Feijão ticked and unticked again.
    c->atualizarProdutos({linha(arroz, true, false), linha(chopp, false, true)});
    // Loading brought in the row of Arroz. Its new row takes that place and Chopp is added, which
    // makes 2 and not 3.
    EXPECT_EQ(c->produtos().size(), 2) << "a product already listed is replaced, not repeated";
    c->save();
    c->afterSave();
    // Arroz was unticked and loses its point, Chopp moves over from Bar, and Feijão was not handed
    // over and stays free.
    EXPECT_EQ(pontoDe(arroz), QString());
    EXPECT_EQ(pontoDe(chopp), cozinha.base.id);
    EXPECT_EQ(pontoDe(feijao), QString());
    // One notification for the point, however many products were written with it.
    EXPECT_EQ(lista->avisos, (QList<std::pair<QString, bool>>{{"Cozinha", false}}));
}

TEST_F(PontoImpressaoConfigCadastroControllerTest, ASaveRepeatedAfterAFailedProductWriteUpdatesThePoint) {
    auto c = novoController();
    c->setDescricao(QStringLiteral("Copa"));
    c->atualizarProdutos({linha(feijao, false, true)});
    // The trigger makes updates of `produto` fail while the point's own table still accepts
    // writes, so the save breaks exactly between its two steps.
    db()->execute("CREATE TEMP TRIGGER recusa BEFORE UPDATE ON produto BEGIN SELECT RAISE(ABORT, 'Disco cheio.'); END");
    EXPECT_ANY_THROW(c->save());
    EXPECT_EQ(count("SELECT COUNT(*) FROM config_ponto_impressao WHERE descricao = 'Copa'"), 1) << "the point stays saved";
    EXPECT_EQ(pontoDe(feijao), QString());
    db()->execute("DROP TRIGGER recusa");
    // The same controller is used again on purpose: its store took the base fields from the first
    // attempt, so the count stays at 1 and the product is bound this time.
    c->save();
    EXPECT_EQ(count("SELECT COUNT(*) FROM config_ponto_impressao WHERE descricao = 'Copa'"), 1);
    EXPECT_FALSE(pontoDe(feijao).isEmpty());

    auto duplicado = novoController();
    // The spaces around the name do not make it a different one.
    duplicado->setDescricao(QStringLiteral(" Copa "));
    try {
        duplicado->save();
        ADD_FAILURE() << "saved a second Copa";
    } catch (const AppException& e) {
        EXPECT_EQ(e.message(), QStringLiteral("Já existe um ponto de impressão cadastrado com esta descrição."));
    }
}

TEST_F(PontoImpressaoConfigCadastroControllerTest, APointInUseIsKeptUntilTheCentralisedBaseDecides) {
    auto c = novoController();
    // Chopp is bound to Bar, which is why the first deletion is refused.
    c->setPontoImpressaoConfig(bar);
    try {
        c->deleteRecord();
        ADD_FAILURE() << "deleted a point in use";
    } catch (const AppException& e) {
        EXPECT_EQ(e.message(), QStringLiteral("Há produto(s) utilizando este ponto de impressão."));
    }
    // `deleteRecord` threw and `afterDelete` was not called, so the list heard nothing.
    EXPECT_TRUE(lista->avisos.isEmpty());

    // Active, the cloud is asked first and the local row follows what it stored.
    setBaseCentralizada(true);
    c->deleteRecord();
    c->afterDelete();
    // An existing point is sent as a put even when it is being deleted, while the new point
    // further down goes out as a post.
    EXPECT_EQ(sinc->enviados, QStringList{"put Bar"});
    // The row remains in the table and is marked by its deletion time.
    EXPECT_EQ(count("SELECT COUNT(*) FROM config_ponto_impressao WHERE descricao = 'Bar' AND data_hora_deletado IS NOT NULL"), 1);
    EXPECT_EQ(lista->avisos, (QList<std::pair<QString, bool>>{{"Bar", true}}));
    auto novo = novoController();
    novo->setDescricao(QStringLiteral("Forno"));
    novo->save();
    EXPECT_EQ(sinc->enviados.last(), QStringLiteral("post Forno"));
}

// As the application builds it today: with the centralised base active and no sync service for
// the points, a save is refused before anything local is written, products included.
TEST_F(PontoImpressaoConfigCadastroControllerTest, WithoutTheCloudServiceAnActiveBaseRefusesTheSaveAndWritesNothing) {
    // Replaced before `novoController` is called, as the controller keeps the service it is given.
    // The second argument, the sync service, is null here.
    service = std::make_shared<PontoImpressaoConfigService>(
        std::make_shared<PontoImpressaoConfigRepositoryLocal>(), nullptr, nullptr, nullptr,
        std::make_shared<ProdutoService>(std::make_shared<ProdutoRepositoryLocal>(), nullptr, nullptr, nullptr, nullptr));
    setBaseCentralizada(true);
    auto c = novoController();
    c->setDescricao(QStringLiteral("Copa"));
    // A changed product is included to show that the refusal stops the product write as well.
    c->atualizarProdutos({linha(feijao, false, true)});
    try {
        c->save();
        ADD_FAILURE() << "saved without the cloud";
    } catch (const AppException& e) {
        EXPECT_EQ(e.message(), QStringLiteral("A sincronização com a base centralizada não está disponível nesta versão do aplicativo."));
    }
    EXPECT_EQ(count("SELECT COUNT(*) FROM config_ponto_impressao WHERE descricao = 'Copa'"), 0);
    EXPECT_EQ(pontoDe(feijao), QString());
    // The store took no base fields from the failed save, so the form still treats the point as
    // new.
    EXPECT_FALSE(c->pontoImpressaoConfig().salvo());
    EXPECT_TRUE(lista->avisos.isEmpty());
}

TEST_F(PontoImpressaoConfigCadastroControllerTest, TheTestOrderPrintsOneTestItemOnThePointAsEdited) {
    NetworkPrinterCapture impressora;
    comprovante_fixture::Servico s;
    auto comprovantes = std::make_shared<ComprovanteService>(s.empresa, s.impressora, s.comprovantes, s.pontos, s.appConfig);
    auto c = novoController(comprovantes);
    c->setDescricao(QStringLiteral("Cozinha nova"));
    // The capture listens on this machine, and its port is put into the form like any typed value.
    c->setServidor(QStringLiteral("127.0.0.1"));
    c->setPorta(QString::number(impressora.porta()));
    c->imprimirTeste();
    // The job arrives over a socket, so the test waits for it. It asserts rather than expects
    // because the next line takes the first job.
    ASSERT_TRUE(impressora.esperarJobs(1));
    EXPECT_TRUE(EscPosDecoder::linhas(impressora.jobs().first()).join('\n').contains(QStringLiteral("Produto para teste")));
    // Printing used the edited values without storing the point.
    EXPECT_EQ(count("SELECT COUNT(*) FROM config_ponto_impressao WHERE descricao = 'Cozinha nova'"), 0);
}

TEST_F(PontoImpressaoConfigCadastroControllerTest, UnlinkingAPointNeverStoredClearsTheLinkAndTellsNobody) {
    auto c = novoController();
    // The link is written straight into the store, so the form has one although the point is in no
    // table.
    c->pontoImpressaoConfig().setMonitorKdsIdVinculacao(QStringLiteral("L-1"));
    c->desvincularMonitorKds();
    EXPECT_FALSE(c->pontoImpressaoConfig().possuiMonitorKdsVinculado());
    EXPECT_TRUE(lista->avisos.isEmpty());
}

}  // namespace ponto_impressao_config_cadastro_controller_test
