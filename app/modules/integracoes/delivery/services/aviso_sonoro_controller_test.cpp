#include "app/modules/integracoes/delivery/services/aviso_sonoro_controller.h"

#include <gtest/gtest.h>

#include <QFileInfo>
#include <vector>

#include "app/modules/integracoes/delivery/services/reprodutor_aviso_sonoro.h"
#include "app/shared/time/testdata/manual_clock.h"
#include "testing/reprodutor_aviso_sonoro_fake.h"
#include "testing/screen_testing.h"

namespace aviso_sonoro_controller_test {

class AvisoSonoroControllerTest : public ::testing::Test {
protected:
    ManualClock relogio;
    QList<std::shared_ptr<SomTocado>> tocados;
    AvisoSonoroController aviso{{}, [this] {
                                    tocados << std::make_shared<SomTocado>();
                                    return std::make_unique<ReprodutorDeTeste>(tocados.last());
                                }};
};

// A single sound is released 5 seconds after it ended; a continuous request meanwhile only
// records its integrator, and the next sound is a new player.
TEST_F(AvisoSonoroControllerTest, ASingleSoundIsReleasedFiveSecondsAfterItEnded) {
    aviso.play(false, EnumIntegrador::iFood);
    ASSERT_EQ(tocados.size(), 1);
    EXPECT_FALSE(tocados[0]->repetir);
    EXPECT_EQ(tocados[0]->arquivo, AvisoSonoroController::som());
    EXPECT_TRUE(QFileInfo(tocados[0]->arquivo).isFile()) << "the sound ships with the application";
    EXPECT_TRUE(aviso.integradores().isEmpty()) << "a single sound keeps no integrator";

    aviso.play(true, EnumIntegrador::catalogoOnline);
    EXPECT_EQ(tocados.size(), 1) << "no second sound while one plays";
    EXPECT_EQ(aviso.integradores(), QList<EnumIntegrador>{EnumIntegrador::catalogoOnline});

    tocados[0]->terminou();
    relogio.advance(AvisoSonoroController::kEsperaParadaMs - 1);
    EXPECT_FALSE(tocados[0]->parado);
    relogio.advance(1);
    EXPECT_TRUE(tocados[0]->parado);
    EXPECT_FALSE(aviso.tocando());

    aviso.play(true, EnumIntegrador::iFood);
    ASSERT_EQ(tocados.size(), 2) << "a player is never reused";
    EXPECT_TRUE(tocados[1]->repetir);
    EXPECT_EQ(tocados[1]->arquivo, AvisoSonoroController::som());
}

// A caller can go on once the stop took effect: a single sound's after its release pause, a
// continuous alert's at once, and at once too for a switched-off integration that kept nothing
// sounding (waiting could change nothing).
TEST_F(AvisoSonoroControllerTest, AStopTellsWhenItTookEffect) {
    aviso.play(false, EnumIntegrador::iFood);
    const AsyncResult<bool> semNada = aviso.stop(EnumIntegrador::catalogoOnline, true);
    EXPECT_TRUE(semNada.isGiven());
    EXPECT_FALSE(tocados[0]->parado) << "the other integrator's sound goes on";

    aviso.play(true, EnumIntegrador::catalogoOnline);
    const AsyncResult<bool> doCatalogo = aviso.stop(EnumIntegrador::catalogoOnline, true);
    relogio.advance(AvisoSonoroController::kEsperaParadaMs - 1);
    EXPECT_FALSE(doCatalogo.isGiven()) << "a single sound first plays out its pause";
    relogio.advance(1);
    EXPECT_TRUE(doCatalogo.isGiven());
    EXPECT_TRUE(tocados[0]->parado);

    aviso.play(true, EnumIntegrador::iFood);
    EXPECT_TRUE(aviso.stop(EnumIntegrador::iFood, true).isGiven()) << "a continuous alert stops at once";
    EXPECT_TRUE(tocados[1]->parado);
}

// Switching off one integration keeps another's continuous alert sounding; a plain stop, or
// the last integrator's switch-off, ends it at once.
TEST_F(AvisoSonoroControllerTest, AContinuousAlertStopsForItsLastIntegratorOrAPlainStop) {
    const QList<EnumIntegrador> ambos{EnumIntegrador::iFood, EnumIntegrador::catalogoOnline};
    struct Caso {
        const char* nome;
        std::function<void(AvisoSonoroController&)> parar;
        bool parado;
        QList<EnumIntegrador> restantes;
    };
    const std::vector<Caso> casos{
        {"one of two switched off",
         [](AvisoSonoroController& a) { a.stop(EnumIntegrador::catalogoOnline, true); }, false, {EnumIntegrador::iFood}},
        {"one of two attended to",
         [](AvisoSonoroController& a) { a.stop(EnumIntegrador::catalogoOnline); }, true, {EnumIntegrador::iFood}},
        {"both switched off",
         [](AvisoSonoroController& a) {
             a.stop(EnumIntegrador::catalogoOnline, true);
             a.stop(EnumIntegrador::iFood, true);
         },
         true, {}},
        {"no integrator", [](AvisoSonoroController& a) { a.stop(); }, true, ambos},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nome);
        tocados.clear();
        aviso.stop();
        for (const EnumIntegrador i : ambos) aviso.stop(i);
        for (const EnumIntegrador i : ambos) aviso.play(true, i);
        ASSERT_EQ(tocados.size(), 1);
        caso.parar(aviso);
        EXPECT_EQ(tocados[0]->parado, caso.parado) << "a continuous alert stops without waiting";
        EXPECT_EQ(aviso.tocando(), !caso.parado);
        // As vectors: Qt compares lists of enums with memcmp even when empty, handing it the null
        // buffer of an empty list that was never filled.
        const QList<EnumIntegrador>& restantes = aviso.integradores();
        EXPECT_EQ(std::vector(restantes.begin(), restantes.end()),
                  std::vector(caso.restantes.begin(), caso.restantes.end()));
    }
}

// The real player reads the shipped sound whole. Its single sound ends by itself (at once where
// the computer has no audio output, as in a test run), and it counts as playing until stopped;
// a file it cannot read ends the sound too, so the alert is released as usual.
TEST(ReprodutorAvisoSonoroTest, TheShippedSoundLoadsAndASingleSoundEndsByItself) {
    struct Caso {
        const char* nome;
        QString arquivo;
        QSoundEffect::Status status;
    };
    for (const Caso& caso : {Caso{"shipped", AvisoSonoroController::som(), QSoundEffect::Ready},
                             Caso{"missing", AvisoSonoroController::som() + ".ausente", QSoundEffect::Error}}) {
        SCOPED_TRACE(caso.nome);
        ReprodutorAvisoSonoro reprodutor;
        bool terminou = false;
        reprodutor.tocar(caso.arquivo, false, [&terminou] { terminou = true; });
        ASSERT_TRUE(ScreenTest::waitFor([&] {
            return reprodutor.status() == QSoundEffect::Ready || reprodutor.status() == QSoundEffect::Error;
        }));
        EXPECT_EQ(reprodutor.status(), caso.status);
        ASSERT_TRUE(ScreenTest::waitFor([&terminou] { return terminou; }));
        EXPECT_TRUE(reprodutor.tocando()) << "until it is stopped";
        reprodutor.parar();
        EXPECT_FALSE(reprodutor.tocando());
    }
}

}  // namespace aviso_sonoro_controller_test
