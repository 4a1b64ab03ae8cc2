/*
 * Runs the PrinterElgin singleton against a scripted channel that records each call and answers
 * from a table. The printer object outlives each test, so the fixture puts in a fresh channel
 * before a test and the platform's after it; both swaps also clear the started flag. The tests
 * then check the order of calls, the retry after a failed start, the errors raised for negative
 * codes and the platform channel's refusal.
 */
#include "pkg_printer_plugin/elgin_mini_pdv_printer/printer_elgin.h"

#include <gtest/gtest.h>

#include <QList>
#include <optional>

#include "pkg_printer_plugin/exceptions/printer_exception.h"

namespace printer_elgin_test {

// The terminal's library as a script: each method answers its listed code (nothing when the
// list says so), and the calls are kept.
class CanalRoteirizado : public IElginChannel {
public:
    // Keyed by method name; a stored empty optional means no answer, while a method without an
    // entry answers 0.
    QHash<QString, std::optional<int>> respostas;
    QList<std::pair<QString, QVariantMap>> chamadas;

    std::optional<int> invokeMethod(const QString& method, const QVariantMap& arguments) override {
        chamadas.append({method, arguments});
        return respostas.value(method, 0);
    }
};

class PrinterElginTest : public ::testing::Test {
protected:
    // Swapping the channel clears connected_, so a start made by an earlier test cannot hide this
    // test's startInternalPrinter call.
    void SetUp() override { PrinterElgin::instance().setChannel(canal); }
    void TearDown() override { PrinterElgin::instance().setChannel(nullptr); }
    std::shared_ptr<CanalRoteirizado> canal = std::make_shared<CanalRoteirizado>();
};

TEST_F(PrinterElginTest, StartsThePrinterOnceAndResetsBeforeEachRawPrint) {
    PrinterElgin::instance().print({{}, "abc", false});
    PrinterElgin::instance().print({{}, "de", false});
    QStringList metodos;
    for (const auto& chamada : canal->chamadas) metodos.append(chamada.first);
    // The second print finds connected_ set and goes straight to reset, so two prints make five
    // calls.
    EXPECT_EQ(metodos, QStringList({"startInternalPrinter", "reset", "printRaw", "reset", "printRaw"}));
    const QVariantMap printerArgs = canal->chamadas[0].second.value("printerArgs").toMap();
    EXPECT_EQ(printerArgs.value("type").toInt(), 6);
    EXPECT_EQ(printerArgs.value("model").toString(), "M8");
    // Index 2 is the first printRaw, after the start and the reset; its count is 3 for "abc".
    const QVariantMap rawArgs = canal->chamadas[2].second.value("rawArgs").toMap();
    EXPECT_EQ(rawArgs.value("data").toByteArray(), "abc");
    EXPECT_EQ(rawArgs.value("bytes").toInt(), 3);
}

TEST_F(PrinterElginTest, APrinterThatDidNotStartIsTriedAgainAtTheNextPrint) {
    // Only an answer of 0 is a start; no answer at all counts as 9999.
    for (const std::optional<int> resposta : {std::optional<int>(1), std::optional<int>()}) {
        canal->respostas["startInternalPrinter"] = resposta;
        try {
            PrinterElgin::instance().print({{}, "x", false});
            ADD_FAILURE() << "printed after an answer of " << resposta.value_or(9999);
        } catch (const PrinterNoConnectionException& error) {
            EXPECT_EQ(error.message(), "Conexão da impressora está indisponível.");
        }
        // The failed start left connected_ false, so the next pass calls startInternalPrinter
        // again.
        EXPECT_FALSE(PrinterElgin::instance().connected());
    }
    canal->respostas["startInternalPrinter"] = 0;
    PrinterElgin::instance().print({{}, "x", false});
    EXPECT_TRUE(PrinterElgin::instance().connected());
}

TEST_F(PrinterElginTest, NegativeCodesCarryTheLibrarysNamesAndMessages) {
    struct Case {
        int code;
        QString type;
        QString message;
    };
    const Case cases[] = {
        {-5, "DISPOSITIVO_NAO_ENCONTRADO", " Impressora não é uma impressora ELGIN."},
        {-121, "PINO_INVALIDO", "Idicação de pino inválida."},
        {-401, "ERRO_FUNCAO_NAO_SUPORTADA", "Dispositivo não suporta a função chamada."},
        {-1, "ERRO_DESCONHECIDO", "Erro desconhecido ou não capturado (-1)"},
        {-999, "ERRO_DESCONHECIDO", "Erro desconhecido ou não capturado (-999)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        // elginCashier does not rewrap errors as print does, so the ElginException arrives here
        // with its code and type.
        canal->respostas["elginCashier"] = c.code;
        try {
            PrinterElgin::instance().elginCashier();
            ADD_FAILURE() << "the drawer opened";
        } catch (const ElginException& error) {
            EXPECT_EQ(error.code(), c.code);
            EXPECT_EQ(error.error().type, c.type);
            EXPECT_EQ(error.error().message, c.message);
        }
    }
}

TEST(PrinterElginPlatformTest, ThisPlatformHasNoTerminalLibrary) {
    PrinterElgin::instance().setChannel(nullptr);
    try {
        // The start is answered -401, chamar throws ElginException, and print hands its message on
        // as a PrinterException.
        PrinterElgin::instance().print({{}, "x", false});
        ADD_FAILURE() << "printed";
    } catch (const PrinterException& error) {
        EXPECT_EQ(error.message(), "Dispositivo não suporta a função chamada.");
    }
}

}  // namespace printer_elgin_test
