#include "app/modules/administrativo/catalogo_online/services/configuracao_catalogo_service.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QThread>
#include <thread>

#include "app/modules/administrativo/catalogo_online/testdata/configuracao_catalogo_de_teste.h"
#include "app/modules/administrativo/sincronizacao/submodules/catalogo_online/services/catalogo_online_sinc_service.h"
#include "app/modules/administrativo/sincronizacao/testdata/sincronizacao_nuvem_test.h"
#include "app/shared/time/testdata/manual_clock.h"

namespace configuracao_catalogo_service_test {

// A poller whose passes do nothing: only whether it runs is watched.
class Poller : public Polling {
public:
    Poller() : Polling(nullptr, 30000) {}
    ~Poller() override { finish(); }

protected:
    void process() override {}
};

// The settings saved on a device whose centralised base is active, against its double, with
// the catalogue's poller beside them.
class ConfiguracaoCatalogoServiceTest : public SincronizacaoNuvemTest {
protected:
    void SetUp() override {
        SincronizacaoNuvemTest::SetUp();
        base.withStore([](FakeCentralizedBaseStore& s) {
            s.serveEntity(QStringLiteral("ConfiguracoesCatalogo"), QStringLiteral("config_catalogo"));
        });
    }
    void TearDown() override {
        poller.stop();
        SincronizacaoNuvemTest::TearDown();
    }
    ConfiguracaoCatalogoDto config(bool catalogo, bool menu, const QString& dispositivo) const {
        return configuracaoCatalogoDeTeste(*configuracao, catalogo, menu, dispositivo);
    }

    inline static const QString kZero = QStringLiteral("00000000-0000-0000-0000-000000000000");
    ManualClock relogio;
    Poller poller;
    std::shared_ptr<ConfiguracaoCatalogoService> configuracao = std::make_shared<ConfiguracaoCatalogoService>(
        std::make_shared<ConfiguracaoCatalogoRepositoryLocal>(),
        std::make_shared<CatalogoOnlineSincService>(std::make_shared<ConfiguracaoCatalogoRepositoryLocal>(),
                                                    [] { return static_cast<Polling*>(nullptr); }),
        [this]() -> Polling* {
            threadsQueAcharamOPoller << QThread::currentThread();
            return &poller;
        });
    // The thread of each call that reached the poller.
    QList<QThread*> threadsQueAcharamOPoller;
};

// Each save decides whether this device polls: on for this device or for nobody yet, it runs;
// off, or another device's, it stops; whichever way it ran before.
TEST_F(ConfiguracaoCatalogoServiceTest, ASaveStartsOrStopsThePollerAsTheSettingsSay) {
    const struct {
        const char* nome;
        bool catalogo, menu;
        QString dispositivo;
        bool rodava, roda;
    } casos[] = {
        {"catalogue on, this device", true, false, kEste, false, true},
        {"menu on, nobody polls yet", false, true, kZero, false, true},
        {"both on, this device, already running", true, true, kEste, true, true},
        {"catalogue on, another device", true, false, kOutro, false, false},
        {"catalogue on, handed to another device", true, false, kOutro, true, false},
        {"both off, this device", false, false, kEste, true, false},
        {"both off, nobody polls yet", false, false, kZero, false, false},
    };
    for (const auto& caso : casos) {
        if (caso.rodava)
            poller.start();
        else
            poller.stop();
        configuracao->saveOrUpdate(config(caso.catalogo, caso.menu, caso.dispositivo));
        QCoreApplication::processEvents();
        EXPECT_EQ(poller.running(), caso.roda) << caso.nome;
    }
}

// The intake saves the settings on the poller's worker: the poller is reached and moved on its
// own thread, once that thread's loop turns, never on the worker.
TEST_F(ConfiguracaoCatalogoServiceTest, ASaveOnAWorkerMovesThePollerOnItsOwnThread) {
    std::thread trabalhador([this] { configuracao->saveOrUpdate(config(true, false, kEste)); });
    trabalhador.join();
    EXPECT_FALSE(poller.running()) << "started before the interface thread's loop turned";
    QCoreApplication::processEvents();
    EXPECT_TRUE(poller.running());

    std::thread outro([this] { configuracao->saveOrUpdate(config(false, false, kEste)); });
    outro.join();
    EXPECT_TRUE(poller.running()) << "stopped before the interface thread's loop turned";
    QCoreApplication::processEvents();
    EXPECT_FALSE(poller.running());
    EXPECT_EQ(threadsQueAcharamOPoller, QList<QThread*>(2, poller.thread()));
}

// Without the centralised base this device is the one that polls, whatever device was named.
TEST_F(ConfiguracaoCatalogoServiceTest, WithoutTheBaseTheDevicePollsWhileTheCatalogueIsOn) {
    const IBaseCentralizada* ativa = BaseCentralizadaState::setStore(nullptr);
    configuracao->saveOrUpdate(config(true, false, kOutro));
    QCoreApplication::processEvents();
    EXPECT_TRUE(poller.running());
    configuracao->saveOrUpdate(config(false, false, kOutro));
    QCoreApplication::processEvents();
    EXPECT_FALSE(poller.running());
    BaseCentralizadaState::setStore(ativa);
}

}  // namespace configuracao_catalogo_service_test
