/*
 * Drives the real page through the router and reads it back by object names. The first test
 * changes the database and reopens the page for each case; the second stays on one page and checks
 * that returning from an item's screen refreshes it. The page loads asynchronously, so its state
 * is polled for.
 */
#include <gtest/gtest.h>

#include <QLabel>
#include <QPushButton>

#include "app/modules/administrativo/nfe_config/testdata/nfe_config_screen_test.h"

namespace configuracoes_pendentes_nfe_page_test {

class ConfiguracoesPendentesNFePageTest : public NfeConfigScreenTest {
protected:
    // Empty while the label does not exist, so a polling caller simply tries again.
    static QString total() {
        auto* label = ScreenTest::find<QLabel>(QStringLiteral("totalDisplay"));
        return label ? label->text() : QString();
    }
    // The items shown green, in screen order.
    static QStringList completos() {
        QStringList verdes;
        for (const char* item : {"Dados da empresa", "IE da empresa", "Configuração fiscal", "Configurações NFC-e"}) {
            QWidget* w = ScreenTest::find(QString::fromUtf8(item));
            // Judged by the button's property, with a button that is not there counted as not
            // green.
            if (w && w->property("completed").toBool()) verdes << QString::fromUtf8(item);
        }
        return verdes;
    }
    // Replaces any settings row, so exactly one remains and calls differ only in the NFC-e flag.
    void nfe(bool habilitada) {
        db()->execute("DELETE FROM config_nfe");
        db()->execute("INSERT INTO config_nfe (id_config_nfe, data_hora_criado, senha, certificado_digital_arquivo, id_csc, csc, "
                      "motivo_cancelamento_nfce, tipo_emissao_nfce, justificativa_contingencia_nfce, serie_nfce, "
                      "ultimo_numero_nfce, serie_nfe, ultimo_numero_nfe, nfc_habilitada) "
                      "VALUES ('n', '2026-01-01T00:00:00', '', X'01', 0, '', 'm', 1, 'j', 1, 0, 1, 0, ?)",
                      {habilitada ? 1 : 0});
    }
};

TEST_F(ConfiguracoesPendentesNFePageTest, TheChecklistCountsWhatNfceStillNeeds) {
    struct Case {
        const char* nome;
        std::function<void()> preparar;
        QString total;
        QStringList verdes;
    };
    // The cases share one database and must run in this order, each building on what the last one
    // left. "no tax rules" still has NFC-e on from the case before, and "everything" only puts
    // back the tax rules just deleted. The first case expects those rules to be green from the
    // start.
    const std::vector<Case> cases = {
        {"no company, no settings", [this] { db()->execute("DELETE FROM dados_empresa"); }, "3 configurações pendentes",
         {"Configuração fiscal"}},
        {"a blank street and NFC-e off",
         [this] {
             // Three spaces for the street: the service trims them to nothing, so the company item
             // is missing while its state registration still counts.
             empresa(QStringLiteral("sp"), QStringLiteral("12345678000195"), QStringLiteral("   "));
             nfe(false);
         },
         "2 configurações pendentes", {"IE da empresa", "Configuração fiscal"}},
        {"only the street missing",
         [this] {
             empresa(QStringLiteral("sp"), QStringLiteral("12345678000195"), QStringLiteral("   "));
             nfe(true);
         },
         "Uma configuração pendente", {"IE da empresa", "Configuração fiscal", "Configurações NFC-e"}},
        {"no tax rules", [this] { empresa(QStringLiteral("sp")); db()->execute("DELETE FROM config_fiscal"); },
         "Uma configuração pendente", {"Dados da empresa", "IE da empresa", "Configurações NFC-e"}},
        {"everything",
         [this] { db()->execute("INSERT INTO config_fiscal (id_config_fiscal, cst_icms, cst_pis_cofins) VALUES ('f', '102', '99')"); },
         "Nenhuma configuração pendente", {"Dados da empresa", "IE da empresa", "Configuração fiscal", "Configurações NFC-e"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.nome);
        c.preparar();
        // Returns to the root first, so that each case opens the page anew and reads the rows just
        // prepared.
        Modular::instance().navigate(QStringLiteral("/"));
        Modular::instance().pushNamed(QStringLiteral("/configuracoes_pendentes_nfe/"));
        // Total and green items must match in the same poll. During loading the list is empty and
        // the text already says that nothing is pending, so for "everything" the total alone could
        // match too early.
        EXPECT_TRUE(ScreenTest::waitFor([&] { return total() == c.total && completos() == c.verdes; }))
            << total().toStdString() << " " << completos().join(", ").toStdString();
        ScreenTest::saveScreenshot(QStringLiteral("configuracoes_pendentes_nfe_%1").arg(c.verdes.size()));
    }
}

TEST_F(ConfiguracoesPendentesNFePageTest, AnItemOpensItsScreenAndTheListIsReadAgainOnReturn) {
    empresa(QStringLiteral("sp"));
    Modular::instance().pushNamed(QStringLiteral("/configuracoes_pendentes_nfe/"));
    // With the company given and the tax rules in place, the NFC-e settings are the one item left.
    ASSERT_TRUE(ScreenTest::waitFor([] { return total() == QStringLiteral("Uma configuração pendente"); }));
    QWidget* nfce = ScreenTest::shownWhen(QStringLiteral("Configurações NFC-e"));
    ASSERT_NE(nfce, nullptr);
    ScreenTest::click(nfce);
    ASSERT_NE(ScreenTest::shownWhen(QStringLiteral("NfeConfigPage")), nullptr);
    // Written straight to the database while the settings screen is open, so the list can learn of
    // it only by reading again.
    nfe(true);
    // Closing the screen ends the wait in the controller's `abrir`, which then starts the new
    // read.
    Navigator::instance().popRoute();
    ASSERT_TRUE(ScreenTest::waitFor([] {
        QWidget* item = ScreenTest::find(QStringLiteral("Configurações NFC-e"));
        // The button is tested along with the text, because the text reads the same while the list
        // is still loading.
        return total() == QStringLiteral("Nenhuma configuração pendente") && item && item->property("completed").toBool();
    }));

    // Looked up only now: the reread has rebuilt the buttons, so one found earlier, such as
    // `nfce`, must not be used any more.
    QWidget* dados = ScreenTest::shownWhen(QStringLiteral("Dados da empresa"));
    ASSERT_NE(dados, nullptr);
    ScreenTest::click(dados);
    ASSERT_TRUE(ScreenTest::waitFor([] { return paginaProvisoria() == QStringLiteral("Dados da empresa"); }));
}

}  // namespace configuracoes_pendentes_nfe_page_test
