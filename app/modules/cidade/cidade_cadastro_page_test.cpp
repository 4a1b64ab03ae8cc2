/*
 * Drives the city registration form from the list, through editing, adding and deleting, and
 * compares the list and the table after each step. The steps run against the application's full
 * schema, because the refusal to delete a city in use comes from the database. `naPagina` takes
 * the page's name, the action that opens it and the steps to run there; afterwards `lista` waits
 * for the list to show a given city again.
 */
#include <gtest/gtest.h>

#include <QComboBox>
#include <QTest>

#include "app/modules/cidade/pages/busca/cidade_busca_page.h"
#include "app/modules/configuracoes/testdata/configuracoes_screen_test.h"
#include "app/shared/components/form_fields/text_form_field_widget.h"
#include "app/testdata/app_database_test.h"
#include "testing/flow_testing.h"

namespace cidade_cadastro_page_test {

// Failures show texts as texts.
void PrintTo(const QString& text, std::ostream* os) { *os << '"' << text.toStdString() << '"'; }

// The city screens as the settings menu opens them, over the whole schema and its triggers
// with three cities, one of them at a customer's address.
class CidadeCadastroPageTest : public ConfiguracoesScreenTest<AppDatabaseTest> {
protected:
    // The city and the customer go in before the address that refers to both. The list is opened
    // last, so that its first load already finds the three cities. Curitiba is the one in use;
    // Londrina and São Paulo can be deleted.
    void SetUp() override {
        ConfiguracoesScreenTest::SetUp();
        db()->execute("INSERT INTO cidade (id_cidade, data_hora_criado, codigo_cidade, descricao, sigla_estado) VALUES "
                      "('cwb', '2024-01-01T00:00:00.000', 4106902, 'Curitiba', 'PR'), "
                      "('ldb', '2024-01-01T00:00:00.000', 4113700, 'Londrina', 'PR'), "
                      "('sp', '2024-01-01T00:00:00.000', 3550308, 'São Paulo', 'SP')");
        db()->execute("INSERT INTO cliente (id_cliente, nome) VALUES ('c', 'Ana')");
        db()->execute("INSERT INTO cliente_endereco (id_cliente_endereco, id_cidade, id_cliente, nome) "
                      "VALUES ('e', 'cwb', 'c', 'Casa')");
        Modular::instance().pushReplacementNamed(QStringLiteral("/configuracoes/cidade/"));
    }

    // Waits until the row named by `chave` is in the list. After adding a city, pass the new
    // city's key, or the wait may end on a list that does not have it yet.
    static CidadeBuscaPage* lista(const QString& chave = QStringLiteral("Cidade 4106902")) {
        return RoutedScreenTest::listaMostrando<CidadeBuscaPage>(QStringLiteral("CidadeBuscaPage"), chave);
    }
    static QStringList linhas(CidadeBuscaPage* page) {
        QStringList found;
        for (const CidadeDto& c : page->filtered()) found << c.descricao + QLatin1Char('-') + c.siglaEstado;
        return found;
    }
    static QString erroDoCampo(const QString& campo) {
        auto* field = qobject_cast<TextFormFieldWidget*>(ScreenTest::find(campo)->parentWidget());
        return field ? field->shownError() : QStringLiteral("<none>");
    }
    static QComboBox* uf() { return ScreenTest::find<QComboBox>(QStringLiteral("Drop uf")); }
};

// Edits Curitiba first, then takes a new city through each refusal before it is stored: empty
// fields, an overlong code, letters in the code, a code that is one digit short, and no state. The
// row count stays at 3 until the last save.
TEST_F(CidadeCadastroPageTest, AStoredCityOpensFilledAndANewOneIsCheckedBeforeItIsStoredInItsPlace) {
    CidadeBuscaPage* page = lista();
    ASSERT_NE(page, nullptr);
    naPagina(QStringLiteral("CidadeCadastroPage"), [page] { tocar(page, QStringLiteral("Cidade 4106902")); }, [](QWidget*) {
        EXPECT_EQ(texto(QStringLiteral("Código IBGE")), QStringLiteral("4106902"));
        EXPECT_EQ(texto(QStringLiteral("Descrição")), QStringLiteral("Curitiba"));
        EXPECT_EQ(uf()->currentText(), QStringLiteral("PR - Paraná"));
        EXPECT_NE(ScreenTest::find(QStringLiteral("Excluir")), nullptr) << "a stored city can be deleted";
        ScreenTest::saveScreenshot(QStringLiteral("cidade_cadastro_1366x768"));
        digitar(QStringLiteral("Descrição"), QStringLiteral("Curitiba Capital"));
        clicarSalvar();
    });
    page = lista(QStringLiteral("Cidade 4106902"));
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(linhas(page), (QStringList{"Curitiba Capital-PR", "Londrina-PR", "São Paulo-SP"}));

    naPagina(QStringLiteral("CidadeCadastroPage"), [] { ScreenTest::click(ScreenTest::find(QStringLiteral("FAB"))); }, [this](QWidget*) {
        EXPECT_EQ(ScreenTest::find(QStringLiteral("Excluir")), nullptr) << "a new city cannot be deleted";
        EXPECT_EQ(uf()->currentIndex(), -1) << "no state until one is chosen";
        clicarSalvar();
        EXPECT_EQ(erroDoCampo(QStringLiteral("Código IBGE")), QStringLiteral("Campo obrigatório"));
        EXPECT_EQ(erroDoCampo(QStringLiteral("Descrição")), QStringLiteral("Campo obrigatório"));
        digitar(QStringLiteral("Código IBGE"), QStringLiteral("41069020"));
        EXPECT_EQ(texto(QStringLiteral("Código IBGE")), QStringLiteral("4106902")) << "seven digits at most";
        digitar(QStringLiteral("Código IBGE"), QStringLiteral("41a5"));
        EXPECT_EQ(texto(QStringLiteral("Código IBGE")), QStringLiteral("415")) << "digits only";
        // Six digits pass the input filter but not the check on saving, so this error differs from
        // the one for an empty field. The name is typed in lower case to show that the form
        // capitalises it.
        digitar(QStringLiteral("Código IBGE"), QStringLiteral("410480"));
        digitar(QStringLiteral("Descrição"), QStringLiteral("cascavel"));
        clicarSalvar();
        EXPECT_EQ(erroDoCampo(QStringLiteral("Código IBGE")), QStringLiteral("Código IBGE inválido"));
        EXPECT_EQ(texto(QStringLiteral("Descrição")), QStringLiteral("Cascavel"));
        EXPECT_EQ(count("SELECT COUNT(*) FROM cidade"), 3);

        digitar(QStringLiteral("Código IBGE"), QStringLiteral("4104808"));
        // A missing state is not checked under a field here but arrives as an error message, so
        // `aoErro` has to be listening before the save is clicked.
        QString erro;
        aoErro(erro);
        clicarSalvar();
        ASSERT_TRUE(ScreenTest::waitFor([&erro] { return !erro.isEmpty(); }));
        EXPECT_TRUE(erro.contains(QStringLiteral("UF inválida|"))) << erro.toStdString();
        EXPECT_EQ(count("SELECT COUNT(*) FROM cidade"), 3);
        EXPECT_NE(ScreenTest::find(QStringLiteral("CidadeCadastroPage")), nullptr) << "the form stays open";

        uf()->setFocus();
        // A combo box selects the item that starts with the typed letters, so "PR" picks "PR -
        // Paraná" without opening the list.
        QTest::keyClicks(uf(), QStringLiteral("PR"));
        EXPECT_EQ(uf()->currentText(), QStringLiteral("PR - Paraná"));
        ScreenTest::saveScreenshot(QStringLiteral("cidade_cadastro_nova"));
        clicarSalvar();
    });
    page = lista(QStringLiteral("Cidade 4104808"));
    ASSERT_NE(page, nullptr);
    // Cascavel was stored last but comes first, since the list is ordered by name and not by
    // insertion.
    EXPECT_EQ(linhas(page), (QStringList{"Cascavel-PR", "Curitiba Capital-PR", "Londrina-PR", "São Paulo-SP"}));
    EXPECT_EQ(count("SELECT COUNT(*) FROM cidade WHERE descricao = 'Cascavel' AND sigla_estado = 'PR' AND "
                    "codigo_cidade = 4104808 AND data_hora_criado IS NOT NULL"),
              1);
}

TEST_F(CidadeCadastroPageTest, ACityACustomerUsesStaysWithTheTablesMessageAndAnUnusedOneLeavesTheList) {
    window->resize(ScreenTest::kPortrait);
    CidadeBuscaPage* page = lista();
    ASSERT_NE(page, nullptr);
    // Confirms a deletion through the dialog, whose handler has to be in place before "Excluir" is
    // clicked. Pass a string to catch the expected error, which must outlive the dialog, or null
    // when the deletion should succeed.
    const auto deletar = [](QString* erro) {
        ASSERT_TRUE(ScreenTest::waitFor([] { return ScreenTest::find(QStringLiteral("Excluir")) != nullptr; }));
        ScreenTest::whenShown(QStringLiteral("DeleteConfirmationWidget"), [erro](QWidget*) {
            if (erro) aoErro(*erro);
            ScreenTest::click(ScreenTest::find(QStringLiteral("BtnDelete")));
        });
        ScreenTest::click(ScreenTest::find(QStringLiteral("Excluir")));
    };
    naPagina(QStringLiteral("CidadeCadastroPage"), [page] { tocar(page, QStringLiteral("Cidade 4106902")); }, [&deletar](QWidget*) {
        ScreenTest::saveScreenshot(QStringLiteral("cidade_cadastro_portrait"));
        QString erro;
        deletar(&erro);
        ASSERT_TRUE(ScreenTest::waitFor([&erro] { return !erro.isEmpty(); }));
        EXPECT_TRUE(erro.contains(QStringLiteral("Há cliente(s) utilizando esta cidade.|"))) << erro.toStdString();
        EXPECT_NE(ScreenTest::find(QStringLiteral("CidadeCadastroPage")), nullptr) << "the form stays open";
        // A refused deletion leaves the form open, so the test closes it itself to get back to the
        // list.
        Navigator::instance().popRoute();
    });
    EXPECT_EQ(count("SELECT COUNT(*) FROM cidade WHERE data_hora_deletado IS NULL"), 3);

    page = lista();
    ASSERT_NE(page, nullptr);
    naPagina(QStringLiteral("CidadeCadastroPage"), [page] { tocar(page, QStringLiteral("Cidade 4113700")); },
             [&deletar](QWidget*) { deletar(nullptr); });
    page = lista();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(linhas(page), (QStringList{"Curitiba-PR", "São Paulo-SP"}));
    // The deleted city leaves the list, but its row stays in the table with the deletion time
    // filled in.
    EXPECT_EQ(count("SELECT COUNT(*) FROM cidade WHERE id_cidade = 'ldb' AND data_hora_deletado IS NOT NULL"), 1);
}

}  // namespace cidade_cadastro_page_test
