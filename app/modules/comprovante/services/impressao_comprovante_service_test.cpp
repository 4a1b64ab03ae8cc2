#include "app/modules/comprovante/services/impressao_comprovante_service.h"

#include <QtConcurrent/QtConcurrent>
#include <gtest/gtest.h>

#include <cstdlib>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "app/modules/administrativo/impressora_config/exceptions/gaveta_dinheiro_exception.h"
#include "app/modules/comprovante/testdata/comprovante_fixture.h"
#include "app/shared/time/testdata/manual_clock.h"
#include "pkg_comprovante_impresso/comprovante.h"
#include "pkg_printer_plugin/elgin_mini_pdv_printer/printer_elgin.h"
#include "pkg_printer_plugin/exceptions/printer_exception.h"
#include "pkg_utils/exceptions/timeout_exception.h"
#include "pkg_utils/utils/worker_pool.h"
#include "testing/network_printer_capture.h"
#include "testing/pty_pair.h"
#include "testing/screen_testing.h"
#include "testing/temp_folder.h"

namespace impressao_comprovante_service_test {

using comprovante_fixture::impressoraDeRede;

// A print started on a worker, as the application starts it; its failure is kept.
struct ImpressaoEmSegundoPlano {
    QFuture<void> futuro;
    bool terminou() const { return futuro.isFinished(); }
    // The outcome of the wait is not reported here; `falha`, called next, blocks until the print
    // has ended in any case.
    void esperar() { ScreenTest::waitFor([this] { return terminou(); }, 20000); }
    // The failure's text, empty on success.
    QString falha() {
        // QtConcurrent carries an exception that is not a QException to the waiting thread inside
        // a QUnhandledException, so the original has to be rethrown from its exception_ptr before
        // it can be caught by type. Anything other than an AppException leaves this method and
        // fails the test.
        try {
            futuro.waitForFinished();
        } catch (const QUnhandledException& e) {
            try {
                std::rethrow_exception(e.exception());
            } catch (const AppException& error) {
                return error.message();
            }
        }
        return {};
    }
};

// The lambda holds its own share of the document and a copy of the settings. The service keeps
// only a reference to the document, so that share is what keeps it alive until `imprimir` returns,
// even if the test has left its scope.
ImpressaoEmSegundoPlano imprimirEmSegundoPlano(std::shared_ptr<IComprovante> comprovante, ImpressoraConfigDto config) {
    return {QtConcurrent::run(workerPool(), [comprovante, config] { ImpressaoComprovanteService(*comprovante, config).imprimir(); })};
}

TEST(ImpressaoComprovanteServiceTest, ADisabledPrinterPrintsNothingAndOpensNoDrawer) {
    NetworkPrinterCapture impressora;
    ImpressoraConfigDto config = impressoraDeRede(impressora.endereco());
    config.impressoraHabilitada = false;
    // With the drawer enabled and a valid command below, the disabled printer is the one reason
    // left for the refusal.
    config.gavetaDinheiroHabilitado = true;
    Comprovante comprovante(48, ImpressoraConfig(0));
    comprovante.text(QStringLiteral("x"));
    for (const auto& acao : std::vector<std::function<void()>>{
             [&] { ImpressaoComprovanteService(comprovante, config).imprimir(); },
             [&] { ImpressaoComprovanteService::abrirGaveta(config, QStringLiteral("27,112,0")); }}) {
        try {
            acao();
            ADD_FAILURE() << "went through";
        } catch (const PrinterDisabledException& error) {
            EXPECT_EQ(error.message(), QStringLiteral("Impressora não habilitada."));
        }
    }
    // A job would need a moment to arrive, so its absence is judged only after a short wait.
    EXPECT_FALSE(impressora.esperarJobs(1, 200));
}

TEST(ImpressaoComprovanteServiceTest, TheDrawerOpensWithItsCommandOrTheModelsOwn) {
    struct Case {
        QString comando;
        EnumGavetaDinheiroImpressora modelo;
        bool habilitada;
        QByteArray enviado;  // empty: nothing reaches the printer
        QString falha;
    };
    // The typed numbers are decimal and may have blanks around them: 27, 112, 0, 25, 250 become 1b
    // 70 00 19 fa. The explicit length 5 is needed because a QByteArray built from a plain C
    // string would stop at the zero byte and hold two bytes. A malformed command is an error even
    // for a model with a command of its own, and a disabled drawer ends without error and without
    // a job.
    const Case cases[] = {
        {" 27, 112 ,0,25 , 250 ", EnumGavetaDinheiroImpressora::personalizado, true, QByteArray("\x1b\x70\x00\x19\xfa", 5), {}},
        {QString(), EnumGavetaDinheiroImpressora::bematech, true, QByteArray("\x1b\x76\x8c"), {}},
        {"27;112;0", EnumGavetaDinheiroImpressora::epson, true, {},
         "Comando de abertura da gaveta inválido. Utilize apenas números separados por vírgula. Ex.: 27,112,0,25,250"},
        {"  ", EnumGavetaDinheiroImpressora::personalizado, true, {}, "Comando de abertura da gaveta não informado."},
        {"27,112", EnumGavetaDinheiroImpressora::epson, false, {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.comando.toStdString());
        NetworkPrinterCapture impressora;
        ImpressoraConfigDto config = impressoraDeRede(impressora.endereco());
        config.gavetaDinheiroHabilitado = c.habilitada;
        config.gavetaModeloImpressora = c.modelo;
        QString falha;
        try {
            ImpressaoComprovanteService::abrirGaveta(config, c.comando);
        } catch (const GavetaDinheiroException& error) {
            falha = error.message();
        }
        EXPECT_EQ(falha, c.falha);
        // Both the error cases and the disabled drawer expect silence at the printer; `falha`,
        // compared above, tells them apart.
        if (c.enviado.isEmpty()) {
            EXPECT_FALSE(impressora.esperarJobs(1, 200));
        } else {
            ASSERT_TRUE(impressora.esperarJobs(1));
            EXPECT_EQ(impressora.jobs().first(), c.enviado);
        }
    }
}

TEST(ImpressaoComprovanteServiceTest, TheMiniPdvDrawerGoesThroughTheTerminalOnlyForItsOwnModel) {
    struct Canal : IElginChannel {
        // The answer given to the service: 0 counts as opened, while -121 further down must come
        // back as an exception.
        int resposta = 0;
        QStringList chamadas;
        std::optional<int> invokeMethod(const QString& method, const QVariantMap&) override {
            chamadas.append(method);
            return resposta;
        }
    };
    auto canal = std::make_shared<Canal>();
    // `PrinterElgin` is one instance shared by the process, so the channel set here stays in force
    // until the last line of the test takes it out.
    PrinterElgin::instance().setChannel(canal);
    NetworkPrinterCapture impressora;
    ImpressoraConfigDto config = impressoraDeRede(impressora.endereco());
    config.gavetaDinheiroHabilitado = true;
    config.isElginMiniPdv = true;
    config.gavetaModeloImpressora = EnumGavetaDinheiroImpressora::elgin;
    // Its model has no command of its own and none is typed: the terminal opens it all the same.
    ImpressaoComprovanteService::abrirGaveta(config);
    EXPECT_EQ(canal->chamadas, QStringList{"elginCashier"});
    EXPECT_FALSE(impressora.esperarJobs(1, 200));

    // A typed command does not divert this model to the printer: the terminal is still asked, and
    // its error code reaches the caller.
    canal->resposta = -121;
    try {
        ImpressaoComprovanteService::abrirGaveta(config, QStringLiteral("27,112"));
        ADD_FAILURE() << "opened";
    } catch (const PrinterException& error) {
        EXPECT_EQ(error.message(), QStringLiteral("Elgin error code: -121, type: PINO_INVALIDO, message: Idicação de pino inválida."));
    }

    // The device is still a Mini PDV; only the drawer model changes, and that alone sends the
    // command to the printer. As this job must be the first one captured, it also shows that the
    // failed call with 27,112 sent nothing.
    config.gavetaModeloImpressora = EnumGavetaDinheiroImpressora::epson;
    ImpressaoComprovanteService::abrirGaveta(config);
    ASSERT_TRUE(impressora.esperarJobs(1));
    EXPECT_EQ(impressora.jobs().first(), QByteArray("\x1b\x70\x00\x19\xfa", 5));
    PrinterElgin::instance().setChannel(nullptr);
}

TEST(ImpressaoComprovanteServiceTest, Modo1PausesByLineFeedsAndSizeAndNoOtherModeDoes) {
    struct Case {
        EnumPrinterMode modo;
        qsizetype bytes;
        int linhas;
        int pausa;
    };
    // 5000 bytes is the last size with the smaller base: 20 line feeds give 2800 + 700 = 3500 ms,
    // and one byte more gives 2800 + 1300 = 4100 ms.
    const Case cases[] = {
        {EnumPrinterMode::modo1, 5000, 20, 20 * 140 + 700},
        {EnumPrinterMode::modo1, 5001, 20, 20 * 140 + 1300},
        {EnumPrinterMode::modo2, 5000, 20, 0},
        {EnumPrinterMode::desabilitado, 9000, 50, 0},
    };
    for (const Case& c : cases) {
        ImpressoraConfigDto config;
        config.configuracao = c.modo;
        // `bytes` is the full size, line feeds included: 5000 with 20 lines is 4980 letters plus
        // 20 feeds, which puts the array exactly on the limit.
        QByteArray bytes(c.bytes - c.linhas, 'x');
        bytes.append(QByteArray(c.linhas, '\n'));
        EXPECT_EQ(ImpressaoComprovanteService::duracaoPausa(config, ImpressoraConfig(int(c.modo)), bytes), c.pausa);
    }
}

TEST(ImpressaoComprovanteServiceTest, AModo1PrintEndsOnlyOnceItsPauseHasPassedOnTheClock) {
    ManualClock relogio;
    NetworkPrinterCapture impressora;
    auto comprovante = std::make_shared<Comprovante>(32, ImpressoraConfig(1));
    comprovante->text(QStringLiteral("um\ndois"));
    const QByteArray bytes = comprovante->getBytes();
    // Line feeds are counted in the finished bytes, since the layout may add some to the one in
    // the text. With 3 of them the pause would be 3 * 140 + 700 = 1120 ms.
    const int pausa = int(bytes.count('\n')) * 140 + 700;
    auto impressao = imprimirEmSegundoPlano(comprovante, impressoraDeRede(impressora.endereco(), 32, EnumPrinterMode::modo1));
    ASSERT_TRUE(impressora.esperarJobs(1));
    EXPECT_EQ(impressora.jobs().first(), bytes);
    // The job arrives before the pause begins. Advancing the clock before the wait is registered
    // would spend the time too early and leave the print waiting.
    ASSERT_TRUE(ScreenTest::waitFor([&] { return relogio.pending() > 0; }));
    relogio.advance(pausa - 1);
    EXPECT_FALSE(impressao.terminou());
    relogio.advance(1);
    impressao.esperar();
    EXPECT_EQ(impressao.falha(), QString());
}

TEST(ImpressaoComprovanteServiceTest, AUsbPrintSendsTheSameBytesAsTheOtherTransports) {
    PtyPair pty;
    auto comprovante = std::make_shared<Comprovante>(48, ImpressoraConfig(0));
    comprovante->text(QStringLiteral("Recibo USB"));
    comprovante->qrCode(QStringLiteral("https://exemplo/qr"));
    comprovante->cut();
    ImpressoraConfigDto config;
    config.tipoComunicacaoImpressora = EnumPrinterType::usbSerial;
    config.portaComunicacao = pty.slavePath();
    config.impressoraHabilitada = true;
    auto impressao = imprimirEmSegundoPlano(comprovante, config);
    impressao.esperar();
    EXPECT_EQ(impressao.falha(), QString());
    // A terminal line may turn a line feed into carriage return plus line feed, so equality also
    // shows that the bytes crossed the serial port unaltered.
    EXPECT_EQ(pty.recebido(comprovante->bytes().size()), comprovante->getBytes());
}

TEST(ImpressaoComprovanteServiceTest, AUsbPrinterThatNeverTakesTheJobFailsAfterFifteenSecondsOfTheClock) {
    ManualClock relogio;
    // A serial line nobody reads: once its buffers are full every write waits.
    const int mestre = ::posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC);
    ASSERT_GE(mestre, 0);
    // The slave side can be opened by the print only after the master has been granted and
    // unlocked, in this order.
    ASSERT_EQ(::grantpt(mestre), 0);
    ASSERT_EQ(::unlockpt(mestre), 0);
    auto comprovante = std::make_shared<Comprovante>(48, ImpressoraConfig(0));
    // Each line has at least 23 characters, so the document exceeds 460,000 bytes, far more than
    // the line buffers while nobody reads.
    for (int i = 0; i < 20000; ++i) comprovante->text(QStringLiteral("nunca impresso, linha %1").arg(i));
    ImpressoraConfigDto config;
    config.tipoComunicacaoImpressora = EnumPrinterType::usbSerial;
    config.portaComunicacao = QString::fromLocal8Bit(::ptsname(mestre));
    config.impressoraHabilitada = true;
    auto impressao = imprimirEmSegundoPlano(comprovante, config);
    ASSERT_TRUE(ScreenTest::waitFor([&] { return relogio.pending() > 0; }));
    relogio.advance(ImpressaoComprovanteService::kLimiteUsbMs - 1);
    EXPECT_FALSE(impressao.terminou());
    relogio.advance(1);
    impressao.esperar();
    EXPECT_EQ(impressao.falha(), QStringLiteral(" Erro conexão na impressão: A impressora não respondeu em 15 segundos. "
                                               "Verifique a conexão serial e/ou tente reconectar a impressora."));
    // A reader at last lets the abandoned worker finish its write and go.
    ::fcntl(mestre, F_SETFL, ::fcntl(mestre, F_GETFL) | O_NONBLOCK);
    const int leitor = mestre;
    // The descriptor is non-blocking by now: a read that finds nothing returns at once and the
    // condition is tried again, instead of holding the test thread.
    QByteArray lido;
    ScreenTest::waitFor([&] {
        char buffer[65536];
        const ssize_t n = ::read(leitor, buffer, sizeof buffer);
        if (n > 0) lido.append(buffer, n);
        return lido.size() >= comprovante->bytes().size();
    });
    ::close(leitor);
    // The time limit ends the waiting, not the write: the worker still delivers the whole document
    // after the print was reported as failed.
    EXPECT_EQ(lido, comprovante->getBytes());
}

}  // namespace impressao_comprovante_service_test
