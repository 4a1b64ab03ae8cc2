/*
 * Loads the device information from a real test database and a fake computer with fixed answers,
 * then checks the resulting map. One test covers a full load without a company; the other removes
 * the settings and looks at what the failed load left behind.
 */
#include "app/modules/app_config/data_loader/device_info_loader.h"

#include <gtest/gtest.h>

#include "app/modules/administrativo/dados_empresa/repositories/dados_empresa_repository_local.h"
#include "app/modules/administrativo/dados_empresa/services/dados_empresa_service.h"
#include "app/modules/app_config/testdata/app_config_database_test.h"
#include "app/modules/cidade/repositories/cidade_repository_local.h"
#include "pkg_utils/exceptions/app_exception.h"

namespace {

// A computer whose maker's name carries accents.
class ComputadorTeste : public DeviceInfoPluginBase {
public:
    // Differs from the app-serial text stored in the settings, so a mix-up of the two serials
    // would show.
    QString serial() override { return QStringLiteral("hw-serial"); }
    QString device() override { return QStringLiteral("Placa X, CPU Y, 8 GB"); }
    QString model() override { return QStringLiteral("Modelo Z"); }
    QString manufacturer() override { return QStringLiteral("Informática São João"); }
    QString appVersion() override { return QStringLiteral("20.4.1"); }
};

class DeviceInfoLoaderTest : public AppConfigDatabaseTest {
protected:
    // Adds the tables for the company data, which the loader reads through a real repository.
    std::vector<TableCreator> otherTables() const override {
        return {[](Batch& b) {
            CidadeRepositoryLocal::create(b);
            DadosEmpresaRepositoryLocal().create(b);
        }};
    }
    // Gives a new loader on each call, tied by reference to the fixture's computer.
    DeviceInfoLoader loader() {
        return DeviceInfoLoader(std::make_shared<DadosEmpresaService>(std::make_shared<DadosEmpresaRepositoryLocal>()),
                                appConfigService, computador);
    }
    ComputadorTeste computador;
};

TEST_F(DeviceInfoLoaderTest, MapHoldsTheTenKeysInOrderWithoutCompanyData) {
    db()->execute("UPDATE app_config SET serial_aplicativo = 'app-serial'");
    const auto map = loader().fetch();
    std::vector<std::string> keys;
    // Walks the map in insertion order, so the comparison below checks the order of the keys as
    // well as their names.
    for (const auto& [key, value] : map.items()) keys.push_back(key);
    EXPECT_EQ(keys, (std::vector<std::string>{"operationalSystem", "operationalSystemVersion", "accessFrom", "appVersion",
                                              "cnpj", "regimeTributario", "manufacturer", "model", "serial",
                                              "serialDispositivo"}));
    // Without a company this is empty text, not null and not "Unidentified".
    EXPECT_EQ(map["cnpj"], "");
    EXPECT_EQ(map["regimeTributario"], 0);
    EXPECT_EQ(map["manufacturer"], "Informatica Sao Joao");
    EXPECT_EQ(map["accessFrom"], "Placa X, CPU Y, 8 GB");
    EXPECT_EQ(map["model"], "Modelo Z");
    EXPECT_EQ(map["appVersion"], "20.4.1");
    EXPECT_EQ(map["serial"], "app-serial");
    EXPECT_EQ(map["serialDispositivo"], "hw-serial");
    EXPECT_FALSE(map["operationalSystem"].get<std::string>().empty());
}

TEST_F(DeviceInfoLoaderTest, WithoutSettingsTheLoadFailsAndKeepsWhatItGathered) {
    // The company is stored so that the failed load has something to keep: it is read before the
    // settings.
    db()->execute("INSERT INTO dados_empresa (id_dados_empresa, cpf_cnpj) VALUES ('e', '12345678000195')");
    db()->execute("DELETE FROM app_config");
    // Held in a variable because the same object is asked again after it has thrown.
    DeviceInfoLoader semConfig = loader();
    try {
        semConfig.fetch();
        FAIL() << "settings are required";
    } catch (const AppException& e) {
        EXPECT_EQ(e.message(), QStringLiteral("Serial do dispositivo não gerado"));
    }
    const auto parcial = semConfig.toMap();
    EXPECT_EQ(parcial["cnpj"], "12345678000195");
    EXPECT_EQ(parcial["serial"], "Unidentified");
    // The fake computer does have a maker's name; the placeholder shows that it was not asked
    // before the failure.
    EXPECT_EQ(parcial["manufacturer"], "Unidentified");
    EXPECT_EQ(parcial["regimeTributario"], 0);
}

}  // namespace
