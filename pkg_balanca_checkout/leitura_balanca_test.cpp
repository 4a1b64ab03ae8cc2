/*
 * Runs whole readings through `lerPeso` against emulated scales and checks the weight or error
 * text, the requests the scales received, the waits asked for and that ports end up closed. A test
 * scripts a scale with `responder`, gives its port to the configuration and its address to a
 * `Relogio`, then calls `ler`, which turns the outcome into a value to compare. `Relogio` is the
 * clock handed to the reading: it shortens the long waits and holds each look back until the
 * scales have caught up. The script and the list of scales must therefore be set before the
 * reading starts. Tests that find the emulator unavailable are skipped.
 */
#include <gtest/gtest.h>

#include <QDeadlineTimer>

#include "pkg_balanca_checkout/leitura_balanca.h"
#include "testing/flow_testing.h"
#include "testing/stand_ins/balanca/balanca_serial_emulada.h"

namespace leitura_balanca_test {

using B = BalancaSerialEmulada;

const QString kSemPeso = QStringLiteral(
    "Não foi possível obter o peso da balança.\nVerifique se existe peso sobre a balança e tente novamente.");
// Error texts are compared whole, so a changed word or line break in the exception's message fails
// the tests that expect it.
const QString kIlegivel = QStringLiteral(
    "Não foi possível interpretar a resposta da balança.\n\nVerifique:\n- Se a velocidade de comunicação (baud rate) "
    "está correto.");
const QString kErroPorta = QStringLiteral(
    "Não foi possível iniciar a comunicação com a balança.\n\nVerifique:\n- Se a balança está conectada.\n- Se a "
    "porta de comunicação está correta.");

// The suffix that quotes the scale's answer: `valor("IIIII")` gives a line break and then `Valor
// retornado pela balança: "IIIII"`. Some messages are expected to carry it twice.
QString valor(const QString& texto) { return QStringLiteral("\nValor retornado pela balança: \"") + texto + '"'; }

// The reading's clock: every wait it asks for is kept, and the long ones pass in 20 ms of real
// time, so a test checks the timing rules without spending them. The scale's own answers stay
// real: `sleep` waits are kept at their length. A look also waits until every request sent has
// reached the scales and what they have scripted on time by now has reached the port, so a
// loaded machine slows the test down instead of making an answer late.
struct Relogio {
    // Has to stay equal to `kEsperaConfiguracao` in `port_helper.cpp`. If the two differed,
    // `enviados` would stay at 0 and the looks would no longer wait for the request to reach the
    // scale.
    static constexpr int kAssentarLinha = 400;  // the port is asked right after it
    // The lengths asked for, in order, not the time really spent: a pause of 300 is kept as 300
    // although only 20 ms pass.
    QList<int> esperas;
    // Borrowed pointers: the scales must outlive every reading made on this clock. A scale used
    // later on the same clock has to be added before its reading.
    QList<const B*> balancas;
    // Requests announced so far, one for each settling wait. It runs on over several readings, as
    // it is compared with the sum of `pedidos()` over all the scales listed.
    int enviados = 0;

    // True when a look may go ahead. With 2 requests sent and 1 received it is false, unless some
    // scale still has an answer set for later: then the look goes on without the count, so that a
    // late answer is met as late instead of being waited for.
    bool emDia() const {
        int recebidos = 0;
        bool ocupada = false;
        for (const B* balanca : balancas) {
            if (!balanca->emDia()) return false;
            recebidos += balanca->pedidos();
            ocupada = ocupada || balanca->respondeMaisTarde();
        }
        return recebidos >= enviados || ocupada;
    }
    // The returned function holds `this`, so the `Relogio` must stay alive and in place until the
    // reading ends.
    LeituraBalanca::Esperar esperar() {
        return [this](int ms) -> QCoro::Task<> {
            esperas << ms;
            co_await ScreenTest::realPause(std::min(ms, 20));
            // The request is counted here although it is written only after this wait returns.
            // Checking `emDia` now would wait for a request that cannot have arrived yet, and
            // would last until the deadline.
            if (ms == kAssentarLinha) {
                ++enviados;
                co_return;
            }
            // The limit of 10 s lets a scale that never catches up end in a failed expectation
            // instead of a test that hangs.
            const QDeadlineTimer prazo(10000);
            while (!emDia() && !prazo.hasExpired()) co_await ScreenTest::realPause(1);
        };
    }
};

// The outcome of one reading: either `peso` is set and `erro` is empty, or `peso` is empty and
// `erro` holds the message.
struct Leitura {
    std::optional<double> peso;
    QString erro;
};

// Waits for the reading to finish. Only `AppException` and its subclasses become an `erro`; any
// other exception goes on to the test and fails it.
Leitura ler(const BalancaConfig& config, Relogio& relogio, SerialPlugin& serial) {
    try {
        return {ScreenTest::await(LeituraBalanca::lerPeso(config, relogio.esperar(), serial)), {}};
    } catch (const AppException& e) {
        return {std::nullopt, e.text()};
    }
}

BalancaConfig configPara(EnumModeloBalanca modelo, const QString& porta) {
    BalancaConfig config;
    config.modeloBalanca = modelo;
    config.porta = porta;
    config.baudRate = 9600;
    // Equal to the clock's 20 ms cap, so these waits pass at full length. Looks fall at about 20,
    // 40, 60, 80 and 100 ms, which makes an answer delayed by 50 ms visible at the third.
    config.sleep = 20;
    return config;
}

TEST(LeituraBalancaTest, EachModelsAnswersAreReadAsTheScaleMeansThem) {
    struct Caso {
        const char* nome;
        EnumModeloBalanca modelo;
        QList<B::Resposta> respostas;
        // Empty for the rows that must fail; `erro` then holds the expected message.
        std::optional<double> peso;
        QString erro;
        // Tells which failures are tried again: 1 when the first reading settles the matter, 2
        // when a zero or unstable weight comes first, 4 when every attempt is used up.
        int pedidos;
    };
    using M = EnumModeloBalanca;
    // Negative and over capacity are final answers in the Toledo layout, so their rows expect a
    // single request, while the unstable status is asked for again.
    const QString negativo = QStringLiteral("Peso negativo.") + valor("NNNNN") + valor("NNNNN");
    const QString acima = QStringLiteral("Peso acima") + valor("SSSSS") + valor("SSSSS");
    // The literal is split after `\x02` because a hex escape takes every hex digit that follows;
    // unsplit, `A`, `B` and `C` would become part of the escape.
    const QString upxAbc = QStringLiteral("\x02" "ABC\x03");
    // In "toledo last whole frame" the bytes hold 01000 and 01234 in ended frames and then an open
    // one with "0". An ETX is present, so the first look takes the answer, and the last ended
    // frame gives 1234 g, or 1.234 kg. In "the second half a look later" the first look finds STX
    // without an end, so the bytes are kept and a further look completes them. "IIIII" is a status
    // only in a frame ended by ETX; ended by CR it is a bad number and fails at once.
    const QList<Caso> casos{
        {"toledo grams", M::toledo, {B::toledo("01234")}, 1.234, {}, 1},
        {"toledo kilograms", M::toledo, {B::toledo("1.234")}, 1.234, {}, 1},
        {"toledo unstable four times", M::toledo, {B::toledo("IIIII")}, {}, kSemPeso, 4},
        {"toledo unstable, then stable", M::toledo, {B::toledo("IIIII"), B::toledo("00500")}, 0.5, {}, 2},
        {"toledo negative", M::toledo, {B::toledo("NNNNN")}, {}, negativo, 1},
        {"toledo over capacity", M::toledo, {B::toledo("SSSSS")}, {}, acima, 1},
        {"toledo empty platter, then a weight", M::toledo, {B::toledo("00000"), B::toledo("01234")}, 1.234, {}, 2},
        {"toledo last whole frame", M::toledo, {QByteArray("\x02" "01000\x03\x02" "01234\x03\x02" "0")}, 1.234, {}, 1},
        {"toledo status letter in a CR frame", M::toledo, {B::upx("IIIII")}, {},
         QStringLiteral("O peso \"IIIII\" não é um número válido.") + valor("IIIII"), 1},
        {"elgin as toledo", M::elgin, {B::toledo("01234")}, 1.234, {}, 1},
        {"filizola as toledo", M::filizola, {B::toledo("NNNNN")}, {}, negativo, 1},
        {"upx short", M::upx, {B::upx(" 01234")}, 1.234, {}, 1},
        {"upx short negative", M::upx, {B::upx("-01234")}, -1.234, {}, 1},
        {"upx long", M::upx, {B::upx(" 01234 000123 001234", B::FormaUpx::longa)}, 1.234, {}, 1},
        {"upx long with tare", M::upx, {B::upx(" 00750 000123 001234 0001", B::FormaUpx::longa)}, 0.75, {}, 1},
        {"upx unknown", M::upx, {B::toledo("ABC")}, {},
         QStringLiteral("Formato de leitura UPX não reconhecido.") + valor(upxAbc) + valor(upxAbc), 1},
        {"urano comma kilograms", M::urano, {B::urano("PESO L: 1,234 kg")}, 1.234, {}, 1},
        {"urano point grams", M::urano, {B::urano("PESO L: 0.500 kg")}, 0.5, {}, 1},
        {"urano grams", M::urano, {B::urano("PESO: 500 g")}, 0.5, {}, 1},
        {"urano status line", M::urano, {B::urano("ST,GS, 0.500kg")}, 0.5, {}, 1},
        {"urano zero, then a weight", M::urano, {B::urano("US,GS, 0.000kg"), B::urano("ST,GS, 0.500kg")}, 0.5, {}, 2},
        {"urano no weight", M::urano, {B::urano("ERRO")}, {}, kSemPeso, 4},
        {"a byte above 127", M::toledo, {QByteArray("\x02" "0\xC3\xA9" "34\x03")}, {}, kIlegivel, 1},
        {"a byte above 127 to urano", M::urano, {QByteArray("PESO L: 1,234 kg\xFF")}, {}, kIlegivel, 1},
        {"an answer that starts late", M::toledo, {B::atrasada(B::toledo("01234"), 50)}, 1.234, {}, 1},
        {"an answer in two writes", M::toledo, {B::partida(B::toledo("01234"), 3, 5)}, 1.234, {}, 1},
        {"the second half a look later", M::toledo, {B::partida(B::toledo("01234"), 3, 30)}, 1.234, {}, 1},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nome);
        // A new scale for each row, so that the script and the request count start afresh.
        B balanca;
        // The skip returns from the whole test, so the remaining rows do not run either.
        if (!balanca.pronta()) GTEST_SKIP() << "socat is not available";
        balanca.responder(caso.respostas);
        // The list of ports is empty on purpose: a port given by name is opened without consulting
        // it.
        SerialPluginImpl serial([] { return QStringList(); });
        Relogio relogio{.balancas = {&balanca}};
        const Leitura leitura = ler(configPara(caso.modelo, balanca.porta()), relogio, serial);
        EXPECT_EQ(leitura.erro, caso.erro);
        if (caso.peso) {
            // Has to stop the test here, since the next line reads the optional's value.
            ASSERT_TRUE(leitura.peso);
            EXPECT_DOUBLE_EQ(*leitura.peso, *caso.peso);
        }
        EXPECT_EQ(balanca.pedidos(), caso.pedidos);
        // Checked for failing rows too: the port must be closed whether the answer decoded or not.
        EXPECT_FALSE(balanca.abertaPelaAplicacao());
    }
}

// Only a frame that has opened and not yet ended is looked for again: a whole answer, and an
// Urano answer, which carries no end of its own, are taken at the look that brings them.
TEST(LeituraBalancaTest, AWholeAnswerIsTakenAtTheLookThatBringsIt) {
    struct Caso {
        const char* nome;
        EnumModeloBalanca modelo;
        QByteArray resposta;
        double peso;
    };
    using M = EnumModeloBalanca;
    // The bare rows carry no line end. Without an STX `quadroAberto` is false, so the first look
    // that brings bytes ends the loop.
    const QList<Caso> casos{
        {"toledo", M::toledo, B::toledo("01234"), 1.234},
        {"upx", M::upx, B::upx(" 01234"), 1.234},
        {"urano with its line end", M::urano, B::urano("PESO L: 1,234 kg"), 1.234},
        {"urano bare", M::urano, QByteArray("PESO L: 1,234 kg"), 1.234},
        {"urano status line bare", M::urano, QByteArray("ST,GS, 0.500kg"), 0.5},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nome);
        B balanca;
        if (!balanca.pronta()) GTEST_SKIP() << "socat is not available";
        balanca.responder({caso.resposta});
        SerialPluginImpl serial([] { return QStringList(); });
        Relogio relogio{.balancas = {&balanca}};
        const Leitura leitura = ler(configPara(caso.modelo, balanca.porta()), relogio, serial);
        ASSERT_TRUE(leitura.peso) << leitura.erro.toStdString();
        EXPECT_DOUBLE_EQ(*leitura.peso, caso.peso);
        // One settling wait and one look. A second 20 would mean that the answer was looked for
        // again, a 300 that the reading was repeated.
        EXPECT_EQ(relogio.esperas, (QList<int>{400, 20}));
    }
}

TEST(LeituraBalancaTest, ASilentScaleIsAskedFourTimesOnTheTimingOfTheSettings) {
    B balanca;
    if (!balanca.pronta()) GTEST_SKIP() << "socat is not available";
    balanca.responder({B::silencio()});
    SerialPluginImpl serial([] { return QStringList(); });
    Relogio relogio{.balancas = {&balanca}};
    const Leitura leitura = ler(configPara(EnumModeloBalanca::toledo, balanca.porta()), relogio, serial);
    EXPECT_EQ(leitura.erro, kSemPeso);
    EXPECT_EQ(balanca.pedidos(), 4);
    // Per reading: the line settles 400 ms, five looks `sleep` apart, then a 300 ms pause.
    QList<int> esperado;
    for (int i = 0; i < 4; ++i) esperado << QList<int>{400, 20, 20, 20, 20, 20, 300};
    // The pause also follows the fourth reading, just before the failure, so the list holds 4 × 7
    // = 28 waits.
    EXPECT_EQ(relogio.esperas, esperado);
    EXPECT_FALSE(balanca.abertaPelaAplicacao());

    // An answer that starts only after the five looks counts as none.
    B lenta;
    // On this clock the four readings pause for about 4 × 140 = 560 ms of real time, which leaves
    // 2000 ms well out of their reach.
    lenta.responder({B::atrasada(B::toledo("01234"), 2000)});
    // The first scale stays in the list because its 4 requests are already in `enviados`; without
    // them the count could not be reached.
    relogio.balancas << &lenta;
    EXPECT_EQ(ler(configPara(EnumModeloBalanca::toledo, lenta.porta()), relogio, serial).erro, kSemPeso);
}

TEST(LeituraBalancaTest, TheLineIsSetAsTheSettingsSayOrRefusedBeforeTheScaleIsAsked) {
    struct Caso {
        int baudRate;
        EnumParity parity;
        EnumStopBits stopBits;
        B::Linha linha;
    };
    // Each `Linha` gives speed, stop bits, odd parity and fixed parity. Mark is expected as fixed
    // and odd, space as fixed without odd.
    for (const Caso& caso : {Caso{9600, EnumParity::odd, EnumStopBits::two, {9600, 2, true, false}},
                             Caso{2400, EnumParity::mark, EnumStopBits::one, {2400, 1, true, true}},
                             Caso{115200, EnumParity::space, EnumStopBits::one, {115200, 1, false, true}},
                             Caso{4800, EnumParity::none, EnumStopBits::one, {4800, 1, false, false}}}) {
        SCOPED_TRACE(caso.baudRate);
        B balanca;
        if (!balanca.pronta()) GTEST_SKIP() << "socat is not available";
        balanca.responder({B::toledo("01234")});
        BalancaConfig config = configPara(EnumModeloBalanca::toledo, balanca.porta());
        config.baudRate = caso.baudRate;
        config.parity = caso.parity;
        config.stopBits = caso.stopBits;
        SerialPluginImpl serial([] { return QStringList(); });
        Relogio relogio{.balancas = {&balanca}};
        // An empty weight compares unequal to 1.234, so a failed reading is caught here as well.
        EXPECT_EQ(ler(config, relogio, serial).peso, 1.234);
        const std::optional<B::Linha> linha = balanca.linha();
        ASSERT_TRUE(linha);
        EXPECT_EQ(linha->baudRate, caso.linha.baudRate);
        EXPECT_EQ(linha->stopBits, caso.linha.stopBits);
        EXPECT_EQ(linha->paridadeImpar, caso.linha.paridadeImpar);
        EXPECT_EQ(linha->paridadeFixa, caso.linha.paridadeFixa);
    }

    B balanca;
    balanca.responder({B::toledo("01234")});
    SerialPluginImpl serial([] { return QStringList(); });
    Relogio relogio{.balancas = {&balanca}};
    for (const auto& [stopBits, nome] : {std::pair{EnumStopBits::none, "None"}, std::pair{EnumStopBits::onePointFive, "OnePointFive"}}) {
        BalancaConfig config = configPara(EnumModeloBalanca::toledo, balanca.porta());
        config.stopBits = stopBits;
        EXPECT_EQ(ler(config, relogio, serial).erro,
                  QStringLiteral("Os bits de parada (stop bits) \"%1\" não são suportados pela porta serial. Escolha "
                                 "\"One\" ou \"Two\".")
                      .arg(QLatin1String(nome)));
    }
    // Both refusals share one scale and one clock, so zero requests and no waits hold for the two
    // together: the settings are checked before the port is opened.
    EXPECT_EQ(balanca.pedidos(), 0);
    EXPECT_TRUE(relogio.esperas.isEmpty());
}

TEST(LeituraBalancaTest, TheAutomaticPortIsTheFirstThatAnswersAndEveryProbedPortIsClosed) {
    B muda;
    B balanca;
    if (!balanca.pronta() || !muda.pronta()) GTEST_SKIP() << "socat is not available";
    muda.responder({B::silencio()});
    balanca.responder({B::toledo("01500")});
    // The order exercises each outcome of the probe: a port that does not open is passed over, a
    // silent one uses up its five looks, and the third answers.
    QStringList portas{QStringLiteral("/dev/nao-existe-balanca"), muda.porta(), balanca.porta()};
    // Captured by reference, so assigning `portas` further down changes what this same plugin
    // lists.
    SerialPluginImpl serial([&portas] { return portas; });
    Relogio relogio{.balancas = {&muda, &balanca}};

    const Leitura leitura = ler(configPara(EnumModeloBalanca::toledo, kPortaAutomatica), relogio, serial);
    ASSERT_TRUE(leitura.peso) << leitura.erro.toStdString();
    EXPECT_DOUBLE_EQ(*leitura.peso, 1.5);
    // Only the probe asked the silent scale; the reading itself went to the chosen port.
    EXPECT_EQ(muda.pedidos(), 1);
    // The probe's answer is never read: the chosen port is opened again and asked again.
    EXPECT_EQ(balanca.pedidos(), 2);
    EXPECT_FALSE(muda.abertaPelaAplicacao());
    EXPECT_FALSE(balanca.abertaPelaAplicacao());

    // A scale slower than one `sleep` (here at its third look) is found as a named port reads
    // it: the probe looks as many times as a reading does.
    B lenta;
    // Two late answers, one for the probe and one for the reading that follows it.
    lenta.responder({B::atrasada(B::toledo("01500"), 50), B::atrasada(B::toledo("01500"), 50)});
    portas = {muda.porta(), lenta.porta()};
    relogio.balancas << &lenta;
    const Leitura tardia = ler(configPara(EnumModeloBalanca::toledo, kPortaAutomatica), relogio, serial);
    ASSERT_TRUE(tardia.peso) << tardia.erro.toStdString();
    EXPECT_DOUBLE_EQ(*tardia.peso, 1.5);
    EXPECT_EQ(lenta.pedidos(), 2);
    EXPECT_FALSE(lenta.abertaPelaAplicacao());
    EXPECT_FALSE(muda.abertaPelaAplicacao());

    // Only "Automática" itself probes; no answering port, or no port at all, is a port failure.
    EXPECT_EQ(ler(configPara(EnumModeloBalanca::toledo, QStringLiteral("automática")), relogio, serial).erro, kErroPorta);
    portas = {muda.porta()};
    EXPECT_EQ(ler(configPara(EnumModeloBalanca::toledo, kPortaAutomatica), relogio, serial).erro, kErroPorta);
    portas.clear();
    // Earlier probes have filled the list. Cleared, it can show that with no port to try the
    // failure comes without a single wait.
    relogio.esperas.clear();
    EXPECT_EQ(ler(configPara(EnumModeloBalanca::toledo, kPortaAutomatica), relogio, serial).erro, kErroPorta);
    EXPECT_TRUE(relogio.esperas.isEmpty());
    EXPECT_FALSE(muda.abertaPelaAplicacao());
}

TEST(LeituraBalancaTest, AMissingPortSaysToCheckTheConnection) {
    SerialPluginImpl serial([] { return QStringList(); });
    // No scales are listed, as the port fails to open before the clock is first used.
    Relogio relogio;
    EXPECT_EQ(ler(configPara(EnumModeloBalanca::toledo, QStringLiteral("/dev/nao-existe-balanca")), relogio, serial).erro,
              kErroPorta);
}

}  // namespace leitura_balanca_test
