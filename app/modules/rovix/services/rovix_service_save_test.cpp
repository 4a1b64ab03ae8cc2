/*
 * Checks what a save of the settings leaves in the database and what it sends to the cloud. The
 * tests save through RovixService and then read the table directly, so they see the stored columns
 * and not the service's own view. The recorder keeps each post or put together with the key it
 * carried, and can be told to alter the answer or to fail. The base is local until a test switches
 * it to the centralised one.
 */
#include <gtest/gtest.h>

#include "app/modules/administrativo/config_mesas_comandas/testdata/sinc_numeros_gravado.h"
#include "app/modules/produto/testdata/produto_database_test.h"
#include "app/modules/rovix/factories/rovix_factory.h"
#include "app/modules/rovix/services/rovix_service.h"
#include "testing/app_exception_message.h"

namespace rovix_service_save_test {

using SincRovix = SincGravado<IConfigRovixSincService, RovixDto>;

// The settings row on a real file; the cloud's side is the recorded sync service.
class RovixServiceSaveTest : public ProdutoDatabaseTest {
protected:
    // The device id has to be set before a test saves, as the first test expects to find it in the
    // row.
    void SetUp() override {
        ProdutoDatabaseTest::SetUp();
        central.setIdDispositivo(QStringLiteral("dispositivo-a"));
    }
    SqlRow linha() { return db()->rawQuery("SELECT * FROM config_rovix").first(); }
    qint64 linhas() { return db()->rawQuery("SELECT COUNT(*) FROM config_rovix").first().first().toLongLong(); }

    // Calls are recorded by their maps key, so a save of "K1" shows as "post K1" or "put K1".
    std::shared_ptr<SincRovix> sinc =
        std::make_shared<SincRovix>([](const RovixDto& c) { return c.apiKeyGoogleMaps; });
    // No geocoding client is given, since no test here checks a key.
    RovixService service{nullptr, std::make_shared<RovixRepositoryLocal>(), sinc};
};

TEST_F(RovixServiceSaveTest, TheFirstSaveStoresFlagsOffAndTheSavingDeviceAsThePollingOne) {
    EXPECT_FALSE(service.get()) << "a fresh database holds no settings";
    // The copy is saved just as the factory makes it, so the values read below are the defaults
    // for a new row.
    service.saveOrUpdate(RovixFactory::newDto());
    const SqlRow row = linha();
    EXPECT_EQ(row["rovix_habilitado"].toInt(), 0);
    EXPECT_EQ(row["enviar_link_habilitado"].toInt(), 0);
    EXPECT_EQ(row["id_dispositivo_polling"].toString(), QStringLiteral("dispositivo-a"));
    EXPECT_TRUE(sinc->chamadas.isEmpty()) << "a local base sends nothing";
}

TEST_F(RovixServiceSaveTest, ARowWithoutPollingDeviceGetsTheNilIdAndOnlyOneReadsAsEnabled) {
    // The polling device is left out of the insert, and the 2 tells a test for exactly 1 from a
    // test for non-zero.
    db()->execute("INSERT INTO config_rovix (id_config_rovix, rovix_habilitado) VALUES ('r', 2)");
    const std::optional<RovixDto> lido = service.get();
    ASSERT_TRUE(lido);
    EXPECT_EQ(lido->idDispositivoPolling, QStringLiteral("00000000-0000-0000-0000-000000000000"));
    EXPECT_FALSE(lido->rovixHabilitado) << "a stored 2 is not 1";
    db()->execute("UPDATE config_rovix SET rovix_habilitado = 1");
    EXPECT_TRUE(service.get()->rovixHabilitado);
}

// With the centralised base active a new row is posted and a stored one put; the row takes the
// cloud's id and times but keeps the values the operator saved.
TEST_F(RovixServiceSaveTest, TheCloudGivesTheRowItsBaseFieldsOnly) {
    setBaseCentralizada(true);
    // The answer changes the key as well as the base. Only the base may reach the row, so finding
    // the altered key there would mean the whole answer had been stored.
    sinc->responder = [](RovixDto& c) {
        c.base = BaseDtoFields{QStringLiteral("id-da-nuvem"), QDateTime(QDate(2026, 3, 1), QTime(9, 0)), {}, {}};
        c.apiKeyGoogleMaps = QStringLiteral("alterada-pela-nuvem");
    };
    RovixDto config = RovixFactory::newDto();
    config.apiKeyGoogleMaps = QStringLiteral("K1");
    config.rovixHabilitado = true;
    RovixDto salvo = service.saveOrUpdate(config);
    EXPECT_EQ(linha()["id_config_rovix"].toString(), QStringLiteral("id-da-nuvem"));
    EXPECT_EQ(linha()["api_key_google_maps"].toString(), QStringLiteral("K1"));

    // salvo carries the base the cloud answered, creation time included, so this second save goes
    // out as a put and updates the same row.
    salvo.apiKeyGoogleMaps = QStringLiteral("K2");
    service.saveOrUpdate(salvo);
    EXPECT_EQ(sinc->chamadas, (QStringList{QStringLiteral("post K1"), QStringLiteral("put K2")}));
    EXPECT_EQ(linhas(), 1);
    EXPECT_EQ(linha()["api_key_google_maps"].toString(), QStringLiteral("K2"));
}

TEST_F(RovixServiceSaveTest, ACloudFailureKeepsTheStoredValues) {
    // Saved while the base is still local, so a row with the flag off exists before the cloud
    // starts to fail.
    RovixDto config = service.saveOrUpdate(RovixFactory::newDto());
    setBaseCentralizada(true);
    sinc->falha = true;
    config.rovixHabilitado = true;
    // The failure must reach the caller as an exception, and the row must still hold 0 although
    // the copy being saved had the flag on.
    EXPECT_EQ(appExceptionMessage([&] { service.saveOrUpdate(config); }), QStringLiteral("Servidor indisponível."));
    EXPECT_EQ(linha()["rovix_habilitado"].toInt(), 0);
}

// The settings page and a driver's page each start from a fresh copy while no row exists; the
// one saved second updates the row the first created, locally and in the cloud.
TEST_F(RovixServiceSaveTest, ACopyMadeBeforeTheRowExistedUpdatesThatRow) {
    const struct {
        const char* caso;
        bool central;
        QStringList chamadas;
    } casos[] = {
        {"local base", false, {}},
        {"centralised base", true, {QStringLiteral("post K1"), QStringLiteral("put K2")}},
    };
    for (const auto& caso : casos) {
        db()->execute("DELETE FROM config_rovix");
        setBaseCentralizada(caso.central);
        sinc->chamadas.clear();
        // Both copies must be made before the first save. Each then lacks a creation time, which
        // is what makes the second save look up the stored row and take over its base.
        RovixDto pelaPaginaDoEntregador = RovixFactory::newDto();
        RovixDto pelaPaginaDoRovix = RovixFactory::newDto();
        pelaPaginaDoEntregador.apiKeyGoogleMaps = QStringLiteral("K1");
        pelaPaginaDoEntregador.rovixHabilitado = true;
        // The id is kept to show that the second save lands on this row. With the base
        // centralised, "K1" is posted as new, then "K2" is put because its copy has taken the
        // stored base.
        const QString id = service.saveOrUpdate(pelaPaginaDoEntregador).base->id;
        pelaPaginaDoRovix.apiKeyGoogleMaps = QStringLiteral("K2");
        service.saveOrUpdate(pelaPaginaDoRovix);
        EXPECT_EQ(linhas(), 1) << caso.caso;
        EXPECT_EQ(linha()["id_config_rovix"].toString(), id) << caso.caso;
        EXPECT_EQ(linha()["api_key_google_maps"].toString(), QStringLiteral("K2")) << caso.caso;
        // Only the base is taken from the stored row, so the flag switched on by the first copy is
        // overwritten by the second copy's default.
        EXPECT_EQ(linha()["rovix_habilitado"].toInt(), 0) << caso.caso << ": the values are the last save's";
        EXPECT_EQ(sinc->chamadas, caso.chamadas) << caso.caso;
    }
}

}  // namespace rovix_service_save_test
