#include "app/modules/administrativo/balanca_checkout_config/repositories/balanca_checkout_config_repository_local.h"

#include <gtest/gtest.h>

#include "app/modules/administrativo/balanca_checkout_config/services/balanca_checkout_config_service.h"
#include "app/modules/administrativo/balanca_checkout_config/stores/balanca_checkout_config_store.h"
#include "app/shared/sqflite/testdata/database_test_fixture.h"

namespace balanca_checkout_config_repository_local_test {

class BalancaCheckoutConfigRepositoryLocalTest : public DatabaseTest {
protected:
    SqfliteSchema schema() const override {
        SqfliteSchema s;
        s.tableCreators = {[](Batch& b) { BalancaCheckoutConfigRepositoryLocal().create(b); }};
        return s;
    }
    std::string salvar(const BalancaCheckoutConfigDto& record) {
        try {
            service.saveOrUpdate(record);
        } catch (const AppException& e) {
            return e.message().toStdString();
        }
        return "(salvo)";
    }

    BalancaCheckoutConfigService service{std::make_shared<BalancaCheckoutConfigRepositoryLocal>()};
};

BalancaCheckoutConfigDto completa() {
    BalancaCheckoutConfigDto record = BalancaCheckoutConfigStoreFactory::padrao()->toDto();
    record.habilitada = true;
    record.modeloBalanca = EnumModeloBalanca::toledo;
    record.porta = QStringLiteral("/dev/ttyUSB0");
    return record;
}

TEST_F(BalancaCheckoutConfigRepositoryLocalTest, AnEnabledScaleNeedsEverySettingInOrderADisabledOneNone) {
    EXPECT_FALSE(service.get()) << "a new device has no row, and the counter asks for quantities by hand";
    struct Caso {
        const char* nome;
        std::function<void(BalancaCheckoutConfigDto&)> mudar;
        std::string mensagem;
    };
    const QList<Caso> casos{
        {"no time limit", [](auto& r) { r.tempoLimite.reset(); }, "Informe o tempo limite da comunicação."},
        {"model before port", [](auto& r) { r.modeloBalanca.reset(), r.porta.clear(); }, "Selecione o modelo da balança."},
        {"a port of spaces", [](auto& r) { r.porta = QStringLiteral("   "); }, "Informe a porta de comunicação."},
        {"no speed", [](auto& r) { r.baudRate.reset(); }, "Informe a velocidade da comunicação (\"baud rate\")."},
        {"no data bits", [](auto& r) { r.bits.reset(); }, "Informe os bits de dados da comunicação."},
        {"no parity", [](auto& r) { r.parity.reset(); }, "Selecione a forma de paridade da comunicação."},
        {"no stop bits", [](auto& r) { r.stopBits.reset(); }, "Selecione os bits de parada da comunicação (\"stop bits\")."},
        {"no sleep", [](auto& r) { r.sleep.reset(); }, "Informe o sleep da comunicação."},
    };
    for (const Caso& caso : casos) {
        BalancaCheckoutConfigDto record = completa();
        caso.mudar(record);
        EXPECT_EQ(salvar(record), caso.mensagem) << caso.nome;
    }
    EXPECT_EQ(count("SELECT COUNT(*) FROM balanca_checkout_config"), 0);

    BalancaCheckoutConfigDto desligada = BalancaCheckoutConfigStoreFactory::padrao()->toDto();
    desligada.baudRate.reset();
    EXPECT_EQ(salvar(desligada), "(salvo)");
    EXPECT_EQ(count("SELECT COUNT(*) FROM balanca_checkout_config WHERE modelo_balanca IS NULL AND baud_rate IS NULL"), 1);
}

TEST_F(BalancaCheckoutConfigRepositoryLocalTest, StoredValuesReadBackAsTheirConstantsAndUnknownOnesAsAbsent) {
    BalancaCheckoutConfigDto record = completa();
    record.parity = EnumParity::space;
    record.stopBits = EnumStopBits::onePointFive;
    record.modeloBalanca = EnumModeloBalanca::urano;
    ASSERT_EQ(salvar(record), "(salvo)");
    EXPECT_EQ(count("SELECT COUNT(*) FROM balanca_checkout_config WHERE parity = 4 AND stop_bits = 3 AND modelo_balanca = 4"), 1);
    std::optional<BalancaCheckoutConfigDto> lido = service.get();
    ASSERT_TRUE(lido);
    EXPECT_EQ(lido->parity, EnumParity::space);
    EXPECT_EQ(lido->stopBits, EnumStopBits::onePointFive);
    EXPECT_EQ(lido->modeloBalanca, EnumModeloBalanca::urano);
    EXPECT_EQ(lido->porta, "/dev/ttyUSB0");

    // A row written elsewhere: a flag other than 1, values no constant carries.
    db()->execute("UPDATE balanca_checkout_config SET habilitada = 2, parity = 9, stop_bits = 7, modelo_balanca = 12, sleep = NULL");
    lido = service.get();
    ASSERT_TRUE(lido);
    EXPECT_FALSE(lido->habilitada);
    EXPECT_FALSE(lido->parity);
    EXPECT_FALSE(lido->stopBits);
    EXPECT_FALSE(lido->modeloBalanca);
    // The counter still reads such a row, with a new device's values where it has none.
    const BalancaConfig leitura = lido->toBalancaConfig();
    EXPECT_EQ(leitura.modeloBalanca, EnumModeloBalanca::toledo);
    EXPECT_EQ(leitura.parity, EnumParity::none);
    EXPECT_EQ(leitura.stopBits, EnumStopBits::one);
    EXPECT_EQ(leitura.sleep, 100);
    EXPECT_EQ(leitura.baudRate, 4800);
    EXPECT_EQ(leitura.porta, "/dev/ttyUSB0");
}

}  // namespace balanca_checkout_config_repository_local_test
