/*
 * Runs the coupon sync service against a fake centralised base, looking at the requests it sends
 * and at the record the base ends up with. The use-count update is checked for its body and its
 * effect, then for staying silent when the base refuses it or the device may only read.
 */
#include "app/modules/administrativo/sincronizacao/submodules/config_catalogo_cupom/services/config_catalogo_cupom_sinc_service.h"

#include <gtest/gtest.h>

#include "app/modules/administrativo/sincronizacao/testdata/sincronizacao_nuvem_test.h"

namespace config_catalogo_cupom_sinc_service_test {

using Json = nlohmann::ordered_json;

class ConfigCatalogoCupomSincServiceTest : public SincronizacaoNuvemTest {
public:
    void SetUp() override {
        SincronizacaoNuvemTest::SetUp();
        base.withStore([](FakeCentralizedBaseStore& s) {
            s.serveEntity(QStringLiteral("ConfigCupomDesconto"), QStringLiteral("config_cupom_desconto"));
        });
    }
    // Gives the first stored coupon, or a null Json when there is none, on which at() throws.
    Json cupomNaNuvem() {
        std::vector<Json> records;
        base.withStore([&](FakeCentralizedBaseStore& s) { records = s.records(QStringLiteral("ConfigCupomDesconto")); });
        return records.empty() ? Json() : records.front();
    }

    ConfigCatalogoCupomSincService sinc{std::make_shared<CatalogoCupomRepositoryLocal>()};
};

TEST_F(ConfigCatalogoCupomSincServiceTest, TheUseCountTravelsAsTheCountWithThisDevice) {
    CatalogoCupomDto cupom;
    cupom.base = BaseDtoFields{QStringLiteral("c1"), QDateTime(QDate(2026, 12, 1), QTime(7, 0)), {}, {}};
    cupom.codigoCupom = QStringLiteral("NATAL10");
    cupom.quantidadeUsoCupom = 2;
    // The base has to know c1 before its count can be updated; it starts at 2 so that the later 3
    // shows as a change.
    sinc.post(cupom);

    sinc.atualizarQuantidadeUtilizadaCloud(QStringLiteral("c1"), 3);
    const QList<LoopbackRequest> puts = base.requestsTo(QStringLiteral("ConfigCupomDesconto/atualizar-quantidade-utilizada"));
    ASSERT_EQ(puts.size(), 1);
    EXPECT_EQ(puts.front().method, QStringLiteral("PUT"));
    // Parsing and dumping drops any spacing differences, while ordered_json still keeps the key
    // order under test.
    EXPECT_EQ(Json::parse(puts.front().body.toStdString()).dump(),
              R"({"IdCupom":"c1","QtdVezesUtilizada":3,"IdDispositivo":")" + kEste.toStdString() + R"("})");
    // The count is replaced, not added to: 2 followed by 3 gives 3, not 5.
    EXPECT_EQ(cupomNaNuvem().at("quantidadeUsoCupom"), 3);
    EXPECT_EQ(sinc.idDispositivo(), kEste);
}

TEST_F(ConfigCatalogoCupomSincServiceTest, AFailedUpdateReachesNoCallerAndIsNotRetried) {
    // Unknown to the centralised base, then a read-only device: neither reaches the caller.
    EXPECT_NO_THROW(sinc.atualizarQuantidadeUtilizadaCloud(QStringLiteral("desconhecido"), 1));
    publicarEstado(/*modoNuvemReadOnly=*/true);
    EXPECT_NO_THROW(sinc.atualizarQuantidadeUtilizadaCloud(QStringLiteral("desconhecido"), 2));
    // The one request is the first call's, with count 1; the call with 2 sent none.
    EXPECT_EQ(chamadas().filter(QStringLiteral("atualizar-quantidade-utilizada")).size(), 1)
        << "a read-only device sends nothing, and nothing is sent again";
}

}  // namespace config_catalogo_cupom_sinc_service_test
