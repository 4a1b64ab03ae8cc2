#include <gtest/gtest.h>

#include "app/modules/integracoes/delivery/submodules/ifood/merchant/services/merchant_ifood_service.h"
#include "app/modules/integracoes/delivery/submodules/ifood/testdata/ifood_stand_in.h"
#include "app/shared/sqflite/testdata/database_test_fixture.h"

namespace merchant_ifood_service_test {

using json = nlohmann::ordered_json;

class MerchantIFoodServiceTest : public DatabaseTest {
protected:
    void SetUp() override {
        DatabaseTest::SetUp();
        ConfiguracaoIFoodDto config;
        config.base = BaseDtoFields();
        config.accessToken = stand.ifood.accessToken();
        config.refreshToken = stand.ifood.refreshToken();
        configuracao->saveOrUpdate(config);
    }
    SqfliteSchema schema() const override {
        SqfliteSchema schema;
        // Only the configuration table is created, since the service stores no merchants.
        schema.tableCreators = {[](Batch& batch) { ConfiguracaoIFoodRepositoryLocal().create(batch); }};
        return schema;
    }

    IFoodStandIn stand;
    // Members are built in the order of declaration, so the configuration must stay above the
    // service that receives it.
    std::shared_ptr<ConfiguracaoIFoodService> configuracao =
        std::make_shared<ConfiguracaoIFoodService>(std::make_shared<ConfiguracaoIFoodRepositoryLocal>());
    MerchantIFoodService service{configuracao};
};

TEST_F(MerchantIFoodServiceTest, MerchantsDetailsAndStatusAreReadAsAnswered) {
    // The second merchant has nothing but its id, to show that missing keys are no error and leave
    // the fields empty.
    stand.ifood.setMerchants(json::array({{{"id", "m-1"}, {"name", "Aurora"}, {"corporateName", "Aurora Ltda"}},
                                          {{"id", "m-2"}}}));
    // Holds the edge cases on purpose: a null corporate name, a whole number as latitude and an
    // operation without channels.
    const json details = {{"id", "m-1"}, {"name", "Aurora"}, {"corporateName", nullptr}, {"averageTicket", 50},
                          {"exclusive", true}, {"type", "RESTAURANT"}, {"status", "AVAILABLE"},
                          {"createdAt", "2025-01-01"}, {"test", "false"},
                          {"address", {{"country", "BR"}, {"state", "SP"}, {"city", "São Paulo"}, {"district", "Centro"},
                                       {"street", "Rua A"}, {"number", "10"}, {"postalCode", "01001000"},
                                       {"latitude", -23}, {"longitude", -46.6}}},
                          {"operations", json::array({{{"name", "DELIVERY"}}})}};
    stand.ifood.setMerchantDetails("m-1", details);
    stand.ifood.setMerchantStatus("m-1", json::array({{{"operation", "DELIVERY"}, {"salesChannel", "IFOOD"},
                                                       {"available", false}, {"state", "CLOSED"},
                                                       {"validations", json::array({{{"id", "v"}, {"code", "is.Open"},
                                                                                     {"state", "CLOSED"}}})}}}));

    const QList<MerchantIFood> merchants = service.listMerchants();
    ASSERT_EQ(merchants.size(), 2);
    EXPECT_EQ(merchants[0].corporateName, "Aurora Ltda");
    EXPECT_FALSE(merchants[1].name);

    const MerchantIFoodDetail detail = service.getDetails("m-1");
    EXPECT_EQ(detail.address->latitude, -23.0);
    // An operation without channels has an empty list, and writes it.
    EXPECT_TRUE(detail.operations->first().salesChannels.isEmpty());
    // The expected text differs from the answer in two places: the latitude gains its decimal
    // part, and the operation gains an empty channel list. The null corporate name stays as it is.
    json esperado = details;
    esperado["address"]["latitude"] = -23.0;
    esperado["operations"][0]["salesChannels"] = json::array();
    // Texts are compared, not values: json equality takes -23 and -23.0 as the same number, while
    // their dumps differ. Key order counts here too.
    EXPECT_EQ(detail.toJson().dump(), esperado.dump());

    const QList<MerchantIFoodStatus> status = service.listStatus("m-1");
    ASSERT_EQ(status.size(), 1);
    EXPECT_FALSE(*status[0].available);
    EXPECT_FALSE(status[0].message || status[0].reopenable);
    const json escrito = status[0].toJson();
    // Absent records must leave no key at all; a null under the key would fail this.
    EXPECT_FALSE(escrito.contains("message") || escrito.contains("reopenable"));
    EXPECT_EQ(escrito["validations"][0]["code"], "is.Open");
}

// An answer of another shape is not half read.
TEST_F(MerchantIFoodServiceTest, AValueOfAnotherKindFailsTheReading) {
    // Four kinds of mismatch: a fraction for a whole number, a boolean for a text, an object for a
    // list, and a text for a real number inside the nested address.
    for (const json& details : {json{{"averageTicket", 50.5}}, json{{"test", false}}, json{{"operations", json::object()}},
                                json{{"address", {{"latitude", "x"}}}}}) {
        stand.ifood.setMerchantDetails("m-1", details);
        // The dump names the failing case, as all four run through the same line.
        EXPECT_THROW(service.getDetails("m-1"), FormatException) << details.dump();
    }
    // A single merchant object in place of the list.
    stand.ifood.setMerchants(json{{"id", "m-1"}});
    EXPECT_THROW(service.listMerchants(), FormatException);
}

}  // namespace merchant_ifood_service_test
