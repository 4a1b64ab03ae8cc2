/*
 * Checks, against a test database, where the device name comes from, that the identity is created
 * once and then only renamed, and how POS links are saved and removed. The fixture pins both
 * outside sources of the name: an environment variable stands for the system user, and a lambda
 * for the device registry. The tests read results back through the services or by direct SQL, so
 * they cover the repository as well.
 */
#include "app/modules/pagamento_integrado/submodules/config/services/pagamento_integrado_config_service.h"

#include <gtest/gtest.h>

#include <QUuid>

#include "app/modules/pagamento_integrado/services/pagamento_integrado_pos_service.h"
#include "app/testdata/app_database_test.h"
#include "testing/app_exception_message.h"

namespace pagamento_integrado_config_service_test {

class PagamentoIntegradoConfigServiceTest : public AppDatabaseTest {
protected:
    void SetUp() override {
        AppDatabaseTest::SetUp();
        // USERNAME is the first variable nomeUsuarioSistema() tries, so the fallback name does not
        // depend on the machine running the test.
        qputenv("USERNAME", "caixa01");
    }
    void TearDown() override {
        // The environment belongs to the whole process; left set, the value would reach later
        // tests.
        qunsetenv("USERNAME");
        AppDatabaseTest::TearDown();
    }
    static BaseCentralizadaDto base(bool ativada) {
        BaseCentralizadaDto b;
        b.ativada = ativada;
        // The same id that servico() answers for. Changing one without the other would turn each
        // registered case into an unregistered one.
        b.idDispositivo = QStringLiteral("disp-1");
        return b;
    }
    // The optional itself says whether the device is registered; the text inside is its name. So
    // std::nullopt is an unknown device and QString() a known one without a name.
    PagamentoIntegradoConfigService servico(std::optional<QString> nomeNoRegistro) {
        return PagamentoIntegradoConfigService([nomeNoRegistro](const QString& id) {
            return id == QStringLiteral("disp-1") ? nomeNoRegistro : std::nullopt;
        });
    }
};

TEST_F(PagamentoIntegradoConfigServiceTest, TheDeviceNameComesFromItsIdentityThenTheRegistryThenTheSystemUser) {
    struct Caso {
        const char* nome;
        bool ativada;
        std::optional<QString> registro;
        QString esperado;
    };
    // In the first case the registry could answer "Balcão", but the inactive base keeps it from
    // being asked, hence "caixa01".
    const Caso casos[] = {
        {"no base", false, QString("Balcão"), "caixa01"},
        {"base on, registered with a name", true, QString("Balcão"), "Balcão"},
        {"base on, registered without a name", true, QString(), ""},
        {"base on, not registered", true, std::nullopt, "caixa01"},
    };
    // These cases need a database with no identity, so they run before the rename below, whose
    // stored name would win in all of them.
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        EXPECT_EQ(servico(c.registro).getNomeDispositivo(base(c.ativada)), c.esperado);
    }
    servico(std::nullopt).alterarNomeDispositivo(QStringLiteral("  Caixa da frente "));
    EXPECT_EQ(servico(QString("Balcão")).getNomeDispositivo(base(true)), "Caixa da frente") << "the identity wins";
}

TEST_F(PagamentoIntegradoConfigServiceTest, TheIdentityIsMadeOnceWithARandomSerialAndAnEmptyNameIsRefused) {
    const PagamentoIntegradoConfigService s = servico(std::nullopt);
    // The two spaces are trimmed to nothing, and the refusal comes before any write, which the
    // next check confirms.
    EXPECT_EQ(appExceptionMessage([&] { s.alterarNomeDispositivo(QStringLiteral("  ")); }), "Informe o nome do dispositivo.");
    EXPECT_FALSE(s.get()) << "nothing written";

    const PagamentoIntegradoConfigDto criada = s.alterarNomeDispositivo(QStringLiteral("Caixa 1"));
    EXPECT_EQ(QUuid::fromString(criada.serialDispositivo).version(), QUuid::Random);
    const PagamentoIntegradoConfigDto renomeada = s.alterarNomeDispositivo(QStringLiteral("Caixa 2"));
    // The same id shows that the second call updated the row instead of adding one.
    EXPECT_EQ(renomeada.id, criada.id);
    EXPECT_EQ(renomeada.serialDispositivo, criada.serialDispositivo) << "the serial never changes";
    EXPECT_EQ(s.get()->nomeDispositivo, "Caixa 2");
    // The count has no filter on deleted rows, so it also rules out a rename that retires the old
    // row and inserts another.
    EXPECT_EQ(db()->rawQuery("SELECT COUNT(*) AS n FROM config_pagamento_integrado").first().value("n").toInt(), 1);
}

// One live link per serial; an unlinked one does not count, and unlinking the kiosk's POS takes
// it from the kiosk settings.
TEST_F(PagamentoIntegradoConfigServiceTest, ASerialIsLinkedOnceAndUnlinkingClearsTheKiosksPos) {
    PagamentoIntegradoPOSService pos;
    PagamentoIntegradoPOSDto novo;
    novo.nome = QStringLiteral("POS 1");
    novo.serial = QStringLiteral("SER-1");
    novo.possuiPix = true;
    const PagamentoIntegradoPOSDto salvo = pos.save(novo);
    EXPECT_EQ(appExceptionMessage([&] { pos.save(novo); }), "Este POS já está vinculado com o seu dispositivo.");
    // This copy keeps the serial already linked, so expecting the message about the name also
    // fixes the order of the checks: name first, then duplicate serial.
    PagamentoIntegradoPOSDto semNome = novo;
    semNome.nome = QStringLiteral(" ");
    EXPECT_EQ(appExceptionMessage([&] { pos.save(semNome); }), "Informe o nome do POS.");
    // ASSERT stops the test here on a wrong size, since the next line indexes the first entry. One
    // entry also shows that the two refused saves wrote nothing.
    ASSERT_EQ(pos.getAll().size(), 1);
    EXPECT_TRUE(pos.getAll()[0].possuiPix);

    // The kiosk row is written directly and points at the saved POS, to give the unlinking
    // something to clear.
    db()->execute("INSERT INTO config_autoatendimento (id_config_autoatendimento, id_config_pagamento_integrado_pos) "
                  "VALUES ('k1', ?)",
                  {salvo.id});
    pos.deletarPos(salvo);
    EXPECT_TRUE(pos.getAll().isEmpty());
    // Only the reference must go: first() relies on the kiosk row itself still being there.
    EXPECT_TRUE(db()->rawQuery("SELECT id_config_pagamento_integrado_pos AS p FROM config_autoatendimento")
                    .first()
                    .value("p")
                    .isNull());
    EXPECT_NO_THROW(pos.save(novo)) << "the unlinked row no longer counts";
}

}  // namespace pagamento_integrado_config_service_test
