/*
 * Runs the page in a window and checks it from both ends: the widgets a user sees and the row that
 * saving leaves in the database. Widgets are found by object name, and a lookup that returns null
 * stands for a widget that is hidden. The single test opens the page twice in order, and the
 * second opening depends on the row saved by the first.
 */
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

#include "app/modules/administrativo/balanca_etiquetadora_config/components/codigo_barra.h"
#include "app/modules/administrativo/impressora_config/testdata/impressao_screen_test.h"
#include "testing/barcode_reader.h"

namespace config_balanca_etiquetadora_page_test {

class ConfigBalancaEtiquetadoraPageTest : public ImpressaoScreenTest {
protected:
    // Waits for the page and for the switch inside it, so the checks do not start on a page whose
    // content is not there yet.
    static QWidget* aberta() {
        return ScreenTest::shownWhen<QWidget>(QStringLiteral("ConfigBalancaEtiquetadoraPage"), [](QWidget*) {
            return ScreenTest::find(QStringLiteral("Habilitar")) != nullptr;
        });
    }
    static void abrir() { Modular::instance().pushNamed(QStringLiteral("/configuracoes/config_balanca_etiquetadora")); }
    template <typename T = QWidget>
    static T* achar(const QString& chave) {
        return ScreenTest::find<T>(chave);
    }
    // Returns void because ASSERT_GE needs that. A failed assertion leaves only this helper, and
    // the calling test goes on.
    static void escolherModelo(const QString& texto) {
        QComboBox* combo = achar<QComboBox>(QStringLiteral("Modelo da balança"));
        const int i = combo->findText(texto);
        ASSERT_GE(i, 0) << texto.toStdString();
        combo->setCurrentIndex(i);
        // setCurrentIndex() does not emit activated, which Qt reserves for a user's choice, so the
        // signal is sent by hand to imitate the pick.
        emit combo->activated(i);
    }
    // No WHERE is needed since the table holds one row here. The name goes into the SQL text as it
    // is, so it has to be a column name.
    qint64 coluna(const char* nome) { return count(QStringLiteral("SELECT %1 FROM config_balanca_etiquetadora").arg(nome)); }
};

TEST_F(ConfigBalancaEtiquetadoraPageTest, AFirstOpeningShowsTheDefaultsAndTheScalesChoicesOnlyWhileEnabled) {
    naPagina(QStringLiteral("ConfigBalancaEtiquetadoraPage"), abrir, [&](QWidget*) {
        ASSERT_NE(aberta(), nullptr);
        EXPECT_FALSE(achar<QCheckBox>("Habilitar")->isChecked());
        EXPECT_TRUE(achar<QRadioButton>("Valor do produto (R$)")->isChecked());
        QComboBox* combo = achar<QComboBox>(QStringLiteral("Modelo da balança"));
        EXPECT_EQ(combo->currentText(), "Filizola");
        QStringList textos;
        for (int i = 0; i < combo->count(); ++i) textos << combo->itemText(i);
        // The order on screen is alphabetical and differs from the enum's numbers, where Toledo
        // comes first.
        EXPECT_EQ(textos, (QStringList{"Elgin", "Filizola", "Toledo", "UPX", "Urano"}));
        for (const char* chave : {"Peso do produto (KG)", "Valor do produto (R$)", "Produtos", "Modelo da balança", "Exportar"})
            EXPECT_FALSE(achar(chave)->isEnabled()) << chave;
        EXPECT_EQ(achar("CodigoBarra"), nullptr) << "hidden while off";
        EXPECT_TRUE(mostra(QStringLiteral("Produtos"), QStringLiteral("Nenhum produto selecionado.")));

        // A tap on the switch's middle, where it answers only while as wide as its caption.
        ScreenTest::click(achar<QCheckBox>("Habilitar"));
        for (const char* chave : {"Peso do produto (KG)", "Produtos", "Modelo da balança", "Exportar"})
            EXPECT_TRUE(achar(chave)->isEnabled()) << chave;
        ASSERT_NE(achar<CodigoBarra>("CodigoBarra"), nullptr);
        achar<QRadioButton>("Peso do produto (KG)")->click();
        EXPECT_TRUE(achar<CodigoBarra>("CodigoBarra")->peso());

        // UPX shows the MGV6 note and hides the version buttons; Toledo, chosen next, does the
        // opposite.
        escolherModelo(QStringLiteral("UPX"));
        EXPECT_NE(achar("Informação Toledo MGV6"), nullptr);
        EXPECT_EQ(achar("MGV5"), nullptr);
        escolherModelo(QStringLiteral("Toledo"));
        EXPECT_EQ(achar("Informação Toledo MGV6"), nullptr);
        EXPECT_TRUE(achar<QRadioButton>("MGV5")->isChecked()) << "choosing Toledo starts at version 5";

        // The last size is portrait but wider than 600, so there too the illustration stays beside
        // the choices.
        for (const QSize tamanho : {ScreenTest::kLandscape, QSize(1024, 768), QSize(768, 1366)}) {
            ScreenTest::showAt(window.get(), tamanho);
            ScreenTest::saveScreenshot(QStringLiteral("config_balanca_etiquetadora_%1x%2").arg(tamanho.width()).arg(tamanho.height()));
        }
        // The illustration is a real EAN-13 of the label the counter reads.
        const QImage imagem = achar<CodigoBarra>("CodigoBarra")->grab().toImage();
        const QList<CodigoLido> lidos = lerCodigos(imagem);
        ASSERT_EQ(lidos.size(), 1);
        EXPECT_EQ(lidos.first().formato, "EAN-13");
        // The last digit is the EAN-13 check digit. With weights 1 and 3 in turn, the first twelve
        // digits give 4 + 3 x 10 = 34, and 6 is missing to reach 40.
        EXPECT_EQ(lidos.first().texto, "2000100016046");
        clicarSalvar();
    });
    EXPECT_EQ(count("SELECT COUNT(*) FROM config_balanca_etiquetadora"), 1);
    EXPECT_EQ(coluna("habilitado_balanca_etiquetadora"), 1);
    EXPECT_EQ(coluna("modo_utilizacao"), 0);
    // The test never sets the decimal places: they follow the mode, 3 for weight here and 2 for
    // price after the second save.
    EXPECT_EQ(coluna("casas_decimais"), 3);
    EXPECT_EQ(coluna("modelo_balanca_etiquetadora"), 0);

    // Reopened: the stored Toledo shows version 6; switching off goes back to the price.
    naPagina(QStringLiteral("ConfigBalancaEtiquetadoraPage"), abrir, [&](QWidget*) {
        ASSERT_NE(aberta(), nullptr);
        // The stored row may arrive after the page is shown, so the checked box is waited for
        // before the other values are read.
        ASSERT_TRUE(ScreenTest::waitFor([] { return achar<QCheckBox>("Habilitar")->isChecked(); }));
        // Version 5 was on screen at the save, yet 6 shows now: the table has no column for the
        // version.
        EXPECT_TRUE(achar<QRadioButton>("MGV6")->isChecked());
        EXPECT_TRUE(achar<QRadioButton>("Peso do produto (KG)")->isChecked());
        achar<QCheckBox>("Habilitar")->click();
        // Nobody clicks the price button. The switch's handler only passes false to the store, and
        // the mode falls back to price from there.
        EXPECT_TRUE(achar<QRadioButton>("Valor do produto (R$)")->isChecked());
        clicarSalvar();
    });
    EXPECT_EQ(coluna("habilitado_balanca_etiquetadora"), 0);
    EXPECT_EQ(coluna("modo_utilizacao"), 1);
    EXPECT_EQ(coluna("casas_decimais"), 2);
}

}  // namespace config_balanca_etiquetadora_page_test
