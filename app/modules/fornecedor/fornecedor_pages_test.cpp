/*
 * Runs the supplier list and form through the router against a database, checking both what the
 * screens show and what the rows hold. The fixture stores one supplier and opens the list on it;
 * the tests then add a supplier, edit the stored one, pick it and delete it. Steps that happen on
 * a page about to open are handed over beforehand as callbacks, and the list is looked up by a
 * row's key before it is read or tapped.
 */
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QScrollArea>
#include <QTest>
#include <QToolButton>

#include "app/modules/configuracoes/testdata/configuracoes_screen_test.h"
#include "app/modules/fornecedor/pages/busca/fornecedor_busca_page.h"
#include "app/modules/fornecedor/pages/cadastro/fornecedor_cadastro_page.h"
#include "app/modules/fornecedor/services/fornecedor_service.h"
#include "app/shared/components/form_fields/text_form_field_widget.h"
#include "app/shared/components/scaffold_form/scaffold_form.h"
#include "app/testdata/app_database_test.h"
#include "testing/flow_testing.h"

namespace fornecedor_pages_test {

// Failures show texts as texts.
void PrintTo(const QString& text, std::ostream* os) { *os << '"' << text.toStdString() << '"'; }

// The supplier screens as the settings menu opens them, over the whole schema with one
// stored supplier and two cities.
class FornecedorPagesTest : public ConfiguracoesScreenTest<AppDatabaseTest> {
protected:
    void SetUp() override {
        // The base fixture comes first, because the lines below already use the database and the
        // router.
        ConfiguracoesScreenTest::SetUp();
        // The cities go in before the supplier, so that "cwb" names a stored row when the supplier
        // refers to it.
        db()->execute("INSERT INTO cidade (id_cidade, data_hora_criado, codigo_cidade, descricao, sigla_estado) VALUES "
                      "('cwb', '2024-01-01T00:00:00.000', 4106902, 'Curitiba', 'PR'), "
                      "('sp', '2024-01-01T00:00:00.000', 3550308, 'São Paulo', 'SP')");
        FornecedorDto atacado;
        atacado.base = BaseDtoFields{};
        atacado.nomeFantasia = "Sol Atacado";
        atacado.razaoSocial = "Sol Comércio Ltda";
        atacado.cpfCnpj = "11444777000161";
        atacado.fone = "(41) 3333-4444";
        atacado.endereco.emplace();
        atacado.endereco->logradouro = "Rua XV";
        atacado.endereco->cidade.emplace();
        // Only the city's id is given. The form is later expected to show "Curitiba", so the name
        // has to come from the city table and not from this record.
        atacado.endereco->cidade->base = BaseDtoFields{"cwb", {}, {}, {}};
        // Kept as returned, since chaveSol() builds the row key from its id.
        solAtacado = FornecedorService().saveOrUpdate(atacado);
        // Opened last, so that the list's first fetch already finds the supplier.
        Modular::instance().pushReplacementNamed(QStringLiteral("/configuracoes/fornecedor/"));
    }

    FornecedorBuscaPage* lista(const QString& chave) {
        return RoutedScreenTest::listaMostrando<FornecedorBuscaPage>(QStringLiteral("FornecedorBuscaPage"), chave);
    }
    QString chaveSol() const { return FornecedorBuscaPage::chave(solAtacado); }
    // Gives "title | subtitle" for each row in model order, so comparing the result checks the
    // sorting as well as the texts.
    static QStringList linhas(FornecedorBuscaPage* page) {
        QStringList found;
        for (int i = 0; i < page->model().rowCount(); ++i)
            found << page->model().item(i).tile.title + QStringLiteral(" | ") + page->model().item(i).tile.subtitle;
        return found;
    }
    static QString erroDoCampo(const QString& campo) {
        auto* field = qobject_cast<TextFormFieldWidget*>(ScreenTest::find(campo)->parentWidget());
        return field ? field->shownError() : QStringLiteral("<none>");
    }
    // Picks the city in the city list, which the city field opens.
    static void escolherCidade(const QString& chave) {
        // Registered before the click below, which is what opens the city list.
        ScreenTest::whenShown(QStringLiteral("CidadeBuscaPage"), [chave](QWidget*) {
            auto* cidades = RoutedScreenTest::listaMostrando<DefaultListBase>(QStringLiteral("CidadeBuscaPage"), chave);
            ASSERT_NE(cidades, nullptr);
            tocar(cidades, chave);
        });
        clicarNoFormulario(QStringLiteral("Cidade"));
    }
    // Scrolls the form to the piece with this key, as the operator does, and clicks it.
    static void clicarNoFormulario(const QString& chave) {
        auto* pagina = ScreenTest::find<FornecedorCadastroPage>(QStringLiteral("FornecedorCadastroPage"));
        ASSERT_NE(pagina, nullptr);
        // Looked up under the form page, so that a widget of the same name on another page is not
        // clicked instead.
        QWidget* alvo = pagina->findChild<QWidget*>(chave);
        ASSERT_NE(alvo, nullptr) << chave.toStdString();
        pagina->scaffold()->scrollArea()->ensureWidgetVisible(alvo);
        ScreenTest::click(alvo);
    }
    // Reads the row straight from the table, deleted ones included, as there is no filter on
    // data_hora_deletado. An unknown name gives an empty row.
    SqlRow linha(const QString& fantasia) {
        const QList<SqlRow> rows = db()->rawQuery("SELECT * FROM fornecedor WHERE nome_fantasia = ?", {fantasia});
        return rows.isEmpty() ? SqlRow() : rows.first();
    }

    FornecedorDto solAtacado;
};

TEST_F(FornecedorPagesTest, ANewSupplierIsCheckedStoredWithoutMaskAndListedInTradeNameOrder) {
    FornecedorBuscaPage* page = lista(chaveSol());
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(linhas(page), QStringList{"Sol Atacado | 11.444.777/0001-61"});
    // The arguments are the page to wait for, the step that opens it and the checks to run on it.
    naPagina(QStringLiteral("FornecedorCadastroPage"), [] { ScreenTest::click(ScreenTest::find(QStringLiteral("FAB"))); }, [this](QWidget*) {
        EXPECT_EQ(ScreenTest::find(QStringLiteral("Excluir")), nullptr) << "a new supplier cannot be deleted";
        // Saving the untouched form must report the required fields and keep the form open for the
        // typing that follows.
        clicarSalvar();
        EXPECT_EQ(erroDoCampo(QStringLiteral("Nome fantasia")), QStringLiteral("Campo obrigatório"));
        EXPECT_EQ(erroDoCampo(QStringLiteral("CPF/CNPJ")), QStringLiteral("Campo obrigatório"));
        digitar(QStringLiteral("Nome fantasia"), QStringLiteral("acougue boi"));
        digitar(QStringLiteral("Razão social"), QStringLiteral("Carnes Boi Ltda"));
        // Wrong only in its last digit. The second check digit of 529982247-2x comes from the
        // weighted sum 347: 3470 mod 11 is 5, so 25 is valid and 24 is not.
        digitar(QStringLiteral("CPF/CNPJ"), QStringLiteral("52998224724"));
        digitar(QStringLiteral("IE"), QStringLiteral("1234567890123"));
        // Nine digits, area code included, bring no WhatsApp button; the eleven typed next do.
        digitar(QStringLiteral("Telefone"), QStringLiteral("413333444"));
        EXPECT_EQ(ScreenTest::find(QStringLiteral("Btn whatsapp")), nullptr) << "nine digits";
        digitar(QStringLiteral("Telefone"), QStringLiteral("41999887766"));
        EXPECT_NE(ScreenTest::find(QStringLiteral("Btn whatsapp")), nullptr);
        clicarSalvar();
        EXPECT_EQ(texto(QStringLiteral("CPF/CNPJ")), QStringLiteral("529.982.247-24"));
        EXPECT_EQ(erroDoCampo(QStringLiteral("CPF/CNPJ")), QStringLiteral("CPF/CNPJ inválido"));
        EXPECT_EQ(erroDoCampo(QStringLiteral("IE")), QStringLiteral("O valor máximo é 999.999.999.999"));
        // Still only the fixture's supplier: the refused save wrote nothing.
        EXPECT_EQ(count("SELECT COUNT(*) FROM fornecedor"), 1);

        digitar(QStringLiteral("CPF/CNPJ"), QStringLiteral("52998224725"));
        digitar(QStringLiteral("IE"), QStringLiteral("123456789012"));
        escolherCidade(QStringLiteral("Cidade 3550308"));
        // The city arrives after its list has closed, so the test waits for the text and lets the
        // screen settle before looking at the focus.
        ASSERT_TRUE(ScreenTest::waitFor([] { return texto(QStringLiteral("Cidade")).contains(QStringLiteral("São Paulo")); }));
        ASSERT_TRUE(ScreenTest::settle());
        EXPECT_FALSE(ScreenTest::find<QLineEdit>(QStringLiteral("Nome fantasia"))->hasFocus())
            << "back from the city list, the form stays where the city is";
        ScreenTest::saveScreenshot(QStringLiteral("fornecedor_cadastro_1366x768"));
        clicarSalvar();
    });
    // Fetched again by key, which waits for the list to be back on screen after the form closes.
    page = lista(chaveSol());
    ASSERT_NE(page, nullptr);
    // The name was typed as "acougue boi"; the form capitalises its first letter, and the lookup
    // below uses that spelling.
    EXPECT_EQ(linhas(page), (QStringList{"Acougue boi | 529.982.247-25", "Sol Atacado | 11.444.777/0001-61"}));
    ScreenTest::saveScreenshot(QStringLiteral("fornecedor_busca_1366x768"));
    const SqlRow novo = linha(QStringLiteral("Acougue boi"));
    EXPECT_EQ(novo["cpf_cnpj"].toString(), QStringLiteral("52998224725"));
    EXPECT_EQ(novo["inscricao_estadual"].toString(), QStringLiteral("123456789012"));
    // Document and state registration are stored as bare digits, but the phone keeps its area code
    // in brackets: 41999887766 becomes "(41) 999887766".
    EXPECT_EQ(novo["fone"].toString(), QStringLiteral("(41) 999887766"));
    EXPECT_EQ(novo["id_cidade"].toString(), QStringLiteral("sp"));
}

TEST_F(FornecedorPagesTest, AStoredSupplierOpensFilledSavesOnlyAChangeAndLosesAClearedCity) {
    window->resize(ScreenTest::kPortrait);
    FornecedorBuscaPage* page = lista(chaveSol());
    ASSERT_NE(page, nullptr);
    // Read before the form opens. save() returns early when the form is unchanged, so an equal
    // timestamp afterwards shows that no update ran.
    const QString antes = linha(QStringLiteral("Sol Atacado"))["data_hora_ultima_alteracao"].toString();
    naPagina(QStringLiteral("FornecedorCadastroPage"), [this, page] { tocar(page, chaveSol()); }, [](QWidget*) {
        EXPECT_EQ(texto(QStringLiteral("Nome fantasia")), QStringLiteral("Sol Atacado"));
        EXPECT_EQ(texto(QStringLiteral("Razão social")), QStringLiteral("Sol Comércio Ltda"));
        EXPECT_EQ(texto(QStringLiteral("CPF/CNPJ")), QStringLiteral("11.444.777/0001-61"));
        EXPECT_EQ(texto(QStringLiteral("IE")), QString());
        EXPECT_TRUE(texto(QStringLiteral("Cidade")).contains(QStringLiteral("Curitiba")));
        // The delete button is waited for, not expected at once, so the screenshot includes it.
        ASSERT_TRUE(ScreenTest::waitFor([] { return ScreenTest::find(QStringLiteral("Excluir")) != nullptr; }));
        ScreenTest::saveScreenshot(QStringLiteral("fornecedor_cadastro_portrait"));
        clicarSalvar();
    });
    EXPECT_EQ(linha(QStringLiteral("Sol Atacado"))["data_hora_ultima_alteracao"].toString(), antes) << "nothing changed, nothing written";

    page = lista(chaveSol());
    ASSERT_NE(page, nullptr);
    naPagina(QStringLiteral("FornecedorCadastroPage"), [this, page] { tocar(page, chaveSol()); }, [](QWidget*) {
        // The city goes from Curitiba to São Paulo and is then cleared, so neither the stored nor
        // the newly picked id may reach the row.
        escolherCidade(QStringLiteral("Cidade 3550308"));
        ASSERT_TRUE(ScreenTest::waitFor([] { return texto(QStringLiteral("Cidade")).contains(QStringLiteral("São Paulo")); }));
        clicarNoFormulario(QStringLiteral("Limpar"));
        digitar(QStringLiteral("Nome fantasia"), QStringLiteral("Atacado Sol"));
        clicarSalvar();
    });
    page = lista(chaveSol());
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(linhas(page), QStringList{"Atacado Sol | 11.444.777/0001-61"});
    const SqlRow salvo = linha(QStringLiteral("Atacado Sol"));
    EXPECT_TRUE(salvo["id_cidade"].isNull()) << "a cleared city is stored as none";
    // Clearing the city must not take the rest of the address with it.
    EXPECT_EQ(salvo["logradouro"].toString(), QStringLiteral("Rua XV"));
}

TEST_F(FornecedorPagesTest, PickingHandsTheSupplierBackAndADeletedOneLeavesTheList) {
    // Set up before the route is pushed, because await() below holds the test until the picker has
    // closed.
    ScreenTest::whenShown(QStringLiteral("FornecedorBuscaPage"), [this](QWidget*) {
        FornecedorBuscaPage* busca = lista(chaveSol());
        ASSERT_NE(busca, nullptr);
        tocar(busca, chaveSol());
    });
    // Leaves the list that SetUp opened, which has the same object name as the picker.
    Modular::instance().navigate(QStringLiteral("/"));
    const std::optional<QVariant> escolhido = ScreenTest::await(Modular::instance().pushNamed(QStringLiteral("/configuracoes/fornecedor/buscar")));
    ASSERT_TRUE(escolhido.has_value());
    // The picker hands back the whole record in a QVariant, not just an id.
    EXPECT_EQ(escolhido->value<FornecedorDto>().nomeFantasia, QStringLiteral("Sol Atacado"));
    EXPECT_EQ(ScreenTest::find(QStringLiteral("FornecedorCadastroPage")), nullptr) << "picking opens no form";

    // The same list without picking mode, where a tap opens the form.
    Modular::instance().pushReplacementNamed(QStringLiteral("/configuracoes/fornecedor/"));
    FornecedorBuscaPage* page = lista(chaveSol());
    ASSERT_NE(page, nullptr);
    naPagina(QStringLiteral("FornecedorCadastroPage"), [this, page] { tocar(page, chaveSol()); }, [](QWidget*) {
        ASSERT_TRUE(ScreenTest::waitFor([] { return ScreenTest::find(QStringLiteral("Excluir")) != nullptr; }));
        // Ready before the delete button is clicked, as the confirmation appears in answer to that
        // click.
        ScreenTest::whenShown(QStringLiteral("DeleteConfirmationWidget"),
                              [](QWidget*) { ScreenTest::click(ScreenTest::find(QStringLiteral("BtnDelete"))); });
        ScreenTest::click(ScreenTest::find(QStringLiteral("Excluir")));
    });
    // The list can't be looked up by key here, since its only row is going away; the page found
    // earlier is polled until its model is empty.
    ASSERT_TRUE(ScreenTest::waitFor([page] { return page->model().rowCount() == 0; }));
    // Deleting keeps the row and fills in data_hora_deletado, and the list leaves such rows out.
    EXPECT_EQ(count("SELECT COUNT(*) FROM fornecedor WHERE data_hora_deletado IS NOT NULL"), 1);
}

}  // namespace fornecedor_pages_test
