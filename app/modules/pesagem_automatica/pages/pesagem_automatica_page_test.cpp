/*
 * Drives the real settings screen: each test opens its route, finds widgets by object name, clicks
 * and types, then checks the tables once the page has closed. The checks inside the page compare
 * what the widgets show with the controller's state, and the counts afterwards prove what was
 * saved. Rows a test needs are inserted before the page opens, since the screen loads its data on
 * opening.
 */
#include "app/modules/pesagem_automatica/pages/pesagem_automatica_page.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>

#include "app/modules/aplicativo_vinculado/testdata/aplicativo_vinculado_screen_test.h"
#include "app/modules/pesagem_automatica/testdata/produtos_vendidos.h"
#include "app/modules/produto/dtos/produto_dto.h"
#include "app/shared/utils/aplicativo_vinculado_encrypter_aes.h"

namespace pesagem_automatica_page_test {

class PesagemAutomaticaPageTest : public AplicativoVinculadoScreenTest {
protected:
    // Waits until the password field can be found, not just the page, so that a test does not act
    // on a half-built form. Callers assert the result before using it.
    static PesagemAutomaticaPage* pagina() {
        return ScreenTest::shownWhen<PesagemAutomaticaPage>(QStringLiteral("PesagemAutomaticaPage"),
                                                            [](PesagemAutomaticaPage*) { return ScreenTest::find(QStringLiteral("Senha")); });
    }
    static void abrir() { Modular::instance().pushNamed(QStringLiteral("/configuracoes/pesagem_automatica_config")); }
    // Both rows name their description label alike, so the search goes through the row. A missing
    // row gives a null string, which makes the comparison fail instead of crashing the test.
    static QString descricao(const QString& linha) {
        QWidget* row = ScreenTest::find(linha);
        return row ? row->findChild<QLabel*>(QStringLiteral("Descricao produto"))->text() : QString();
    }
    // With 3 decimal places the product counts as sold by weight, with 0 as sold by the unit; the
    // controller refuses the wrong kind for a row.
    static ProdutoDto catalogo(const char* id, int casas) {
        ProdutoDto p;
        p.base = BaseDtoFields{QString::fromUtf8(id), {}, {}, {}};
        p.descricao = QString::fromUtf8(id);
        p.prodUnidade.numeroCasasDecimais = casas;
        return p;
    }
};

TEST_F(PesagemAutomaticaPageTest, TheProductRowsFollowTheChoicesAndTheSwitch) {
    inserirProdutosVendidos({"Bufê a kg", "Bufê Livre"});
    naPagina(QStringLiteral("PesagemAutomaticaPage"), abrir, [&](QWidget*) {
        PesagemAutomaticaPage* page = pagina();
        ASSERT_NE(page, nullptr);
        QWidget* livre = ScreenTest::find(QStringLiteral("Buffet Livre"));
        EXPECT_EQ(descricao(QStringLiteral("Produto Principal")), QStringLiteral("Selecione um produto"));
        EXPECT_FALSE(livre->findChild<QLabel*>(QStringLiteral("Descricao produto"))->isEnabled()) << "the switch is off";

        // The choices go straight to the controller, bypassing the search screen. The labels can
        // change only if the page listens to the controller, which is what the next lines check.
        page->controller().selecionarProduto(true, catalogo("Bufê a kg", 3));
        page->controller().selecionarProduto(false, catalogo("Bufê Livre", 0));
        EXPECT_EQ(descricao(QStringLiteral("Produto Principal")), QStringLiteral("Bufê a kg"));
        EXPECT_EQ(descricao(QStringLiteral("Buffet Livre")), QStringLiteral("Bufê Livre"));
        auto* limparLivre = livre->findChild<QToolButton*>(QStringLiteral("Limpar produto"));
        // Asserted before the click: the clear button is visible only while its row has a product,
        // here with the switch still off.
        ASSERT_TRUE(limparLivre->isVisible());
        fotografar(QStringLiteral("pesagem_automatica_produtos"));
        ScreenTest::click(limparLivre);
        EXPECT_EQ(descricao(QStringLiteral("Buffet Livre")), QStringLiteral("Selecione um produto"))
            << "the clear button works on the disabled row";

        // The switch goes on after the free-buffet product was cleared. With no device linked,
        // this combination can still be saved.
        ScreenTest::click(ScreenTest::find(QStringLiteral("Habilitar buffet livre")));
        EXPECT_TRUE(page->controller().configStore().produtoBuffetLivreHabilitado);
        EXPECT_TRUE(livre->findChild<QLabel*>(QStringLiteral("Descricao produto"))->isEnabled());
        EXPECT_TRUE(page->controller().formChanged());

        ScreenTest::type(ScreenTest::find(QStringLiteral("Senha")), QStringLiteral("1234"));
        clicarSalvar();
    });
    EXPECT_EQ(count("SELECT COUNT(*) FROM config_pesagem_automatica WHERE produto_buffet_livre_habilitado = 1"), 1);
    // Two products were chosen and the free-buffet one was cleared before its first save, so the
    // main product is the one live row.
    EXPECT_EQ(count("SELECT COUNT(*) FROM pesagem_automatica_produto WHERE data_hora_deletado IS NULL"), 1)
        << "the cleared choice leaves no live row";
}

// With the base off, "+" first offers to activate it; closing that offer ends the flow.
TEST_F(PesagemAutomaticaPageTest, AddingADeviceWithTheBaseOffOffersToActivateItFirst) {
    naPagina(QStringLiteral("PesagemAutomaticaPage"), abrir, [&](QWidget*) {
        ASSERT_NE(pagina(), nullptr);
        // The empty-list text is the sign that the device list has been drawn, so the picture and
        // the click come after it.
        ASSERT_TRUE(ScreenTest::waitFor([] { return ScreenTest::find(QStringLiteral("Nenhum dispositivo vinculado")); }));
        fotografar(QStringLiteral("pesagem_automatica"));
        bool ofereceu = false;
        // Registered before the click that opens the dialog, so the handler is already waiting
        // when the card appears.
        ScreenTest::whenShown(QStringLiteral("HabilitarBaseDialog card"), [&](QWidget*) {
            ofereceu = true;
            fotografar(QStringLiteral("pesagem_automatica_habilitar_base"));
            ScreenTest::click(ScreenTest::findButton(QStringLiteral("CANCELAR")));
        });
        ScreenTest::click(ScreenTest::find(QStringLiteral("Adicionar dispositivo")));
        // Waits for both the offer and its closing. Checking for the linking dialog earlier could
        // pass simply because the flow had not got that far.
        ASSERT_TRUE(ScreenTest::waitFor([&] { return ofereceu && !Navigator::instance().topDialog(); }));
        EXPECT_EQ(ScreenTest::find(QStringLiteral("VinculacaoDispositivoDialog")), nullptr);
        // Nothing is saved in this test, so it leaves the page by itself.
        Navigator::instance().popRoute();
    });
}

// An unreadable stored password still opens the settings as stored, says so, and the new
// password saved replaces it in the same row, the other settings kept.
TEST_F(PesagemAutomaticaPageTest, AnUnreadableStoredPasswordIsAskedForAgainAndReplaced) {
    // Inserted by SQL because saving through the repository would encrypt the password and make it
    // readable. The switch is stored as 1 to have another setting whose survival can be checked.
    db()->execute("INSERT INTO config_pesagem_automatica (id_config_pesagem_automatica, data_hora_criado, senha, "
                  "produto_buffet_livre_habilitado) VALUES ('c1', '2026-01-05T09:00:00.000', 'MTIzNA==', 1)");
    QString erro;
    // Set up before the page opens, because the error is raised while the settings load.
    aoErro(erro);
    naPagina(QStringLiteral("PesagemAutomaticaPage"), abrir, [&](QWidget*) {
        PesagemAutomaticaPage* page = pagina();
        ASSERT_NE(page, nullptr);
        // A fatal failure inside a helper returns from that helper alone; this wrapper makes it
        // end the page callback as well.
        ASSERT_NO_FATAL_FAILURE(avisouSenhaIlegivel(erro));
        EXPECT_TRUE(page->controller().configStore().produtoBuffetLivreHabilitado);
        auto* senha = ScreenTest::find<QLineEdit>(QStringLiteral("Senha"));
        // The field is left empty, so the unreadable stored text is not shown as if it were the
        // password.
        EXPECT_TRUE(senha->text().isEmpty());
        ScreenTest::type(senha, QStringLiteral("1357"));
        clicarSalvar();
    });
    // Still one row, so the save updated the stored settings and did not insert a second record.
    ASSERT_EQ(count("SELECT COUNT(*) FROM config_pesagem_automatica"), 1);
    EXPECT_EQ(count("SELECT COUNT(*) FROM config_pesagem_automatica WHERE produto_buffet_livre_habilitado = 1"), 1);
    // Reads the raw column under the original id and decrypts it: the new password was written
    // encrypted, into the same row.
    EXPECT_EQ(AplicativoVinculadoEncrypterAes::decrypt(
                  db()->rawQuery("SELECT senha FROM config_pesagem_automatica WHERE id_config_pesagem_automatica = 'c1'")
                      .first()
                      .first()
                      .toString()),
              QStringLiteral("1357"));
}

}  // namespace pesagem_automatica_page_test
