#include "app/modules/integracoes/delivery/services/aviso_sonoro_controller.h"

#include <gtest/gtest.h>
#include <vector>

#include "app/shared/time/testdata/manual_clock.h"

namespace aviso_sonoro_controller_test {

// Players that sound nothing: each remembers how it was started and whether it was stopped,
// and ends its single sound when the test says so.
struct Tocado {
    bool repetir = false;
    bool parado = false;
    std::function<void()> terminou;
};

class ReprodutorDeTeste : public IReprodutorAvisoSonoro {
public:
    explicit ReprodutorDeTeste(std::shared_ptr<Tocado> tocado) : tocado_(std::move(tocado)) {}
    void tocar(bool repetir, std::function<void()> terminou) override {
        tocado_->repetir = repetir;
        tocado_->terminou = std::move(terminou);
    }
    void parar() override { tocado_->parado = true; }
    bool tocando() const override { return !tocado_->parado; }

private:
    std::shared_ptr<Tocado> tocado_;
};

class AvisoSonoroControllerTest : public ::testing::Test {
protected:
    ManualClock relogio;
    QList<std::shared_ptr<Tocado>> tocados;
    AvisoSonoroController aviso{{}, [this] {
                                    tocados << std::make_shared<Tocado>();
                                    return std::make_unique<ReprodutorDeTeste>(tocados.last());
                                }};
};

// A single sound is released 5 seconds after it ended; a continuous request meanwhile only
// records its integrator, and the next sound is a new player.
TEST_F(AvisoSonoroControllerTest, ASingleSoundIsReleasedFiveSecondsAfterItEnded) {
    aviso.play(false, EnumIntegrador::iFood);
    ASSERT_EQ(tocados.size(), 1);
    EXPECT_FALSE(tocados[0]->repetir);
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

// This computer's own ring ends as soon as it is rung, yet it counts as playing until its
// release 5 seconds later: a continuous request meanwhile only records its integrator, and a
// continuous ring goes on until it is stopped.
TEST(AvisoSonoroDoSistemaTest, ARingCountsAsPlayingUntilItsRelease) {
    ManualClock relogio;
    AvisoSonoroController aviso;
    aviso.play(false, EnumIntegrador::iFood);
    relogio.advance(0);
    EXPECT_TRUE(aviso.tocando()) << "rung, not yet released";
    aviso.play(true, EnumIntegrador::catalogoOnline);
    EXPECT_EQ(aviso.integradores(), QList<EnumIntegrador>{EnumIntegrador::catalogoOnline});
    relogio.advance(AvisoSonoroController::kEsperaParadaMs);
    EXPECT_FALSE(aviso.tocando()) << "the single ring is released; no second sound was started";

    aviso.play(true, EnumIntegrador::catalogoOnline);
    relogio.advance(60000);
    EXPECT_TRUE(aviso.tocando());
    aviso.stop(EnumIntegrador::catalogoOnline);
    EXPECT_FALSE(aviso.tocando());
    EXPECT_TRUE(aviso.integradores().isEmpty());
}

}  // namespace aviso_sonoro_controller_test
