/*
 * Drives the unit list and form through the real routes and checks what the screen shows and what
 * the database keeps. The tests rely on the eight seed units, so expected lists name them in full.
 * Handlers for a page or dialog are set up before the action that opens it, because the checks run
 * while it is open.
 */
#include <gtest/gtest.h>

#include <QCheckBox>

#include "app/modules/produto/submodules/prod_unidade/pages/prod_unidade_cadastro_page.h"
#include "app/modules/produto/submodules/prod_unidade/pages/prod_unidade_listagem_page.h"
#include "app/modules/produto/testdata/catalogo_screen_test.h"
#include "app/shared/components/form_fields/text_form_field_widget.h"

namespace prod_unidade_pages_test {

class ProdUnidadePagesTest : public CatalogoScreenTest {
protected:
    // Names of the rows left by the current search, in display order, so that one comparison
    // checks both filter and sorting.
    static QStringList linhas(ProdUnidadeListagemPage* page) {
        QStringList nomes;
        for (const ProdUnidadeDto& u : page->filtered()) nomes << u.descricao;
        return nomes;
    }
    static QCheckBox* pesar() { return ScreenTest::find<QCheckBox>(QStringLiteral("Pesar no caixa")); }
    // The default key belongs to a seed unit, so it is there without any setup; a test that adds a
    // unit passes that unit's key instead.
    static ProdUnidadeListagemPage* abrirLista(const QString& chave = QStringLiteral("Unidade UN")) {
        return listaMostrando<ProdUnidadeListagemPage>(QStringLiteral("ProdUnidadeListagemPage"), chave);
    }
};

TEST_F(ProdUnidadePagesTest, TheListSortsTheUnitsAndFindsThemByNameOrDecimalPlaces) {
    Modular::instance().pushReplacementNamed(QStringLiteral("/prod_unidade/"));
    ProdUnidadeListagemPage* page = abrirLista();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(linhas(page), (QStringList{"KG", "LT", "MT", "MT²", "MT³", "PC", "PR", "UN"}));
    EXPECT_EQ(page->model().item(0).tile.subtitle, QStringLiteral("3 casas decimais"));
    ScreenTest::saveScreenshot(QStringLiteral("prod_unidade_listagem_1366x768"));
    // Each word of the search must match: "k 3" finds KG, by its name and its 3 places, but not
    // LT. "0" finds units whose subtitle reads "Nenhuma casa decimal", so the number is searched
    // and not just the words shown.
    const struct {
        QString texto;
        QStringList achadas;
    } casos[] = {{"mt", {"MT", "MT²", "MT³"}}, {"k 3", {"KG"}}, {"0", {"PC", "PR", "UN"}}, {"xx", {}}};
    // The digit 3 finds the units with three decimal places (and any whose name holds it).
    buscar(page, QStringLiteral("3"));
    EXPECT_EQ(linhas(page).mid(0, 2), (QStringList{"KG", "LT"}));
    EXPECT_FALSE(linhas(page).contains(QStringLiteral("MT")));
    for (const auto& caso : casos) {
        buscar(page, caso.texto);
        EXPECT_EQ(linhas(page), caso.achadas) << caso.texto.toStdString();
    }
    ScreenTest::saveScreenshot(QStringLiteral("prod_unidade_listagem_busca_vazia"));
}

TEST_F(ProdUnidadePagesTest, ANewUnitFollowsTheWeighingRuleAndLandsInTheListInOrder) {
    Modular::instance().pushReplacementNamed(QStringLiteral("/prod_unidade/"));
    ProdUnidadeListagemPage* page = abrirLista();
    ASSERT_NE(page, nullptr);
    // The first function opens the form through the add button, the second runs its checks on the
    // open form.
    naPagina(QStringLiteral("ProdUnidadeCadastroPage"), [] { ScreenTest::click(ScreenTest::find(QStringLiteral("FAB"))); }, [](QWidget*) {
        EXPECT_EQ(ScreenTest::find(QStringLiteral("Excluir")), nullptr) << "a new unit cannot be deleted";
        // A new unit starts with 0 decimal places, which rules weighing out.
        EXPECT_FALSE(pesar()->isEnabled());

        digitar(QStringLiteral("Descrição"), QStringLiteral("CX"));
        digitar(QStringLiteral("Casas decimais"), QStringLiteral("2"));
        EXPECT_TRUE(pesar()->isEnabled());
        EXPECT_TRUE(pesar()->isChecked()) << "weighing follows the decimal places by itself";
        // On the box, as the operator ticks it.
        QTest::mouseClick(pesar(), Qt::LeftButton, {}, QPoint(8, pesar()->height() / 2));
        // The click has marked the choice as the operator's, so going from 2 to 3 places below no
        // longer ticks the box.
        EXPECT_FALSE(pesar()->isChecked());
        digitar(QStringLiteral("Casas decimais"), QStringLiteral("3"));
        EXPECT_FALSE(pesar()->isChecked()) << "the operator's choice stays";
        ScreenTest::saveScreenshot(QStringLiteral("prod_unidade_cadastro_1366x768"));
        // The digit filter lets 5 through; the limit of 4 shows up only when the form is validated
        // on saving.
        digitar(QStringLiteral("Casas decimais"), QStringLiteral("5"));
        clicarSalvar();
        auto* casas = qobject_cast<TextFormFieldWidget*>(ScreenTest::find(QStringLiteral("Casas decimais"))->parentWidget());
        ASSERT_NE(casas, nullptr);
        EXPECT_EQ(casas->shownError(), QStringLiteral("O valor máximo é 4"));
        // Asks the database through a separate service, so the check does not depend on the form's
        // own state.
        EXPECT_FALSE(ProdUnidadeService(std::make_shared<ProdUnidadeRepositoryLocal>(), nullptr)
                         .getUnidadeFromDescricao(QStringLiteral("CX"))
                         .has_value());
        // An empty field counts as 0 places, so the box is disabled as well as unticked.
        digitar(QStringLiteral("Casas decimais"), QString());
        EXPECT_FALSE(pesar()->isEnabled());
        EXPECT_FALSE(pesar()->isChecked());
        // One place makes weighing possible again, but the operator's earlier click still holds.
        // The box stays off, which is why the stored row ends with pesada_no_caixa 0.
        digitar(QStringLiteral("Casas decimais"), QStringLiteral("1"));
        clicarSalvar();
    });

    page = abrirLista(QStringLiteral("Unidade CX"));
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(linhas(page), (QStringList{"CX", "KG", "LT", "MT", "MT²", "MT³", "PC", "PR", "UN"}));
    const SqlRow cx = db()->rawQuery("SELECT * FROM prod_unidade WHERE descricao = 'CX'").first();
    EXPECT_EQ(cx["numero_casas_decimais"].toInt(), 1);
    EXPECT_EQ(cx["pesada_no_caixa"].toInt(), 0);
}

// The saved product uses the unit UN, which is what makes the deletion below fail.
TEST_F(ProdUnidadePagesTest, AUnitInUseStaysWithTheTablesMessageAndPickModeHandsTheUnitBack) {
    salvar(novoProduto("Arroz"));
    Modular::instance().pushReplacementNamed(QStringLiteral("/prod_unidade/"));
    ProdUnidadeListagemPage* page = abrirLista();
    ASSERT_NE(page, nullptr);
    naPagina(QStringLiteral("ProdUnidadeCadastroPage"), [page] { tocar(page, QStringLiteral("Unidade UN")); }, [](QWidget*) {
        ASSERT_TRUE(ScreenTest::waitFor([] { return ScreenTest::find(QStringLiteral("Excluir")) != nullptr; }));
        QString erro;
        // Set up before the click on "Excluir", and the error handler inside it before the
        // confirming click, so that neither window appears without someone to answer it.
        ScreenTest::whenShown(QStringLiteral("DeleteConfirmationWidget"), [&erro](QWidget*) {
            aoErro(erro);
            ScreenTest::click(ScreenTest::find(QStringLiteral("BtnDelete")));
        });
        ScreenTest::click(ScreenTest::find(QStringLiteral("Excluir")));
        ASSERT_TRUE(ScreenTest::settle());
        EXPECT_TRUE(erro.contains(QStringLiteral("Há produto(s) utilizando esta unidade."))) << erro.toStdString();
        EXPECT_NE(ScreenTest::find(QStringLiteral("ProdUnidadeCadastroPage")), nullptr) << "the form stays open";
        // The refused deletion leaves the form open, so the test closes it itself to let naPagina
        // finish.
        Navigator::instance().popRoute();
    });

    std::optional<QVariant> escolhida;
    // Must be registered before the route is pushed: await returns only once the page has closed,
    // and the tap in this handler is what closes it.
    ScreenTest::whenShown(QStringLiteral("ProdUnidadeListagemPage"), [](QWidget*) {
        ProdUnidadeListagemPage* busca = abrirLista(QStringLiteral("Unidade KG"));
        ASSERT_NE(busca, nullptr);
        tocar(busca, QStringLiteral("Unidade KG"));
    });
    Modular::instance().navigate(QStringLiteral("/"));
    // The awaited value is the result the list closes with, here the tapped unit wrapped in a
    // QVariant.
    escolhida = ScreenTest::await(Modular::instance().pushNamed(QStringLiteral("/prod_unidade/buscar")));
    ASSERT_TRUE(escolhida.has_value());
    EXPECT_EQ(escolhida->value<ProdUnidadeDto>().descricao, QStringLiteral("KG"));
    EXPECT_EQ(ScreenTest::find(QStringLiteral("ProdUnidadeCadastroPage")), nullptr) << "picking opens no form";
}

}  // namespace prod_unidade_pages_test
