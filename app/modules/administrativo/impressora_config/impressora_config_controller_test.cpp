/*
 * Runs the controller against a real settings table and the real receipt service, with a loopback
 * capture in place of the printer and a counter in place of the Bluetooth disconnect. Most tests
 * build their controllers through novoController; a second controller on the same service stands
 * for reopening the screen, so what it loads can only have come from the table. The cases follow
 * the screen's life: loading defaults, saving under the rules, showing port names, printing a test
 * with the drawer, and listing devices.
 */
#include "app/modules/administrativo/impressora_config/impressora_config_controller.h"

#include <gtest/gtest.h>

#include "app/modules/comprovante/testdata/comprovante_fixture.h"
#include "app/testdata/app_database_test.h"
#include "pkg_utils/exceptions/app_exception.h"
#include "testing/escpos_decoder.h"
#include "testing/network_printer_capture.h"

namespace impressora_config_controller_test {

using namespace comprovante_fixture;

void PrintTo(const QString& text, std::ostream* os) { *os << '"' << text.toStdString() << '"'; }

// The printer settings controller over the real settings table, printing on loopback captures
// through the real receipt service (company and receipt settings in memory).
class ImpressoraConfigControllerTest : public AppDatabaseTest {
protected:
    // An empty lister makes the controller fall back to the machine's drivers. The disconnector is
    // always a counter kept in the fixture, so controllers made in one test add to the same
    // number.
    std::shared_ptr<ImpressoraConfigController> novoController(ImpressoraConfigController::ListarDispositivos listar = {}) {
        auto empresa = std::make_shared<Empresa>();
        empresa->dados = empresaPadrao();
        auto comprovantes = std::make_shared<ComprovanteService>(empresa, std::make_shared<Impressora>(),
                                                                 std::make_shared<Comprovantes>(), std::make_shared<Pontos>(),
                                                                 std::make_shared<AppConfig>());
        return std::make_shared<ImpressoraConfigController>(service, comprovantes, std::move(listar), [this] { ++desconexoes; });
    }
    int linhas() { return count("SELECT COUNT(*) FROM impressora_config"); }

    std::shared_ptr<ImpressoraConfigService> service =
        std::make_shared<ImpressoraConfigService>(std::make_shared<ImpressoraConfigRepositoryLocal>());
    int desconexoes = 0;
};

TEST_F(ImpressoraConfigControllerTest, ANewPrinterStartsOffOnNarrowPaperAndPrintingIsReadFromTheFirstAddressHeld) {
    auto c = novoController();
    c->load();
    const ImpressoraConfigStore& s = c->impressora();
    EXPECT_EQ(s.tamanhoBobinaImpressora, EnumTamanhoBobinaImpressora::bobina58MM);
    EXPECT_EQ(s.numeroColunas, 32);
    EXPECT_EQ(s.configuracao, EnumPrinterMode::desabilitado);
    EXPECT_EQ(s.gavetaModeloImpressora, EnumGavetaDinheiroImpressora::personalizado);
    EXPECT_FALSE(s.gavetaDinheiroHabilitado);
    // No row was stored, so no field holds an address and load settles the flag to false instead
    // of leaving it unset.
    EXPECT_EQ(s.impressoraHabilitada, false);
    EXPECT_FALSE(c->isLoading());

    // A record written without the flag (the table keeps 0): printing stays off although an
    // address is there; a width that is no roll reads as none.
    db()->execute("INSERT INTO impressora_config (id_impressora_config, data_hora_criado, tipo_comunicacao_impressora, "
            "nome_impressora, ip_comunicacao, tamanho_bobina_impressora, numero_colunas) "
            "VALUES ('i', '2026-01-01T00:00:00.000', 2, '', '10.0.0.9:9100', 76, 40)");
    auto lido = novoController();
    lido->load();
    // The flag is read as false, not unset, so load never looks at the IP.
    EXPECT_EQ(lido->impressora().impressoraHabilitada, false);
    EXPECT_EQ(lido->impressora().tamanhoBobinaImpressora, std::nullopt);
}

TEST_F(ImpressoraConfigControllerTest, SavingWritesOnlyWhatTheRulesAllow) {
    auto c = novoController();
    c->load();
    // The flag is false after load and there is no creation time, so save returns before it checks
    // the missing connection type.
    c->save();
    EXPECT_EQ(linhas(), 0) << "a new printer with printing off is not written";

    c->impressora().setImpressoraHabilitada(true);
    try {
        c->save();
        ADD_FAILURE() << "saved without a connection type";
    } catch (const AppException& e) {
        EXPECT_EQ(e.message(), QStringLiteral("Selecione o tipo de comunicação com a impressora."));
    }
    c->impressora().setTipoComunicacaoImpressora(EnumPrinterType::network);
    try {
        // The controller checks only the connection type; this refusal comes from saveOrUpdate,
        // which throws before the row is written.
        c->save();
        ADD_FAILURE() << "saved without an address";
    } catch (const AppException& e) {
        EXPECT_EQ(e.message(), QStringLiteral("IP de comunicação da impressora é obrigatório."));
    }
    EXPECT_EQ(linhas(), 0);
    c->impressora().setIpComunicacao(QStringLiteral("10.0.0.9:9100"));
    c->save();
    EXPECT_EQ(linhas(), 1);

    // Once stored it is always written, printing off and the drawer command "0" included.
    auto reaberto = novoController();
    // Loading brings the creation time back, so the record no longer counts as new and switching
    // printing off is written too.
    reaberto->load();
    EXPECT_EQ(reaberto->impressora().ipComunicacao, QStringLiteral("10.0.0.9:9100"));
    reaberto->impressora().setImpressoraHabilitada(false);
    reaberto->impressora().setGavetaComandoAbertura(QStringLiteral("0"));
    reaberto->save();
    // Still one row: the second save updated the first instead of adding another.
    EXPECT_EQ(linhas(), 1);
    EXPECT_EQ(count("SELECT COUNT(*) FROM impressora_config WHERE impressora_habilitada = 0 AND gaveta_comando_abertura = '0'"), 1);
}

TEST_F(ImpressoraConfigControllerTest, PortPathsReadAsTheOperatorKnowsThem) {
    // The first row loses its serial prefix. The second has four parts between '#' marks and shows
    // the third. The next two have only two parts and one, so the untouched path follows the
    // label. The last two match no prefix and come back as they are, a null string included.
    const std::pair<QString, QString> casos[] = {
        {QStringLiteral("\\\\.\\COM3"), QStringLiteral("COM3")},
        {QStringLiteral("\\??\\USB#VID_0519&PID_2013#5&2b9e2e5b&0&1#{28d78fad}"), QStringLiteral("USB - 5&2b9e2e5b&0&1")},
        {QStringLiteral("\\??\\USB#VID_0519"), QStringLiteral("USB - \\??\\USB#VID_0519")},
        {QStringLiteral("\\??\\USB"), QStringLiteral("USB - \\??\\USB")},
        {QStringLiteral("/dev/usb/lp0"), QStringLiteral("/dev/usb/lp0")},
        {QString(), QString()},
    };
    for (const auto& [porta, nome] : casos) EXPECT_EQ(ImpressoraConfigController::formatPrinterName(porta), nome) << porta.toStdString();
}

TEST_F(ImpressoraConfigControllerTest, TheTestReceiptPrintsAsEditedAndTheDrawerGetsItsModelsCommandAsOneJob) {
    struct Caso {
        const char* nome;
        bool gaveta;
        EnumGavetaDinheiroImpressora modelo;
        QString comando;
        QByteArray bytes;  // the drawer's job; none when the drawer is off
    };
    // Commands are decimal, the expected bytes hexadecimal: 27,112,0,25,250 becomes 1b 70 00 19
    // fa, and the typed "27, 112" becomes 1b 70 in spite of the space. The lengths are given
    // explicitly because the EPSON command holds a zero byte, at which QByteArray would otherwise
    // stop.
    const Caso casos[] = {
        {"drawer off", false, EnumGavetaDinheiroImpressora::epson, QString(), QByteArray()},
        {"EPSON", true, EnumGavetaDinheiroImpressora::epson, QString(), QByteArray("\x1b\x70\x00\x19\xfa", 5)},
        // The screen gives a preset model no command, so the field's text is not sent.
        {"Bematech", true, EnumGavetaDinheiroImpressora::bematech, QString(), QByteArray("\x1b\x76\x8c", 3)},
        {"typed", true, EnumGavetaDinheiroImpressora::personalizado, QStringLiteral("27, 112"), QByteArray("\x1b\x70", 2)},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nome);
        NetworkPrinterCapture impressora;
        auto c = novoController();
        ImpressoraConfigStore& s = c->impressora();
        s.setImpressoraHabilitada(true);
        s.setTipoComunicacaoImpressora(EnumPrinterType::network);
        s.setIpComunicacao(impressora.endereco());
        s.setGavetaDinheiroHabilitado(caso.gaveta);
        s.setGavetaModeloImpressora(caso.modelo);
        // Differs from every expected command, so the drawer job shows whether this text was sent
        // by mistake.
        s.setGavetaComandoAbertura(QStringLiteral("27,1,1"));
        c->imprimirTeste(caso.comando);
        const int esperados = caso.gaveta ? 2 : 1;
        // Waits for the jobs to arrive; the exact count below then rejects an extra one already
        // received.
        ASSERT_TRUE(impressora.esperarJobs(esperados));
        const QList<QByteArray> jobs = impressora.jobs();
        ASSERT_EQ(jobs.size(), esperados);
        // The receipt must come first: the drawer is only opened after the print succeeds.
        EXPECT_TRUE(EscPosDecoder::linhas(jobs.first()).join('\n').contains(QStringLiteral("TESTE DE IMPRESSAO")));
        if (caso.gaveta) EXPECT_EQ(jobs.at(1), caso.bytes);
        EXPECT_FALSE(c->imprimindo());
    }
    EXPECT_EQ(linhas(), 0) << "a test print stores nothing";
}

TEST_F(ImpressoraConfigControllerTest, AFailedTestPrintEndsThePrintingStateAndReachesTheCaller) {
    NetworkPrinterCapture recusada(NetworkPrinterCapture::Modo::recusar);
    auto c = novoController();
    c->impressora().setImpressoraHabilitada(true);
    c->impressora().setTipoComunicacaoImpressora(EnumPrinterType::network);
    c->impressora().setIpComunicacao(recusada.endereco());
    EXPECT_ANY_THROW(c->imprimirTeste());
    EXPECT_FALSE(c->imprimindo());
}

TEST_F(ImpressoraConfigControllerTest, FoundDevicesBecomeStoresAndBluetoothIsListedOnLoadAndDisconnectedOnLeaving) {
    // Declared before the controllers whose listers refer to it, so it outlives them.
    QList<std::optional<EnumPrinterType>> pedidos;
    auto c = novoController([&pedidos](std::optional<EnumPrinterType> tipo) {
        pedidos << tipo;
        // Ignores the requested type and returns devices of two types, so a single listing runs
        // two branches of the address mapping.
        return QList<PrinterDevice>{{QStringLiteral("Impressora USB"), QStringLiteral("/dev/pts/9"), EnumPrinterType::usbSerial},
                                    {QStringLiteral("MPT-II"), QStringLiteral("66:22:B3"), EnumPrinterType::bluetooth}};
    });
    c->load();
    EXPECT_TRUE(pedidos.isEmpty()) << "only a Bluetooth printer lists on load";
    c->impressora().setTipoComunicacaoImpressora(EnumPrinterType::usbSerial);
    c->carregarDispositivosPareados();
    ASSERT_EQ(c->dispositivosPareados().size(), 2);
    EXPECT_EQ(c->dispositivosPareados().at(0)->portaComunicacao, QStringLiteral("/dev/pts/9"));
    EXPECT_EQ(c->dispositivosPareados().at(1)->serialImpressora, QStringLiteral("66:22:B3"));
    EXPECT_EQ(c->dispositivosPareados().at(1)->nomeImpressora, QStringLiteral("MPT-II"));
    EXPECT_EQ(c->dispositivosPareados().at(1)->numeroColunas, 32);
    // The store's type is USB here, so leaving the screen must not touch Bluetooth.
    c->desconectarDispositivo();
    EXPECT_EQ(desconexoes, 0);

    // Connection type 0 is read back as Bluetooth, which makes load list devices by itself.
    db()->execute("INSERT INTO impressora_config (id_impressora_config, data_hora_criado, tipo_comunicacao_impressora, "
            "nome_impressora, serial_impressora, tamanho_bobina_impressora, numero_colunas, impressora_habilitada) "
            "VALUES ('i', '2026-01-01T00:00:00.000', 0, 'MPT-II', '66:22:B3', 58, 32, 1)");
    pedidos.clear();
    auto bluetooth = novoController([&pedidos](std::optional<EnumPrinterType> tipo) {
        pedidos << tipo;
        return QList<PrinterDevice>{};
    });
    bluetooth->load();
    EXPECT_EQ(pedidos, (QList<std::optional<EnumPrinterType>>{EnumPrinterType::bluetooth}));
    bluetooth->desconectarDispositivo();
    // The counter was 0 above, so this one call comes from the Bluetooth controller.
    EXPECT_EQ(desconexoes, 1);
}

TEST_F(ImpressoraConfigControllerTest, ListingWithoutAConnectionTypeFailsWithTheDriversMessage) {
    // The receipt service can be null because listing never uses it; with no lister given, the
    // real driver lookup runs and rejects the unset type.
    auto c = std::make_shared<ImpressoraConfigController>(service, nullptr);
    try {
        c->carregarDispositivosPareados();
        ADD_FAILURE() << "listed";
    } catch (const AppException& e) {
        EXPECT_EQ(e.message(), QStringLiteral("Comunicação com a impressora não suportada."));
    }
}

}  // namespace impressora_config_controller_test
