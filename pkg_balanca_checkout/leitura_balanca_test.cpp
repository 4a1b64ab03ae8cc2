#include <gtest/gtest.h>

#include "pkg_balanca_checkout/leitura_balanca.h"
#include "testing/flow_testing.h"
#include "testing/stand_ins/balanca/balanca_serial_emulada.h"

namespace leitura_balanca_test {

const std::string kSemPeso =
    "Não foi possível obter o peso da balança.\nVerifique se existe peso sobre a balança e tente novamente.";

struct Caso {
    const char* nome;
    QList<std::optional<QByteArray>> respostas;
    std::optional<double> peso;
    std::string erro;
};

TEST(LeituraBalancaTest, ReadsTheScaleOnASerialPair) {
    using B = BalancaSerialEmulada;
    const QByteArray lixo("\x02\xC3\xA9\xFF\x03");
    const QList<Caso> casos{
        {"stable", {B::toledo("01234")}, 1.234, {}},
        {"kilograms", {B::toledo("1.250")}, 1.25, {}},
        {"unstable then stable", {B::toledo("IIIII"), B::toledo("IIIII"), B::toledo("00500")}, 0.5, {}},
        {"zero then stable", {B::toledo("00000"), B::toledo("02000")}, 2.0, {}},
        {"cut-off frame after a whole one", {QByteArray("\x02" "01000\x03\x02" "01234\x03\x02" "0")}, 1.234, {}},
        {"always zero", {B::toledo("00000")}, std::nullopt, kSemPeso},
        {"silence", {std::nullopt}, std::nullopt, kSemPeso},
        {"negative", {B::toledo("NNNNN")}, std::nullopt,
         "Peso negativo.\nValor retornado pela balança: \"NNNNN\"\nValor retornado pela balança: \"NNNNN\""},
        {"garbage", {lixo}, std::nullopt,
         "Não foi possível interpretar a resposta da balança.\n\nVerifique:\n- Se a velocidade de comunicação (baud "
         "rate) está correto."},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nome);
        BalancaSerialEmulada balanca;
        if (!balanca.pronta()) GTEST_SKIP() << "socat is not available";
        balanca.responder(caso.respostas);
        BalancaConfig config;
        config.porta = balanca.porta();
        config.sleep = 20;
        try {
            const double peso = ScreenTest::await(LeituraBalanca::lerPeso(config, ScreenTest::realPause));
            ASSERT_TRUE(caso.peso) << "read " << peso;
            EXPECT_DOUBLE_EQ(peso, *caso.peso);
        } catch (const AppException& e) {
            EXPECT_EQ(e.message().toStdString(), caso.erro);
        }
        EXPECT_GE(balanca.pedidos(), 1);
    }
}

TEST(LeituraBalancaTest, AMissingPortSaysToCheckTheConnection) {
    BalancaConfig config;
    config.porta = QStringLiteral("/dev/nao-existe-balanca");
    try {
        ScreenTest::await(LeituraBalanca::lerPeso(config, ScreenTest::realPause));
        FAIL() << "read a missing port";
    } catch (const AppException& e) {
        EXPECT_TRUE(e.message().startsWith(QStringLiteral("Não foi possível iniciar a comunicação com a balança.")));
    }
}

}  // namespace leitura_balanca_test
