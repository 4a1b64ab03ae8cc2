/*
 * Exercises the coupon detail and list controllers through real services and local repositories,
 * with test doubles standing for the centralised base and the catalogue platform. The fixture
 * wires one coupon service and one list controller into each detail controller, so a test can edit
 * in one, then look at the stored row, the requests sent and what the list heard. Uses counted
 * behind an open screen, or in the middle of a PUT, are simulated by calling the service directly.
 * Tests that depend on expiry or creation order fix the time with a manual clock.
 */
#include <gtest/gtest.h>

#include "app/modules/administrativo/catalogo_online/factories/catalogo_cupom_factory.h"
#include "app/modules/administrativo/catalogo_online/factories/configuracao_catalogo_factory.h"
#include "app/modules/administrativo/catalogo_online/pages/cupons/controllers/catalogo_cupom_detalhes_controller.h"
#include "app/modules/administrativo/catalogo_online/testdata/configuracao_catalogo_de_teste.h"
#include "app/modules/administrativo/sincronizacao/submodules/config_catalogo_cupom/services/config_catalogo_cupom_sinc_service.h"
#include "app/modules/administrativo/sincronizacao/testdata/sincronizacao_nuvem_test.h"
#include "app/shared/api/catalogo_online_api.h"
#include "app/shared/time/testdata/manual_clock.h"
#include "testing/stand_ins/catalogo_online/catalogo_online_server.h"

namespace catalogo_cupom_controllers_test {

// The real exchange with the centralised base, with what the catalogue's orders do while the
// base is about to answer a coupon's PUT.
class SincCupomComUsoDuranteOPut : public ConfigCatalogoCupomSincService {
public:
    using ConfigCatalogoCupomSincService::ConfigCatalogoCupomSincService;
    // Optional hook; left empty, put behaves just like the base class.
    std::function<void()> duranteOPut;
    CatalogoCupomDto put(const CatalogoCupomDto& record) override {
        // The exchange empties the hook before calling it, so it runs once, even if the hook
        // itself were to lead to another PUT. An empty hook afterwards therefore proves that a PUT
        // was made.
        if (duranteOPut) std::exchange(duranteOPut, nullptr)();
        return ConfigCatalogoCupomSincService::put(record);
    }
};

// The coupon screens' controllers over the real table, with the centralised base active
// against its double (a code already live there answers 409) and the catalogue platform's.
class CatalogoCupomControllersTest : public SincronizacaoNuvemTest {
protected:
    // The base fixture goes first, since the lines after it configure what it provides.
    void SetUp() override {
        SincronizacaoNuvemTest::SetUp();
        base.withStore([](FakeCentralizedBaseStore& s) {
            s.serveEntity(QStringLiteral("ConfigCupomDesconto"), QStringLiteral("config_cupom_desconto"));
        });
        // Both settings go in through scoped environment variables, so the platform client talks
        // to the local double and the former values return when the fixture is destroyed.
        enderecoCatalogo.set(catalogo.url().toUtf8());
        chaveCatalogo.set(CatalogoOnlineServer::kChave);
    }

    // The smallest coupon these tests need: free delivery, paid by pix, with neither usage limit
    // nor expiry set. Without a date the creation time stays null, which the list sorts as the
    // present moment.
    static CatalogoCupomDto cupom(const QString& id, const QString& codigo, QDateTime criado = {}) {
        CatalogoCupomDto c;
        c.base = BaseDtoFields{id, std::move(criado), {}, {}};
        c.codigoCupom = codigo;
        c.tipoAplicacaoCupom = EnumAplicacaoCupom::entregaGratis;
        c.formasPagamentoCupom = {EnumCatalogoFormaPagamento::pix};
        return c;
    }
    // Stored as "c-1", limited to 50 uses with 3 counted.
    CatalogoCupomDto guardarUsado(const QString& codigo) {
        CatalogoCupomDto c = cupom(QStringLiteral("c-1"), codigo);
        c.habilitarLimiteUsoGeral = true;
        c.limiteUsoGeral = 50;
        c.quantidadeUsoCupom = 3;
        return cupons->saveOrUpdate(c);
    }
    // With a coupon the controller edits it; without one it starts a new coupon. The settings
    // store is a fresh one, not the saved settings, so customer login counts as off until load
    // reads them.
    std::unique_ptr<CatalogoCupomDetalhesController> detalhes(std::optional<CatalogoCupomDto> dto = std::nullopt) {
        auto c = std::make_unique<CatalogoCupomDetalhesController>(cupons, lista, configuracoes);
        if (dto) c->setCupom(CatalogoCupomFactory::fromDto(*dto));
        c->setConfiguracaoCatalogo(ConfiguracaoCatalogoFactory::newStore());
        return c;
    }
    // Turns the outcome of a save into text, so a refusal and a success can be compared the same
    // way. Only AppException is caught; another exception type would escape and fail the test.
    QString falhaAoSalvar(CatalogoCupomDetalhesController& c) {
        try {
            c.save();
        } catch (const AppException& e) {
            return e.message();
        }
        // The angle brackets keep this marker apart from the operator messages expected below.
        return QStringLiteral("<saved>");
    }
    // Counts the requests the platform's double received, whatever their path; the tests expect
    // none except for a use count being cleared.
    qsizetype limpezas() { return catalogo.requestsTo().size(); }

    // Members are built in declaration order and destroyed in reverse: the server comes before the
    // variables that point to it, and the synchronisation object before the service that takes it.
    CatalogoOnlineServer catalogo{cloud, cloud.baseUrl()};
    ScopedEnvironmentVariable enderecoCatalogo{CatalogoOnlineApi::kBaseUrlSetting};
    ScopedEnvironmentVariable chaveCatalogo{CatalogoOnlineApi::kKeySetting};
    // Kept as its own member because the tests set the hook through it; the coupon service below
    // holds the same object.
    std::shared_ptr<SincCupomComUsoDuranteOPut> sincCupons =
        std::make_shared<SincCupomComUsoDuranteOPut>(std::make_shared<CatalogoCupomRepositoryLocal>());
    std::shared_ptr<CatalogoCupomService> cupons = std::make_shared<CatalogoCupomService>(
        std::make_shared<CatalogoCupomRepositoryLocal>(), sincCupons,
        std::make_shared<CatalogoOnlineApi>([] { return QStringLiteral("minhaloja"); }));
    std::shared_ptr<ConfiguracaoCatalogoService> configuracoes =
        std::make_shared<ConfiguracaoCatalogoService>(std::make_shared<ConfiguracaoCatalogoRepositoryLocal>());
    // Shared by each detail controller of a test, so a listener placed here hears what any of them
    // reports.
    std::shared_ptr<CatalogoCupomBuscaController> lista = std::make_shared<CatalogoCupomBuscaController>(cupons);
};

// One row of the rule table: the edit that breaks a rule, the message expected, and a name printed
// when the check fails.
struct CasoRegra {
    const char* nome;
    std::function<void(CatalogoCupomStore&)> editar;
    QString mensagem;
};

// The rules across fields, in their order, each refusing before anything is stored.
TEST_F(CatalogoCupomControllersTest, TheCrossFieldRulesRefuseInOrderAndStoreNothing) {
    const QString semFormas = QStringLiteral("Não é possível criar um cupom sem formas de pagamento aplicáveis");
    const QString semMinimo = QStringLiteral("O valor mínimo deve ser informado, e maior que 0");
    const QString semLogin = QStringLiteral("Para habilitar o limite de uso por cliente é necessário que a opção \"Catálogo "
                                            "Online > Opções de Pedido > Login do usuário\" esteja habilitada.");
    // A new coupon starts with payment methods switched on, so breaking this rule means switching
    // these three off.
    const auto semPagamento = [](CatalogoCupomStore& s) {
        for (auto f : {EnumCatalogoFormaPagamento::cartao, EnumCatalogoFormaPagamento::dinheiro, EnumCatalogoFormaPagamento::pix})
            s.alterarFormaPagamento(f, false);
    };
    const std::vector<CasoRegra> casos = {
        {"no payment method", semPagamento, semFormas},
        {"rules 1 and 3 broken give rule 1",
         [&](CatalogoCupomStore& s) {
             // Two rules are broken at once; getting the payment message shows that it is checked
             // before the login rule.
             semPagamento(s);
             s.setLimitarUsoCliente(true);
         },
         semFormas},
        {"minimum enabled at zero",
         [](CatalogoCupomStore& s) {
             // Enabling the minimum is what makes the value matter; zero is the edge, as the rule
             // wants more than 0.
             s.setHabilitarValorMinimo(true);
             s.setValorMinimoCupom(0);
         },
         semMinimo},
        {"per-customer limit without login", [](CatalogoCupomStore& s) { s.setLimitarUsoCliente(true); }, semLogin},
    };
    for (const CasoRegra& caso : casos) {
        // A new controller for each case keeps one case's edits out of the next.
        std::unique_ptr<CatalogoCupomDetalhesController> c = detalhes();
        c->cupom().setCodigo(QStringLiteral("REGRA"));
        caso.editar(c->cupom());
        EXPECT_EQ(falhaAoSalvar(*c), caso.mensagem) << caso.nome;
    }
    // Checked after the loop, so a row stored by whichever case would show up here.
    EXPECT_TRUE(cupons->getAll().isEmpty());
    EXPECT_TRUE(base.requestsTo(QStringLiteral("ConfigCupomDesconto")).isEmpty()) << "nothing reached the base";
}

// Once the stored settings read by the load have customer login on, the same coupon saves;
// the list hears of it, with its description rebuilt.
TEST_F(CatalogoCupomControllersTest, ThePerCustomerLimitSavesOnceTheLoadReadsLoginOn) {
    // No base is active while the settings are saved, so this preparation stays local. The call
    // returns the store that was active, which is put back before the coupon is saved.
    const IBaseCentralizada* ativa = BaseCentralizadaState::setStore(nullptr);
    ConfiguracaoCatalogoDto config = configuracaoCatalogoDeTeste(*configuracoes, false, false, kEste);
    config.loginHabilitado = true;
    configuracoes->saveOrUpdate(config);
    BaseCentralizadaState::setStore(ativa);

    std::optional<CatalogoCupomDto> ouvido;
    lista->setOnDataChanged([&](const CatalogoCupomDto& c, bool apagado) {
        EXPECT_FALSE(apagado);
        ouvido = c;
    });
    // Started without a coupon, so there is nothing to delete yet.
    std::unique_ptr<CatalogoCupomDetalhesController> c = detalhes();
    EXPECT_FALSE(c->canDelete());
    c->cupom().setCodigo(QStringLiteral("CLIENTE5"));
    c->cupom().setLimitarUsoCliente(true);
    c->cupom().setLimiteCupomCliente(2);
    // Replaces the login setting the controller began with by the stored one. The limit was set
    // beforehand, so the rule is judged at the save and not when the field is edited.
    c->load();
    ASSERT_TRUE(c->configuracaoCatalogo()->loginHabilitado());
    EXPECT_EQ(falhaAoSalvar(*c), QStringLiteral("<saved>"));
    // Saving and reporting are separate calls, and the listener's value is checked once both have
    // run.
    c->afterSave();
    ASSERT_TRUE(ouvido);
    EXPECT_EQ(ouvido->descricaoCupom, QStringLiteral("Entrega grátis em pedidos no cartão, dinheiro, pix"));
    // Read again from the table by the id the listener received, which ties the reported coupon to
    // the stored row.
    EXPECT_EQ(cupons->getById(ouvido->base->id)->limiteUsoCliente, 2);
    EXPECT_EQ(limpezas(), 0) << "the platform's count is cleared only when asked";
}

// A code the base already holds answers 409, which reads as the operator's code; the list is
// not told and nothing is stored here.
TEST_F(CatalogoCupomControllersTest, ACodeTheBaseHoldsIsRefusedWithTheTypedCode) {
    // Saved through the service, so the code is live in the base before the screen tries it under
    // a new coupon.
    cupons->saveOrUpdate(cupom(QStringLiteral("c-1"), QStringLiteral("NATAL10")));
    bool ouvido = false;
    lista->setOnDataChanged([&](const CatalogoCupomDto&, bool) { ouvido = true; });
    std::unique_ptr<CatalogoCupomDetalhesController> c = detalhes();
    c->cupom().setCodigo(QStringLiteral("NATAL10"));
    EXPECT_EQ(falhaAoSalvar(*c), QStringLiteral("Já existe um cupom em uso com o código 'NATAL10'"));
    EXPECT_FALSE(ouvido);
    // Still the one coupon stored at the start; the refused one left no row.
    EXPECT_EQ(cupons->getAll().size(), 1);
}

// A use the catalogue counted while the screen was open survives its save; a count reset on
// the screen stores 0, reaches the base with the PUT, and clears the platform's count exactly
// once, after the store, under the code as one path segment.
TEST_F(CatalogoCupomControllersTest, TheSaveKeepsTheRowsUseCountUnlessResetHere) {
    const CatalogoCupomDto guardado = guardarUsado(QStringLiteral("BLACK/10"));

    // From here the controller holds its own copy, with 3 uses.
    std::unique_ptr<CatalogoCupomDetalhesController> c = detalhes(guardado);
    EXPECT_TRUE(c->canDelete());
    // The row goes from 3 to 4 while the screen still shows 3. Had the save written the screen's
    // number, the check below would find 3.
    cupons->incrementarOuDecrementarQtdVezesUtilizado(QStringLiteral("c-1"), true);
    c->cupom().setLimiteCupons(60);
    EXPECT_EQ(falhaAoSalvar(*c), QStringLiteral("<saved>"));
    EXPECT_EQ(cupons->getById(QStringLiteral("c-1"))->quantidadeUsoCupom, 4) << "the use counted meanwhile survives";
    EXPECT_EQ(cupons->getById(QStringLiteral("c-1"))->limiteUsoGeral, 60);
    EXPECT_EQ(limpezas(), 0);

    // Read again so the second screen starts from the row as it now stands, with 4 uses and a
    // limit of 60.
    std::unique_ptr<CatalogoCupomDetalhesController> outra = detalhes(*cupons->getById(QStringLiteral("c-1")));
    outra->cupom().setLimitarUsoGeral(false);
    outra->cupom().setVezesUtilizados();
    // The reset has two parts: the line above clears the count in the edited coupon, and this flag
    // asks the save to clear the platform's count too.
    outra->limparQuantidadeUsoAoSalvar = true;
    // Another use arrives after the reset was chosen, taking the row to 5; the explicit reset
    // still wins and 0 is stored.
    cupons->incrementarOuDecrementarQtdVezesUtilizado(QStringLiteral("c-1"), true);
    // Taken after the use was counted, so the difference measured below belongs to the save alone.
    const qsizetype puts = base.requestsTo(QStringLiteral("ConfigCupomDesconto")).size();
    EXPECT_EQ(falhaAoSalvar(*outra), QStringLiteral("<saved>"));
    EXPECT_EQ(cupons->getById(QStringLiteral("c-1"))->quantidadeUsoCupom, 0);
    EXPECT_EQ(base.requestsTo(QStringLiteral("ConfigCupomDesconto")).size(), puts + 1);
    // Asserted rather than expected, because the next lines read the first request and need one to
    // exist.
    ASSERT_EQ(limpezas(), 1);
    EXPECT_EQ(catalogo.requestsTo().first().method, "POST");
    // The slash of "BLACK/10" travels as %2F; left raw, it would split the code into two path
    // segments.
    EXPECT_EQ(catalogo.requestsTo().first().rawPath, "/catalogo/api/v1/CupomDescontoUso/BLACK%2F10");
}

// A use counted while the centralised base answers the save's PUT survives it too, in the
// row and in the base's copy, which took that use's count before the PUT's older one.
TEST_F(CatalogoCupomControllersTest, AUseCountedWhileTheBaseAnswersTheSaveSurvivesIt) {
    const CatalogoCupomDto guardado = guardarUsado(QStringLiteral("FRETE10"));

    std::unique_ptr<CatalogoCupomDetalhesController> c = detalhes(guardado);
    c->cupom().setLimiteCupons(60);
    // Runs inside put, before the request goes out, when the save has already prepared its record
    // with 3 uses. The row then reaches 4 in the middle of the save.
    sincCupons->duranteOPut = [&] { cupons->incrementarOuDecrementarQtdVezesUtilizado(QStringLiteral("c-1"), true); };
    EXPECT_EQ(falhaAoSalvar(*c), QStringLiteral("<saved>"));
    EXPECT_FALSE(sincCupons->duranteOPut) << "the PUT was made";
    EXPECT_EQ(cupons->getById(QStringLiteral("c-1"))->quantidadeUsoCupom, 4);
    EXPECT_EQ(cupons->getById(QStringLiteral("c-1"))->limiteUsoGeral, 60);
    std::vector<nlohmann::ordered_json> naBase;
    // The records are copied out under withStore and examined afterwards, outside the callback.
    base.withStore([&](FakeCentralizedBaseStore& s) { naBase = s.records(QStringLiteral("ConfigCupomDesconto")); });
    ASSERT_EQ(naBase.size(), 1u);
    EXPECT_EQ(naBase.front().value("quantidadeUsoCupom", nlohmann::ordered_json()), 4) << "the base is not a use behind";
    EXPECT_EQ(naBase.front().value("limiteUsoGeral", nlohmann::ordered_json()), 60);

    // Without a use meanwhile the PUT alone carries the count.
    const qsizetype contagens = base.requestsTo(QStringLiteral("ConfigCupomDesconto/atualizar-quantidade-utilizada")).size();
    std::unique_ptr<CatalogoCupomDetalhesController> outra = detalhes(*cupons->getById(QStringLiteral("c-1")));
    outra->cupom().setLimiteCupons(70);
    EXPECT_EQ(falhaAoSalvar(*outra), QStringLiteral("<saved>"));
    EXPECT_EQ(base.requestsTo(QStringLiteral("ConfigCupomDesconto/atualizar-quantidade-utilizada")).size(), contagens);
}

// Deleting tells the list with the deletion mark, the row soft-deleted.
TEST_F(CatalogoCupomControllersTest, DeletingTellsTheListTheCouponWasRemoved) {
    const CatalogoCupomDto guardado = cupons->saveOrUpdate(cupom(QStringLiteral("c-1"), QStringLiteral("FRETE")));
    // Empty until the list is told, so a missing notification differs from one that says the
    // coupon was not removed.
    std::optional<bool> apagado;
    lista->setOnDataChanged([&](const CatalogoCupomDto&, bool removido) { apagado = removido; });
    std::unique_ptr<CatalogoCupomDetalhesController> c = detalhes(guardado);
    c->deleteRecord();
    // The notification belongs to this step, so both calls are made in the order a deletion
    // follows.
    c->afterDelete();
    EXPECT_EQ(apagado, true);
    // getAll leaves out soft-deleted rows, which is why the list comes back empty.
    EXPECT_TRUE(cupons->getAll().isEmpty());
}

// The status line follows the coupon as edited.
TEST_F(CatalogoCupomControllersTest, TheStatusLineFollowsTheCouponAsEdited) {
    // Fixes the present at noon, so the expiry set at the end lies in the past whenever the test
    // runs.
    ManualClock relogio(QDateTime(QDate(2026, 6, 10), QTime(12, 0)));
    // Never stored: the status has to come from the coupon held by the controller.
    CatalogoCupomDto dto = cupom(QStringLiteral("c-1"), QStringLiteral("USO"));
    dto.habilitarLimiteUsoGeral = true;
    dto.limiteUsoGeral = 10;
    dto.quantidadeUsoCupom = 3;
    std::unique_ptr<CatalogoCupomDetalhesController> c = detalhes(dto);
    EXPECT_EQ(c->statusCupom(), EnumStatusCupom::ativo);
    EXPECT_EQ(c->descricaoStatusCupom(), QStringLiteral("Cupons utilizados: 3/10"));
    // Without a limit the line drops the "/10" and shows the bare count.
    c->cupom().setLimitarUsoGeral(false);
    EXPECT_EQ(c->descricaoStatusCupom(), QStringLiteral("Cupons utilizados: 3"));
    c->cupom().setLimitarUsoGeral(true);
    // The limit comes down to the 3 uses already counted; reaching it is enough, it need not be
    // exceeded.
    c->cupom().setLimiteCupons(3);
    EXPECT_EQ(c->statusCupom(), EnumStatusCupom::esgotado);
    EXPECT_EQ(c->descricaoStatusCupom(), QStringLiteral("O limite de cupons disponibilizados foi atingido"));
    c->cupom().setHabilitarPrazoValidade(true);
    // Just over twelve hours before the fixed noon. The limit is still reached as well, so the
    // expiry message winning shows which state takes precedence.
    c->cupom().setDataHoraFinal(QDateTime(QDate(2026, 6, 9), QTime(23, 59, 59)));
    EXPECT_EQ(c->descricaoStatusCupom(), QStringLiteral("O cupom está fora do prazo de validade"));
}

// Search by the words of the code in any order, the counts per status over what the text
// matched, the filter after them, and the order: active newest first, then used up, expired.
TEST_F(CatalogoCupomControllersTest, TheListSearchesCountsFiltersAndSorts) {
    // Decides both whether a coupon has expired and what date an undated coupon sorts by.
    ManualClock relogio(QDateTime(QDate(2026, 6, 10), QTime(12, 0)));
    const auto em = [](int dia) { return QDateTime(QDate(2026, 6, dia), QTime(9, 0)); };
    QList<CatalogoCupomDto> todos;
    todos << cupom(QStringLiteral("a-velho"), QStringLiteral("BLACK10"), em(1));
    todos << cupom(QStringLiteral("a-novo"), QStringLiteral("NATAL"), em(5));
    CatalogoCupomDto esgotado = cupom(QStringLiteral("e"), QStringLiteral("BLACKFIM"), em(8));
    // Two uses out of two make it used up. Its creation on day 8 is later than that of the active
    // coupons with a date, so only the status puts it after them.
    esgotado.habilitarLimiteUsoGeral = true;
    esgotado.limiteUsoGeral = 2;
    esgotado.quantidadeUsoCupom = 2;
    todos << esgotado;
    // The newest dated coupon and yet expected last, again because status outranks date. Its
    // accented code also serves the search below.
    CatalogoCupomDto expirado = cupom(QStringLiteral("x"), QStringLiteral("ÁCK10"), em(9));
    expirado.habilitarPrazoValidade = true;
    expirado.dataTerminoValidade = em(9);
    todos << expirado;
    // Added last and without a date, it counts as created at noon on day 10, ahead of day 5, and
    // so moves to the front.
    todos << cupom(QStringLiteral("a-sem-data"), QStringLiteral("NOVO"));

    QList<CatalogoCupomDto> ordem = todos;
    lista->sort(ordem);
    QStringList ids;
    for (const CatalogoCupomDto& c : ordem) ids << c.base->id;
    EXPECT_EQ(ids, (QStringList{"a-sem-data", "a-novo", "a-velho", "e", "x"}));

    // Goes through where, so each call also recounts the statuses, which the checks on
    // qtdFiltrados rely on.
    const auto codigos = [&](const QString& texto) {
        QStringList r;
        for (const CatalogoCupomDto& c : lista->where(ordem, texto)) r << c.codigoCupom;
        return r;
    };
    // Both words must occur: BLACK10 and ACK10, as the accented code reads once folded, contain
    // "ACK" and "10", while BLACKFIM has no "10".
    EXPECT_EQ(codigos(QStringLiteral("ack 10")), (QStringList{"BLACK10", "ÁCK10"})) << "accents and case ignored";
    EXPECT_EQ(codigos(QStringLiteral("10  bla")), QStringList{"BLACK10"}) << "several spaces act as one";
    // A word must occur unbroken; "BLK" is not found in BLACK10, although its letters appear there
    // in that order.
    EXPECT_TRUE(codigos(QStringLiteral("blk 10")).isEmpty());
    // Only spaces leave no words, so nothing is filtered out.
    EXPECT_EQ(codigos(QStringLiteral("  ")).size(), 5);

    // Called for its counts alone: it matches BLACK10, which is active, and BLACKFIM, which is
    // used up, but not the expired coupon.
    codigos(QStringLiteral("black"));
    EXPECT_EQ(lista->qtdFiltrados(EnumStatusCupom::ativo), 1);
    EXPECT_EQ(lista->qtdFiltrados(EnumStatusCupom::esgotado), 1);
    EXPECT_EQ(lista->qtdFiltrados(EnumStatusCupom::expirado), 0);

    lista->setFiltro({EnumStatusCupom::esgotado, EnumStatusCupom::expirado});
    // setFiltro only stores the choice; the search that follows applies it and keeps the sorted
    // order.
    EXPECT_EQ(codigos(QString()), (QStringList{"BLACKFIM", "ÁCK10"}));
    // The empty text matches the five coupons, of which the three active ones are counted although
    // the filter hides them.
    EXPECT_EQ(lista->qtdFiltrados(EnumStatusCupom::ativo), 3) << "the counts ignore the filter";
    lista->setFiltro({});
    EXPECT_EQ(codigos(QString()).size(), 5);
}

}  // namespace catalogo_cupom_controllers_test
