/*
 * Runs the coupon service on the local database against doubles of the centralised base and the
 * catalogue platform. The fixture's helpers read a use count from both sides: the stored column
 * here, and the count requests the base received. The tests then follow a use count through live,
 * deleted, failing and inactive situations, a code the base refuses, the request that clears a
 * count, and the list of coupons limited per customer. The status rule is tested apart, without
 * the fixture, because it needs only a coupon and the clock.
 */
#include "app/modules/administrativo/catalogo_online/services/catalogo_cupom_service.h"

#include <gtest/gtest.h>

#include "app/modules/administrativo/catalogo_online/exceptions/login_obrigatorio_por_cupom_exception.h"
#include "app/modules/administrativo/sincronizacao/submodules/config_catalogo_cupom/services/config_catalogo_cupom_sinc_service.h"
#include "app/modules/administrativo/sincronizacao/testdata/sincronizacao_nuvem_test.h"
#include "app/shared/api/api_exception.h"
#include "app/shared/api/catalogo_online_api.h"
#include "app/shared/time/testdata/manual_clock.h"
#include "app/shared/utils/testdata/log_text.h"
#include "testing/stand_ins/catalogo_online/catalogo_online_server.h"

namespace catalogo_cupom_service_test {

// The coupons of a device whose centralised base is active, against its double and the
// catalogue platform's.
class CatalogoCupomServiceTest : public SincronizacaoNuvemTest {
protected:
    // The parent's SetUp runs first; the entity this service sends is then registered with the
    // base's double, and the platform's address and key are put in the environment so that
    // CatalogoOnlineApi talks to the local server.
    void SetUp() override {
        SincronizacaoNuvemTest::SetUp();
        base.withStore([](FakeCentralizedBaseStore& s) {
            s.serveEntity(QStringLiteral("ConfigCupomDesconto"), QStringLiteral("config_cupom_desconto"));
        });
        enderecoCatalogo.set(catalogo.url().toUtf8());
        chaveCatalogo.set(CatalogoOnlineServer::kChave);
    }
    // The general limit is switched on but neither its value nor the use count is set, so a coupon
    // from here starts uncounted. Tests add what they need before saving.
    static CatalogoCupomDto cupom(const QString& id, const QString& codigo) {
        CatalogoCupomDto c;
        c.base = BaseDtoFields{id, {}, {}, {}};
        c.codigoCupom = codigo;
        c.tipoAplicacaoCupom = EnumAplicacaoCupom::entregaGratis;
        c.habilitarLimiteUsoGeral = true;
        return c;
    }
    // Counts requests received, whatever the answer was, so a call that got an error still adds to
    // it.
    qsizetype contagensNaNuvem() {
        return base.requestsTo(QStringLiteral("ConfigCupomDesconto/atualizar-quantidade-utilizada")).size();
    }
    // Reads the column directly and without a filter on deletion, so the count of a deleted coupon
    // can be checked too. A NULL column gives nullopt, which keeps "never counted" apart from 0.
    std::optional<int> usos(const QString& id) {
        const QVariant v = db()->rawQuery(QStringLiteral("SELECT quantidade_uso_cupom FROM config_cupom_desconto WHERE "
                                                         "id_config_cupom_desconto = ?"),
                                          {id})
                               .first()
                               .first();
        return v.isNull() ? std::nullopt : std::optional<int>(v.toInt());
    }

    CatalogoOnlineServer catalogo{cloud, cloud.baseUrl()};
    ScopedEnvironmentVariable enderecoCatalogo{CatalogoOnlineApi::kBaseUrlSetting};
    ScopedEnvironmentVariable chaveCatalogo{CatalogoOnlineApi::kKeySetting};
    // The service and its sync service get separate repository objects, but both work on the
    // test's local database.
    CatalogoCupomService servico{std::make_shared<CatalogoCupomRepositoryLocal>(),
                                 std::make_shared<ConfigCatalogoCupomSincService>(std::make_shared<CatalogoCupomRepositoryLocal>()),
                                 std::make_shared<CatalogoOnlineApi>([] { return QStringLiteral("minhaloja"); })};
};

// The count stored after each change reaches the base while it is active and the coupon lives;
// a failure there is only logged.
TEST_F(CatalogoCupomServiceTest, TheCountNowStoredReachesTheBaseOnlyForALiveCouponWhileActive) {
    // c-1 is saved with no count, while c-2 starts at 5 and is deleted, so the steps below compare
    // a live coupon with a deleted one.
    servico.saveOrUpdate(cupom(QStringLiteral("c-1"), QStringLiteral("FRETE")));
    CatalogoCupomDto apagado = cupom(QStringLiteral("c-2"), QStringLiteral("VELHO"));
    apagado.quantidadeUsoCupom = 5;
    servico.saveOrUpdate(apagado);
    servico.deleteRecord(*servico.getById(QStringLiteral("c-2")));

    servico.incrementarOuDecrementarQtdVezesUtilizado(QStringLiteral("c-1"), true);
    EXPECT_EQ(usos(QStringLiteral("c-1")), 1) << "the first use of an uncounted coupon counts";
    ASSERT_EQ(contagensNaNuvem(), 1);
    // The body carries the total now stored, 1, and not merely the direction of the change.
    const Json corpo = Json::parse(
        base.requestsTo(QStringLiteral("ConfigCupomDesconto/atualizar-quantidade-utilizada")).first().body.toStdString());
    EXPECT_EQ(corpo["QtdVezesUtilizada"], 1);

    // From 5 the decrement leaves 4 here, and the number of requests stays at 1 because the coupon
    // is deleted.
    servico.incrementarOuDecrementarQtdVezesUtilizado(QStringLiteral("c-2"), false);
    EXPECT_EQ(usos(QStringLiteral("c-2")), 4) << "a deleted coupon gives a use back";
    EXPECT_EQ(contagensNaNuvem(), 1) << "but its count stays here";
    // Without a coupon id there is nothing to count, and no request leaves.
    servico.incrementarOuDecrementarQtdVezesUtilizado(std::nullopt, true);
    EXPECT_EQ(contagensNaNuvem(), 1);

    // One PUT is answered with 500. The local count still goes from 1 to 2 and the caller sees no
    // exception; the failure shows up only in the log.
    base.scriptOnce(QStringLiteral("PUT"), QStringLiteral("ConfigCupomDesconto/atualizar-quantidade-utilizada"),
                    {LoopbackResponse::of(500, "{}")});
    EXPECT_NO_THROW(servico.incrementarOuDecrementarQtdVezesUtilizado(QStringLiteral("c-1"), true));
    EXPECT_EQ(usos(QStringLiteral("c-1")), 2);
    EXPECT_TRUE(logText().contains(QStringLiteral("500")) || logText().contains(QStringLiteral("Erro interno")));

    // Setting a null store makes the base inactive. The call returns the previous store, which
    // must be put back at the end because this state is static and does not belong to the fixture.
    const IBaseCentralizada* ativa = BaseCentralizadaState::setStore(nullptr);
    // The baseline is taken after the failed call, so the check does not depend on how many
    // requests that call made.
    const qsizetype antes = contagensNaNuvem();
    servico.incrementarOuDecrementarQtdVezesUtilizado(QStringLiteral("c-1"), false);
    EXPECT_EQ(contagensNaNuvem(), antes) << "no call while the base is inactive";
    BaseCentralizadaState::setStore(ativa);
}

// The base refuses a second live coupon with one code before anything is written here.
TEST_F(CatalogoCupomServiceTest, ACodeTheBaseAlreadyHoldsWritesNothing) {
    servico.saveOrUpdate(cupom(QStringLiteral("c-1"), QStringLiteral("FRETE")));
    // c-2 is a new id with a code already taken by c-1. The empty getById afterwards shows that
    // the base is asked before the local row is written.
    EXPECT_THROW(servico.saveOrUpdate(cupom(QStringLiteral("c-2"), QStringLiteral("FRETE"))), ConflictException);
    EXPECT_FALSE(servico.getById(QStringLiteral("c-2")));
}

TEST_F(CatalogoCupomServiceTest, ClearingTheCountPostsTheCodeAsOneSegment) {
    // The slash and the question mark are there on purpose: sent as they are, the first would
    // split the path and the second would start a query. As %2F and %3F they stay inside one
    // segment, and the double gets the whole code back.
    servico.limparQuantidadeVezesUtilizado(QStringLiteral("NATAL/10?x"));
    EXPECT_EQ(catalogo.cuponsLimpos(), QStringList{"NATAL/10?x"});
    EXPECT_EQ(catalogo.requestsTo().first().rawPath, "/catalogo/api/v1/CupomDescontoUso/NATAL%2F10%3Fx");
}

TEST_F(CatalogoCupomServiceTest, OnlyLiveCouponsLimitedPerCustomerAreListed) {
    CatalogoCupomDto a = cupom(QStringLiteral("a"), QStringLiteral("A10"));
    a.habilitarLimiteUsoCliente = true;
    CatalogoCupomDto b = cupom(QStringLiteral("b"), QStringLiteral("B20"));
    b.habilitarLimiteUsoCliente = true;
    // C30 has only the general limit and D40 is deleted after saving, so each is left out for a
    // different reason.
    CatalogoCupomDto c = cupom(QStringLiteral("c"), QStringLiteral("C30"));
    CatalogoCupomDto d = cupom(QStringLiteral("d"), QStringLiteral("D40"));
    d.habilitarLimiteUsoCliente = true;
    for (const CatalogoCupomDto& x : {a, b, c, d}) servico.saveOrUpdate(x);
    servico.deleteRecord(*servico.getById(QStringLiteral("d")));
    const QList<CatalogoCupomDto> limitados = servico.getCuponsComLimiteUsoCliente();
    QStringList codigos;
    for (const CatalogoCupomDto& x : limitados) codigos << x.codigoCupom;
    EXPECT_EQ(codigos, (QStringList{"A10", "B20"}));
    // The login exception builds its message from the same list, with one bullet line per code.
    EXPECT_TRUE(LoginObrigatorioPorCupomException(limitados).message().endsWith(QStringLiteral(":\n• A10\n• B20")));
}

TEST(CatalogoCupomStatus, TheStatusFollowsValidityThenTheOverallLimit) {
    ManualClock relogio;
    const QDateTime agora = Clock::current().now();
    // The rows come in pairs around each boundary: a minute before and after the end, and 9 and 10
    // uses of 10. An unset limit or count never exhausts a coupon, and a coupon both expired and
    // used up reports expired.
    const struct {
        const char* nome;
        bool prazo;
        QDateTime termino;
        bool limite;
        std::optional<int> limiteUso, usos;
        EnumStatusCupom status;
    } casos[] = {
        {"ended a minute ago", true, agora.addSecs(-60), false, std::nullopt, std::nullopt, EnumStatusCupom::expirado},
        {"ends in a minute", true, agora.addSecs(60), false, std::nullopt, std::nullopt, EnumStatusCupom::ativo},
        {"validity off", false, agora.addSecs(-60), false, std::nullopt, std::nullopt, EnumStatusCupom::ativo},
        {"10 of 10", false, {}, true, 10, 10, EnumStatusCupom::esgotado},
        {"9 of 10", false, {}, true, 10, 9, EnumStatusCupom::ativo},
        {"no count of 10", false, {}, true, 10, std::nullopt, EnumStatusCupom::ativo},
        {"limit on, none set", false, {}, true, std::nullopt, 50, EnumStatusCupom::ativo},
        {"limit off, over", false, {}, false, 10, 50, EnumStatusCupom::ativo},
        {"expired and used up", true, agora.addSecs(-60), true, 10, 10, EnumStatusCupom::expirado},
    };
    for (const auto& caso : casos) {
        CatalogoCupomDto c;
        c.habilitarPrazoValidade = caso.prazo;
        c.dataTerminoValidade = caso.termino;
        // Every case starts three days ahead, yet several are expected to be active, so the start
        // date plays no part in the status.
        c.dataInicioValidade = agora.addDays(3);
        c.habilitarLimiteUsoGeral = caso.limite;
        c.limiteUsoGeral = caso.limiteUso;
        c.quantidadeUsoCupom = caso.usos;
        EXPECT_EQ(CatalogoCupomService::obterStatus(c), caso.status) << caso.nome;
    }
}

}  // namespace catalogo_cupom_service_test
