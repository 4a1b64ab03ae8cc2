#include "app/modules/busca_preco/pages/busca_preco_page.h"

#include <gtest/gtest.h>

#include <QLineEdit>
#include <QToolButton>

#include "app/modules/aplicativo_vinculado/testdata/aplicativo_vinculado_screen_test.h"
#include "app/shared/utils/aplicativo_vinculado_encrypter_aes.h"

namespace busca_preco_page_test {

class BuscaPrecoPageTest : public AplicativoVinculadoScreenTest {
protected:
    static BuscaPrecoPage* pagina() {
        return ScreenTest::shownWhen<BuscaPrecoPage>(QStringLiteral("BuscaPrecoPage"),
                                                     [](BuscaPrecoPage*) { return ScreenTest::find(QStringLiteral("Senha")); });
    }
    static void abrir() { Modular::instance().pushNamed(QStringLiteral("/configuracoes/busca_preco_config")); }
    void vinculado(const QString& id, const QString& nome) {
        db()->execute("INSERT INTO busca_preco_vinculacao (id_busca_preco_vinculacao, data_hora_criado, busca_preco_id_vinculacao, "
                      "nome_dispositivo) VALUES (?, '2026-01-05T09:00:00.000', 'L-9', ?)",
                      {id, nome});
    }
};

// A first opening has no settings; four digits create the row and the next opening shows them.
TEST_F(BuscaPrecoPageTest, ThePasswordTakesFourDigitsOnlyAndComesBackOnTheNextOpening) {
    naPagina(QStringLiteral("BuscaPrecoPage"), abrir, [&](QWidget*) {
        ASSERT_NE(pagina(), nullptr);
        auto* senha = ScreenTest::find<QLineEdit>(QStringLiteral("Senha"));
        EXPECT_TRUE(senha->text().isEmpty());
        EXPECT_EQ(senha->echoMode(), QLineEdit::Password);
        ScreenTest::type(senha, QStringLiteral("1a2b3"));
        EXPECT_EQ(senha->text(), QStringLiteral("123")) << "letters enter nothing";
        clicarSalvar();
        EXPECT_EQ(campo(QStringLiteral("Senha"))->shownError(), QStringLiteral("A senha deve conter 4 dígitos numéricos."));
        EXPECT_EQ(count("SELECT COUNT(*) FROM busca_preco_config"), 0);
        ScreenTest::type(senha, QStringLiteral("45"));
        EXPECT_EQ(senha->text(), QStringLiteral("1234")) << "a fifth digit is not accepted";

        pagina()->controller().setFormChanged(false);
        auto* olho = ScreenTest::find<QToolButton>(QStringLiteral("Btn senha"));
        EXPECT_EQ(olho->toolTip(), QStringLiteral("Mostrar"));
        ScreenTest::click(olho);
        EXPECT_EQ(senha->echoMode(), QLineEdit::Normal);
        EXPECT_EQ(olho->toolTip(), QStringLiteral("Esconder"));
        EXPECT_FALSE(pagina()->controller().formChanged()) << "showing the digits is no edit";
        pagina()->controller().setFormChanged(true);
        fotografar(QStringLiteral("busca_preco"));
        clicarSalvar();
    });
    EXPECT_EQ(count("SELECT COUNT(*) FROM busca_preco_config"), 1);
    naPagina(QStringLiteral("BuscaPrecoPage"), abrir, [&](QWidget*) {
        ASSERT_NE(pagina(), nullptr);
        EXPECT_TRUE(ScreenTest::waitFor([] { return ScreenTest::find<QLineEdit>(QStringLiteral("Senha"))->text() == "1234"; }));
        Navigator::instance().popRoute();
    });
}

TEST_F(BuscaPrecoPageTest, DevicesAreListedRemovedOnlyOnConfirmationAndLinkingNeedsTheCentralisedBase) {
    vinculado(QStringLiteral("d1"), QStringLiteral("balcão"));
    naPagina(QStringLiteral("BuscaPrecoPage"), abrir, [&](QWidget*) {
        ASSERT_NE(pagina(), nullptr);
        ASSERT_TRUE(ScreenTest::waitFor([] { return ScreenTest::find(QStringLiteral("Dispositivo 0")) != nullptr; }));
        EXPECT_TRUE(mostra(QStringLiteral("Dispositivo 0"), QStringLiteral("B"))) << "the initial in capitals";
        EXPECT_TRUE(mostra(QStringLiteral("Dispositivo 0"), QStringLiteral("balcão")));
        fotografar(QStringLiteral("busca_preco_dispositivo"));

        ScreenTest::whenShown(QStringLiteral("REMOVER"), [](QWidget*) { ScreenTest::click(ScreenTest::findButton(QStringLiteral("CANCELAR"))); });
        ScreenTest::click(ScreenTest::find(QStringLiteral("Remover dispositivo")));
        ASSERT_TRUE(ScreenTest::waitFor([] { return !Navigator::instance().topDialog(); }));
        EXPECT_NE(ScreenTest::find(QStringLiteral("Dispositivo 0")), nullptr);
        EXPECT_EQ(count("SELECT COUNT(*) FROM busca_preco_vinculacao WHERE data_hora_deletado IS NULL"), 1);

        ScreenTest::whenShown(QStringLiteral("REMOVER"), [](QWidget* botao) {
            QStringList textos;
            for (const QLabel* label : Navigator::instance().topDialog()->findChildren<QLabel*>()) textos << label->text();
            EXPECT_TRUE(textos.contains(QStringLiteral("Você deseja remover o dispositivo \"balcão\"?"))) << textos.join('|').toStdString();
            EXPECT_TRUE(textos.contains(QStringLiteral("Remover dispositivo")));
            ScreenTest::click(botao);
        });
        ScreenTest::click(ScreenTest::find(QStringLiteral("Remover dispositivo")));
        ASSERT_TRUE(ScreenTest::waitFor([] { return ScreenTest::find(QStringLiteral("Nenhum dispositivo vinculado")) != nullptr; }));
        EXPECT_EQ(count("SELECT COUNT(*) FROM busca_preco_vinculacao WHERE data_hora_deletado IS NULL"), 0);

        // The price checker opens its linking dialog with the base off and meets the refusal.
        ScreenTest::whenShown(QStringLiteral("VinculacaoDispositivoDialog"), [&](QWidget*) {
            EXPECT_FALSE(Navigator::instance().topDialog()->dismiss()) << "only CANCELAR leaves the linking dialog";
            auto* codigo = ScreenTest::find<QLineEdit>(QStringLiteral("Código de vinculação"));
            ScreenTest::type(codigo, QStringLiteral("ab1"));
            EXPECT_EQ(codigo->text(), QStringLiteral("AB1"));
            auto* nome = ScreenTest::find<QLineEdit>(QStringLiteral("Nome do dispositivo"));
            ScreenTest::type(nome, QStringLiteral("x"));
            nome->selectAll();
            ScreenTest::press(nome, Qt::Key_Backspace);
            EXPECT_EQ(campo(QStringLiteral("Nome do dispositivo"))->shownError(), QStringLiteral("Campo obrigatório"))
                << "validated as soon as it is edited";
            ScreenTest::type(nome, QStringLiteral("Corredor 3"));
            fotografar(QStringLiteral("busca_preco_vinculacao"));
            ScreenTest::click(ScreenTest::find(QStringLiteral("VINCULAR")));
        });
        QString erro;
        aoErro(erro);
        ScreenTest::click(ScreenTest::find(QStringLiteral("Adicionar dispositivo")));
        ASSERT_TRUE(ScreenTest::waitFor([&] { return !erro.isEmpty(); }));
        EXPECT_TRUE(erro.contains(QStringLiteral("Erro ao vincular dispositivo: Sincronização com o cloud não está ativada.")))
            << erro.toStdString();
        EXPECT_EQ(count("SELECT COUNT(*) FROM busca_preco_vinculacao WHERE data_hora_deletado IS NULL"), 0);
        ASSERT_TRUE(ScreenTest::waitFor([] { return !Navigator::instance().topDialog(); }));
        Navigator::instance().popRoute();
    });
}

// A stored password that does not decrypt (another installation's key, a damaged row) leaves the
// page usable: it says so, and the new password saved replaces it in the same row.
TEST_F(BuscaPrecoPageTest, AnUnreadableStoredPasswordIsAskedForAgainAndReplaced) {
    db()->execute("INSERT INTO busca_preco_config (id_busca_preco_config, data_hora_criado, senha) VALUES "
                  "('c1', '2026-01-05T09:00:00.000', 'AAAAAAAAAAAAAAAAAAAAAA==')");
    QString erro;
    aoErro(erro);
    naPagina(QStringLiteral("BuscaPrecoPage"), abrir, [&](QWidget*) {
        ASSERT_NE(pagina(), nullptr);
        ASSERT_NO_FATAL_FAILURE(avisouSenhaIlegivel(erro));
        auto* senha = ScreenTest::find<QLineEdit>(QStringLiteral("Senha"));
        EXPECT_TRUE(senha->text().isEmpty());
        // Saved as it came, the settings would store an empty password: the field refuses it.
        pagina()->controller().setFormChanged(true);
        clicarSalvar();
        EXPECT_EQ(campo(QStringLiteral("Senha"))->shownError(), QStringLiteral("Campo obrigatório"));
        EXPECT_EQ(db()->rawQuery("SELECT senha FROM busca_preco_config").first().first().toString(),
                  QStringLiteral("AAAAAAAAAAAAAAAAAAAAAA=="));
        ScreenTest::type(senha, QStringLiteral("2468"));
        clicarSalvar();
    });
    ASSERT_EQ(count("SELECT COUNT(*) FROM busca_preco_config"), 1);
    EXPECT_EQ(AplicativoVinculadoEncrypterAes::decrypt(
                  db()->rawQuery("SELECT senha FROM busca_preco_config WHERE id_busca_preco_config = 'c1'").first().first().toString()),
              QStringLiteral("2468"));
}

}  // namespace busca_preco_page_test
