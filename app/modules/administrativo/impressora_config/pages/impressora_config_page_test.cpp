/*
 * Drives the printer settings page through its route as an operator would, then checks the
 * widgets, the bytes received by a captured network printer or pseudo-terminal, and the
 * impressora_config table. The tests open the page with naPagina, wait in aberta for the load, and
 * act on widgets found by object name. Handlers for dialogs are registered before the click that
 * opens them, and after a print the tests wait until no dialog is on top. A failed ASSERT inside a
 * page lambda leaves only that lambda, and the test body goes on.
 */
#include "app/modules/administrativo/impressora_config/pages/impressora_config_page.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "app/modules/administrativo/impressora_config/testdata/impressao_screen_test.h"
#include "app/shared/components/form_fields/text_form_field_widget.h"
#include "testing/escpos_decoder.h"
#include "testing/network_printer_capture.h"
#include "testing/pty_pair.h"

namespace impressora_config_page_test {

void PrintTo(const QString& text, std::ostream* os) { *os << '"' << text.toStdString() << '"'; }

class ImpressoraConfigPageTest : public ImpressaoScreenTest {
protected:
    static void abrir() { Modular::instance().pushNamed(QStringLiteral("/configuracoes/impressora_config")); }
    // The page once its settings are read.
    static QWidget* aberta() {
        // The page object can exist before its settings are loaded, so the wait is for the visible
        // test button in the last card. Callers assert that the result is not null.
        return ScreenTest::shownWhen<QWidget>(QStringLiteral("ImpressoraConfigPage"), [](QWidget*) {
            auto* botao = ScreenTest::find<QPushButton>(QStringLiteral("Imprimir teste"));
            return botao && botao->isVisible();
        });
    }
    template <typename T = QWidget>
    static T* achar(const char* chave) {
        // The object names contain accents, so the literals have to be read as UTF-8.
        return ScreenTest::find<T>(QString::fromUtf8(chave));
    }
    static QString rotulo(const char* campo) {
        // The object name belongs to the inner line edit, and the label to the TextFormFieldWidget
        // around it, hence the step to the parent. The field must exist, because the lookup result
        // is not checked.
        auto* field = qobject_cast<TextFormFieldWidget*>(achar(campo)->parentWidget());
        return field ? field->labelText() : QStringLiteral("<none>");
    }
    static bool esperarJobs(const NetworkPrinterCapture& c, int n) {
        // Waits for at least n jobs, up to 15 seconds, since the print runs while the test goes
        // on.
        return ScreenTest::waitFor([&c, n] { return c.jobs().size() >= n; }, 15000);
    }
};

// Follows one address through the whole cycle: typed in two fields, used for a print, saved as one
// host:port text and split again when the page reopens.
TEST_F(ImpressoraConfigPageTest, ANetworkPrinterIsTestedSavedAndItsAddressSplitsBackOnReopening) {
    // Declared outside the page lambda because its port is needed again for the database check
    // after the page has closed.
    NetworkPrinterCapture impressora;
    naPagina(QStringLiteral("ImpressoraConfigPage"), abrir, [&](QWidget*) {
        ASSERT_NE(aberta(), nullptr);
        EXPECT_FALSE(achar<QCheckBox>("Habilitar impressão")->isChecked()) << "a new shop prints nothing";
        EXPECT_FALSE(achar<QRadioButton>("Impressão via rede")->isEnabled());
        EXPECT_FALSE(achar<QPushButton>("Imprimir teste")->isEnabled());
        ScreenTest::click(achar("Habilitar impressão"));
        ScreenTest::click(achar("Impressão via rede"));
        ASSERT_TRUE(achar<QCheckBox>("Habilitar impressão")->isChecked());
        ASSERT_TRUE(achar<QRadioButton>("Impressão via rede")->isChecked());
        ASSERT_NE(achar("Servidor"), nullptr);
        EXPECT_EQ(rotulo("Servidor"), QStringLiteral("* Servidor"));
        digitar(QStringLiteral("Servidor"), QStringLiteral("127.0.0.1"));
        digitar(QStringLiteral("Porta"), QString::number(impressora.porta()) + QStringLiteral("x"));
        EXPECT_EQ(texto(QStringLiteral("Porta")), QString::number(impressora.porta())) << "digits only";
        // kLandscape comes last, so the remaining clicks happen at that window size.
        for (const QSize tamanho : {QSize(1024, 768), QSize(768, 1366), ScreenTest::kLandscape}) {
            ScreenTest::showAt(window.get(), tamanho);
            ScreenTest::saveScreenshot(QStringLiteral("impressora_config_%1x%2").arg(tamanho.width()).arg(tamanho.height()));
        }
        ASSERT_TRUE(achar<QPushButton>("Imprimir teste")->isEnabled());
        ScreenTest::click(achar("Imprimir teste"));
        ASSERT_TRUE(esperarJobs(impressora, 1));
        EXPECT_TRUE(EscPosDecoder::linhas(impressora.jobs().first()).join('\n').contains(QStringLiteral("TESTE DE IMPRESSAO")));
        EXPECT_EQ(count("SELECT COUNT(*) FROM impressora_config"), 0) << "a test print stores nothing";
        // The job can arrive while the progress dialog is still open, so the save click waits
        // until no dialog is on top.
        ScreenTest::waitFor([] { return !Navigator::instance().topDialog(); });
        clicarSalvar();
    });
    // Joined with a colon just as the page does it; the query expects this exact text, together
    // with type 2 for network.
    const QString endereco = QStringLiteral("127.0.0.1:") + QString::number(impressora.porta());
    EXPECT_EQ(count("SELECT COUNT(*) FROM impressora_config WHERE impressora_habilitada = 1 AND tipo_comunicacao_impressora = 2 "
                    "AND ip_comunicacao = ?",
                    {endereco}),
              1);

    // The second visit builds a new page and controller, so the values seen here come from the
    // saved row and not from the earlier widgets.
    naPagina(QStringLiteral("ImpressoraConfigPage"), abrir, [](QWidget*) {
        ASSERT_NE(aberta(), nullptr);
        EXPECT_TRUE(achar<QCheckBox>("Habilitar impressão")->isChecked());
        EXPECT_TRUE(achar<QRadioButton>("Impressão via rede")->isChecked());
        EXPECT_EQ(texto(QStringLiteral("Servidor")), QStringLiteral("127.0.0.1"));
        EXPECT_FALSE(texto(QStringLiteral("Porta")).isEmpty());
        // Nothing was changed on this visit, so it leaves through the router without saving.
        Navigator::instance().popRoute();
    });
}

TEST_F(ImpressoraConfigPageTest, PrintingOffGreysThePrinterAndSavesTheDrawerCommandAsZero) {
    // The row starts with printing and drawer on, the operator's own model (0), 58 mm paper with
    // 32 columns, and mode 4, which the dropdown does not offer.
    db()->execute("INSERT INTO impressora_config (id_impressora_config, data_hora_criado, tipo_comunicacao_impressora, "
                  "ip_comunicacao, tamanho_bobina_impressora, numero_colunas, impressora_habilitada, configuracao, "
                  "gaveta_dinheiro_habilitado, gaveta_modelo_impressora, gaveta_comando_abertura) "
                  "VALUES ('i', '2026-01-01T00:00:00.000', 2, '10.0.0.9:9100', 58, 32, 1, 4, 1, 0, '27,112')");
    naPagina(QStringLiteral("ImpressoraConfigPage"), abrir, [](QWidget*) {
        ASSERT_NE(aberta(), nullptr);
        auto* modo = achar<QComboBox>("Modo de compatibilidade");
        EXPECT_EQ(modo->currentText(), QStringLiteral("Desabilitado (Padrão)")) << "a mode the screen does not offer";
        // Printing is on at this point, so the box is locked by the unoffered mode alone.
        EXPECT_FALSE(modo->isEnabled());
        EXPECT_TRUE(achar<QCheckBox>("Habilitar gaveta de dinheiro")->isChecked());
        EXPECT_EQ(texto(QStringLiteral("Comando de abertura da gaveta")), QStringLiteral("27,112"));

        // A preset model shows and locks its command.
        auto* modelo = achar<QComboBox>("Modelo da impressora");
        modelo->setCurrentIndex(modelo->findText(QStringLiteral("EPSON")));
        // setCurrentIndex does not emit activated, which Qt sends only for a user's choice, so the
        // test emits it by hand. The same goes for the paper size below.
        emit modelo->activated(modelo->currentIndex());
        EXPECT_EQ(texto(QStringLiteral("Comando de abertura da gaveta")), QStringLiteral("27,112,0,25,250"));
        EXPECT_FALSE(achar<QLineEdit>("Comando de abertura da gaveta")->isEnabled());

        // 80 mm paper moves the columns to its own range.
        auto* bobina = achar<QComboBox>("Tamanho bobina");
        bobina->setCurrentIndex(1);
        emit bobina->activated(1);
        // The seeded 32 columns became 48 through the size change alone.
        EXPECT_EQ(achar<QLabel>("Número de colunas valor")->text(), QStringLiteral("48"));

        // This click turns printing off, and its handler clears the drawer flag with it.
        ScreenTest::click(achar("Habilitar impressão"));
        EXPECT_FALSE(achar<QCheckBox>("Habilitar gaveta de dinheiro")->isChecked()) << "no printing, no drawer";
        EXPECT_EQ(rotulo("Servidor"), QStringLiteral("Habilite a impressão"));
        EXPECT_FALSE(achar<QLineEdit>("Servidor")->isEnabled());
        EXPECT_FALSE(achar<QRadioButton>("Impressão via rede")->isEnabled());
        clicarSalvar();
    });
    // EPSON was picked, yet the saved model is 0 and the command '0', because both save handlers
    // fall back while drawer and printing are off. Mode 4 survives untouched, and the new paper
    // size and columns are stored even with printing off.
    EXPECT_EQ(count("SELECT COUNT(*) FROM impressora_config WHERE impressora_habilitada = 0 AND gaveta_dinheiro_habilitado = 0 "
                    "AND gaveta_comando_abertura = '0' AND gaveta_modelo_impressora = 0 AND configuracao = 4 "
                    "AND tamanho_bobina_impressora = 80 AND numero_colunas = 48"),
              1);
}

TEST_F(ImpressoraConfigPageTest, APortTypedByHandReceivesTheTestAndARefusedPrinterOffersToTryAgain) {
    // The page opens the slave end as if it were a serial port, and the test reads what arrives at
    // the other end.
    PtyPair pty;
    naPagina(QStringLiteral("ImpressoraConfigPage"), abrir, [&](QWidget*) {
        ASSERT_NE(aberta(), nullptr);
        ScreenTest::click(achar("Habilitar impressão"));
        ScreenTest::click(achar("Impressão via USB"));
        // The handlers are nested in the order the dialogs appear: the port list first, then the
        // manual entry, whose handler is registered just before the click that opens it.
        ScreenTest::whenShown(QStringLiteral("Impressoras USB conectadas"), [&](QWidget* dialog) {
            ScreenTest::saveScreenshot(QStringLiteral("impressora_config_usb"));
            ScreenTest::whenShown(QStringLiteral("Digite o nome da porta"), [&](QWidget*) {
                digitar(QStringLiteral("Nome da porta"), pty.slavePath());
                ScreenTest::click(ScreenTest::find(QStringLiteral("btn confirmar")));
            });
            ScreenTest::click(dialog->findChild<QWidget*>(QStringLiteral("INFORMAR PORTA MANUALMENTE")));
        });
        ScreenTest::click(achar("Porta de comunicação"));
        // The text changes only after the coroutine resumes from the dialog, so it is waited for
        // and not checked at once.
        ASSERT_TRUE(ScreenTest::waitFor([&] { return texto(QStringLiteral("Porta de comunicação")) == pty.slavePath(); }));
        ScreenTest::waitFor([] { return !Navigator::instance().topDialog(); });
        ScreenTest::click(achar("Imprimir teste"));
        ScreenTest::waitFor([] { return !Navigator::instance().topDialog(); });
        EXPECT_TRUE(pty.recebido(20).contains("\x1b@"));

        // A printer that refuses: the printer error dialog, whose retry prints again.
        int vezes = 0;
        // A std::function that captures itself by reference, so it can register itself again for
        // the second dialog; it must therefore outlive both.
        std::function<void(QWidget*)> responder = [&](QWidget* dialog) {
            ++vezes;
            if (vezes == 1) {
                // Registered before the retry click, because that click leads to the next error
                // dialog. The first call sets vezes to 1 and retries; the second sets it to 2 and
                // confirms, which ends the loop.
                ScreenTest::whenShown(QStringLiteral("ImpressoraErroDialog"), responder);
                ScreenTest::click(dialog->findChild<QWidget*>(QStringLiteral("Btn reimprimir")));
            } else {
                ScreenTest::click(dialog->findChild<QWidget*>(QStringLiteral("Btn confirmar")));
            }
        };
        ScreenTest::whenShown(QStringLiteral("ImpressoraErroDialog"), responder);
        // Switching the type sends the next test to the network address and no longer to the
        // pseudo-terminal.
        ScreenTest::click(achar("Impressão via rede"));
        digitar(QStringLiteral("Servidor"), QStringLiteral("127.0.0.1"));
        digitar(QStringLiteral("Porta"), QStringLiteral("1"));
        ScreenTest::click(achar("Imprimir teste"));
        // Reaching 2 shows that the retry really printed again and failed again, not merely that
        // the first dialog closed.
        EXPECT_TRUE(ScreenTest::waitFor([&] { return vezes == 2; }, 20000));
        ScreenTest::waitFor([] { return !Navigator::instance().topDialog(); });
        clicarSalvar();
    });
}

}  // namespace impressora_config_page_test
