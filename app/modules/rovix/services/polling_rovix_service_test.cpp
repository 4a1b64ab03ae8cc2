/*
 * Checks which device may import in a pass, using a table of settings rows run through one poller.
 * The poller reads and claims the settings through a real RovixService, while a counter stands for
 * the import and a recorder for the cloud. Each case sets the base and the row, runs one pass by
 * hand, then compares the imports, the running state, the stored device and the calls sent.
 */
#include "app/modules/rovix/services/polling_rovix_service.h"

#include <gtest/gtest.h>

#include "app/modules/administrativo/config_mesas_comandas/testdata/sinc_numeros_gravado.h"
#include "app/modules/produto/testdata/produto_database_test.h"
#include "app/modules/rovix/factories/rovix_factory.h"
#include "app/modules/rovix/services/rovix_service.h"

namespace polling_rovix_service_test {

using SincRovix = SincGravado<IConfigRovixSincService, RovixDto>;

// Makes the protected process() callable, so a test runs a pass at once instead of waiting for a
// tick.
class Poller : public PollingRovixService {
public:
    using PollingRovixService::process;
};

// The poller's pass on a real file, this device "este"; the cloud's side of the settings is the
// recorded sync service.
class PollingRovixDispositivoTest : public ProdutoDatabaseTest {
protected:
    void SetUp() override {
        ProdutoDatabaseTest::SetUp();
        central.setIdDispositivo(QStringLiteral("este"));
        // recarregarQuadro is left empty, which process() accepts by skipping the reload. The
        // collaborators are kept after the first pass, so all cases share this counter and this
        // service.
        poller.setMontagem([this] {
            return PollingRovixService::Colaboradores{.importar = [this] { ++importacoes; }, .rovix = rovix};
        });
    }
    // Clears the table first, so the row written here is the only one. Its creation time marks it
    // as already stored, in line with the claim being expected as a put and not a post.
    void configurar(const char* dispositivo) {
        db()->execute("DELETE FROM config_rovix");
        db()->execute("INSERT OR REPLACE INTO config_rovix (id_config_rovix, data_hora_criado, rovix_habilitado, "
                      "enviar_link_habilitado, id_dispositivo_polling) VALUES ('r', '2026-01-02T09:00:00.000', 1, 0, ?)",
                      {QString::fromLatin1(dispositivo)});
    }

    inline static const char* kNinguem = "00000000-0000-0000-0000-000000000000";
    // The function picks the text recorded after the verb, here the polling device, so a claim
    // shows as "put este".
    std::shared_ptr<SincRovix> sinc = std::make_shared<SincRovix>([](const RovixDto& c) { return c.idDispositivoPolling; });
    std::shared_ptr<RovixService> rovix = std::make_shared<RovixService>(nullptr, std::make_shared<RovixRepositoryLocal>(), sinc);
    int importacoes = 0;
    Poller poller;
};

// While the centralised base is active only the device the settings name imports; settings
// naming nobody are claimed (and written through to the cloud) by the first device to poll.
TEST_F(PollingRovixDispositivoTest, OnlyThePollingDeviceImports) {
    // In the first case the nil id is replaced by "este": one import, "este" stored, one put. In
    // the third, "outro" is not this device, so process() stops the poller before importing and
    // the row stays as it was.
    const struct {
        const char* caso;
        bool base;
        const char* dispositivo;  // none: no settings row
        bool importa;
        const char* guardado;
        QStringList nuvem;
    } casos[] = {
        {"base active, nobody polls yet", true, kNinguem, true, "este", {QStringLiteral("put este")}},
        {"base active, this device", true, "este", true, "este", {}},
        {"base active, another device", true, "outro", false, "outro", {}},
        {"base active, no settings", true, nullptr, true, nullptr, {}},
        {"no base, another device", false, "outro", true, "outro", {}},
    };
    for (const auto& caso : casos) {
        setBaseCentralizada(caso.base);
        if (caso.dispositivo)
            configurar(caso.dispositivo);
        else
            db()->execute("DELETE FROM config_rovix");
        // The recorder and the counter outlive a case, so both are reset before the next one.
        sinc->chamadas.clear();
        importacoes = 0;
        // Started first, so that finding it stopped afterwards can only be the work of the pass.
        poller.start();
        poller.process();
        EXPECT_EQ(importacoes, caso.importa ? 1 : 0) << caso.caso;
        EXPECT_EQ(poller.running(), caso.importa) << caso.caso << ": another device's poller stops";
        const std::optional<RovixDto> config = rovix->get();
        if (caso.guardado) {
            ASSERT_TRUE(config) << caso.caso;
            EXPECT_EQ(config->idDispositivoPolling, QString::fromLatin1(caso.guardado)) << caso.caso;
        } else {
            EXPECT_FALSE(config) << caso.caso << ": no settings are made by the poller";
        }
        EXPECT_EQ(sinc->chamadas, caso.nuvem) << caso.caso;
        poller.stop();
    }
}

}  // namespace polling_rovix_service_test
