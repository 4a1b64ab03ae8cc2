#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QToolButton>

#include "app/modules/administrativo/impressora_config/testdata/impressao_screen_test.h"
#include "app/shared/components/form_fields/text_form_field_widget.h"
#include "testing/stand_ins/balanca/balanca_serial_emulada.h"

namespace balanca_checkout_config_page_test {

void PrintTo(const QString& text, std::ostream* os) { *os << '"' << text.toStdString() << '"'; }

// "Balança checkout" as the settings menu opens it, over the whole schema.
class BalancaCheckoutConfigPageTest : public ImpressaoScreenTest {
protected:
    static QComboBox* combo(const QString& label) { return ScreenTest::find<QComboBox>(label); }
    static QLineEdit* campo(const QString& label) { return ScreenTest::find<QLineEdit>(label); }
    static void escolher(const QString& label, const QString& texto) {
        QComboBox* c = combo(label);
        ASSERT_NE(c, nullptr) << label.toStdString();
        const int i = c->findText(texto);
        ASSERT_GE(i, 0) << texto.toStdString();
        c->setCurrentIndex(i);
        emit c->activated(i);
    }
    static QStringList itens(const QString& label) {
        QStringList lista;
        for (int i = 0; i < combo(label)->count(); ++i) lista << combo(label)->itemText(i);
        return lista;
    }
    static void abrir(const std::function<void(QWidget*)>& naTela) {
        naPagina(QStringLiteral("BalancaCheckoutConfigPage"),
                 [] { Modular::instance().pushNamed(QStringLiteral("/configuracoes/balanca_checkout_config")); },
                 [naTela](QWidget* pagina) {
                     ASSERT_TRUE(ScreenTest::shownWhen<QWidget>(QStringLiteral("BalancaCheckoutConfigPage"), [](QWidget*) {
                         auto* c = ScreenTest::find<QComboBox>(QStringLiteral("Velocidade de comunicação (baud rates)"));
                         return c && c->count() > 0;
                     }));
                     // The advanced section opens closed.
                     EXPECT_EQ(combo(QStringLiteral("Bits")), nullptr);
                     ScreenTest::click(ScreenTest::find(QStringLiteral("Configurações avançadas")));
                     naTela(pagina);
                 });
    }
    // The port typed in "Porta", reached through "Opções".
    static void informarPorta(const QString& porta) {
        ScreenTest::whenShown(QStringLiteral("Informar a porta manualmente"), [porta](QWidget* opcao) {
            ScreenTest::whenShown(QStringLiteral("Porta manual"), [porta](QWidget* campo) {
                ScreenTest::type(campo, porta);
                ScreenTest::click(ScreenTest::find(QStringLiteral("btn confirmar")));
            });
            ScreenTest::click(opcao);
        });
        // Found before the dialogs cover it.
        QPointer<QComboBox> portas = combo(QStringLiteral("Porta"));
        ScreenTest::click(ScreenTest::find(QStringLiteral("Não encontrei a porta de comunicação da minha balança")));
        ASSERT_TRUE(ScreenTest::waitFor([portas, porta] { return portas && portas->currentText() == porta; }));
        ASSERT_TRUE(ScreenTest::waitFor([] { return !Navigator::instance().topDialog(); }));
    }
    // The text of the success dialog the next test shows, answered with OK.
    static QString sucesso() {
        QString texto;
        ScreenTest::whenShown(QStringLiteral("btn ok success"), [&texto](QWidget* ok) {
            for (const QLabel* label : ok->window()->findChildren<QLabel*>())
                if (label->isVisible() && label->text().startsWith(QStringLiteral("Comunicação"))) texto = label->text();
            ScreenTest::click(ok);
        });
        ScreenTest::click(ScreenTest::find(QStringLiteral("Testar comunicação")));
        EXPECT_TRUE(ScreenTest::waitFor([&texto] { return !texto.isEmpty(); }, 30000));
        return texto;
    }
    QString valor(const char* coluna) {
        const QList<SqlRow> linhas = db()->rawQuery(QStringLiteral("SELECT %1 FROM balanca_checkout_config").arg(QLatin1String(coluna)));
        return linhas.isEmpty() ? QStringLiteral("<sem linha>") : linhas.first().value(QLatin1String(coluna)).toString();
    }
};

TEST_F(BalancaCheckoutConfigPageTest, ANewDeviceEnablesTypesThePortTestsTheScaleAndSaves) {
    BalancaSerialEmulada balanca;
    if (!balanca.pronta()) GTEST_SKIP() << "socat is not available";
    balanca.responder({BalancaSerialEmulada::toledo("01500")});
    abrir([&](QWidget*) {
        // A new device: off, every field greyed, the defaults of a scale never set.
        auto* habilitar = ScreenTest::find<QCheckBox>(QStringLiteral("Habilitar"));
        ASSERT_NE(habilitar, nullptr);
        EXPECT_FALSE(habilitar->isChecked());
        EXPECT_EQ(combo(QStringLiteral("Velocidade de comunicação (baud rates)"))->currentText(), "4800");
        EXPECT_EQ(combo(QStringLiteral("Bits"))->currentText(), "8");
        EXPECT_EQ(combo(QStringLiteral("Parity"))->currentText(), "None");
        EXPECT_EQ(combo(QStringLiteral("Stop bits"))->currentText(), "One");
        EXPECT_EQ(campo(QStringLiteral("Sleep (ms)"))->text(), "100");
        EXPECT_EQ(campo(QStringLiteral("Tempo limite (ms)"))->text(), "3000");
        EXPECT_EQ(combo(QStringLiteral("Modelo"))->currentIndex(), -1);
        EXPECT_EQ(combo(QStringLiteral("Porta"))->currentIndex(), -1);
        for (const char* campo : {"Modelo", "Porta", "Velocidade de comunicação (baud rates)", "Bits"})
            EXPECT_FALSE(combo(QString::fromUtf8(campo))->isEnabled()) << campo;
        EXPECT_FALSE(ScreenTest::find(QStringLiteral("Testar comunicação"))->isEnabled());
        EXPECT_FALSE(ScreenTest::find(QStringLiteral("Não encontrei a porta de comunicação da minha balança"))->isEnabled());
        EXPECT_EQ(itens(QStringLiteral("Modelo")), (QStringList{"Toledo", "UPX", "Elgin", "Filizola", "Urano"}));

        ScreenTest::click(habilitar);
        ASSERT_TRUE(combo(QStringLiteral("Modelo"))->isEnabled());
        QString erro;
        aoErro(erro);
        ScreenTest::click(ScreenTest::find(QStringLiteral("Testar comunicação")));
        ASSERT_TRUE(ScreenTest::waitFor([&erro] { return !erro.isEmpty(); }));
        EXPECT_TRUE(erro.contains(QStringLiteral("Selecione o modelo."))) << erro.toStdString();
        EXPECT_EQ(balanca.pedidos(), 0);

        escolher(QStringLiteral("Modelo"), QStringLiteral("Toledo"));
        informarPorta(balanca.porta());
        escolher(QStringLiteral("Velocidade de comunicação (baud rates)"), QStringLiteral("9600"));
        EXPECT_EQ(sucesso(), "Comunicação realizada com sucesso!\nPeso: 1.5");
        EXPECT_EQ(balanca.linha()->baudRate, 9600);

        for (const QSize tamanho : {QSize(1024, 768), QSize(768, 1366), ScreenTest::kLandscape}) {
            ScreenTest::showAt(window.get(), tamanho);
            ScreenTest::saveScreenshot(QStringLiteral("balanca_checkout_config_%1x%2").arg(tamanho.width()).arg(tamanho.height()));
        }
        clicarSalvar();
    });
    EXPECT_EQ(valor("habilitada"), "1");
    EXPECT_EQ(valor("modelo_balanca"), "0");
    EXPECT_EQ(valor("porta"), balanca.porta());
    EXPECT_EQ(valor("baud_rate"), "9600");
    EXPECT_EQ(valor("stop_bits"), "1");
    EXPECT_EQ(valor("tempo_limite"), "3000");
}

TEST_F(BalancaCheckoutConfigPageTest, ASavedPortAndSpeedStayListedAndATypedPortStaysAsTyped) {
    db()->execute("INSERT INTO balanca_checkout_config (id_balanca_checkout_config, data_hora_criado, habilitada, "
                  "modelo_balanca, porta, baud_rate, bits, parity, stop_bits, sleep, tempo_limite) VALUES "
                  "('b', '2026-01-02T08:00:00.000', 1, 1, '/dev/ttyUSB9', 19200, 8, 3, 2, 50, 2000)");
    abrir([&](QWidget*) {
        EXPECT_EQ(combo(QStringLiteral("Porta"))->currentText(), "/dev/ttyUSB9");
        EXPECT_EQ(itens(QStringLiteral("Velocidade de comunicação (baud rates)")),
                  (QStringList{"2400", "4800", "9600", "115200", "19200"}));
        EXPECT_EQ(combo(QStringLiteral("Velocidade de comunicação (baud rates)"))->currentText(), "19200");
        EXPECT_EQ(combo(QStringLiteral("Modelo"))->currentText(), "UPX");
        EXPECT_EQ(combo(QStringLiteral("Parity"))->currentText(), "Mark");
        EXPECT_EQ(combo(QStringLiteral("Stop bits"))->currentText(), "Two");
        informarPorta(QStringLiteral("/dev/ttyACM0"));
        EXPECT_TRUE(itens(QStringLiteral("Porta")).contains(QStringLiteral("/dev/ttyACM0")));
        clicarSalvar();
    });
    EXPECT_EQ(valor("porta"), "/dev/ttyACM0");
    EXPECT_EQ(valor("parity"), "3");
    EXPECT_EQ(count("SELECT COUNT(*) FROM balanca_checkout_config"), 1);
}

}  // namespace balanca_checkout_config_page_test
