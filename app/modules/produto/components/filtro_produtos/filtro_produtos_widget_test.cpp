/*
 * Checks the product filter with a real controller and widget but a double in place of the
 * selection page. A tap makes the widget call the double's opener, which records the rows and
 * suspends; the test then plays the user by calling the stored confirmation, or skipping it, and
 * ends the wait. Expectations read the box's text and the controller's ids, the two places where a
 * choice becomes visible.
 */
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QToolButton>
#include <QVBoxLayout>

#include "app/modules/produto/components/filtro_produtos/filtro_produtos_widget.h"
#include "app/shared/components/busca/busca_widget.h"
#include "app/shared/components/dialogs/testdata/dialog_fixture.h"
#include "app/shared/components/testdata/empty_test_page.h"
#include "testing/screen_testing.h"

namespace filtro_produtos_widget_test {

using Linhas = FiltroProdutosController::Linhas;

// Only the id and the description are filled in: the filter's ids come from the first and its
// one-product text from the second.
ProdutoDto produto(const QString& id, const QString& descricao) {
    ProdutoDto p;
    p.base = BaseDtoFields{id, {}, {}, {}};
    p.descricao = descricao;
    return p;
}

QStringList ids(const Linhas& linhas) {
    QStringList found;
    for (const auto& l : linhas) found << l->produto.base->id;
    return found;
}

// Stands in for the product multi-selection page: records the rows it opened ticked, and
// confirms or leaves when the test says so.
struct SelecaoDupla {
    // One entry for each opening, so its size tells whether a tap opened the page.
    QList<Linhas> abertas;
    std::function<void(const Linhas&)> confirmar;
    RouteResult fechar;
    FiltroProdutosWidget::AbrirSelecao abrir() {
        // The lambda captures this, so the double must outlive the widget's use of the opener.
        return [this](Linhas marcadas, std::function<void(const Linhas&)> confirmacao) -> QCoro::Task<> {
            abertas << marcadas;
            confirmar = std::move(confirmacao);
            // Each opening waits on a fresh result, because the previous one has already been
            // given.
            fechar = RouteResult();
            // The coroutine waits on its own copy; giving through fechar ends that wait.
            const RouteResult fim = fechar;
            co_await fim;
        };
    }
};

class FiltroProdutosWidgetTest : public DialogScreenTest {
protected:
    FiltroProdutosWidget* mostrar() {
        auto* box = new FiltroProdutosWidget(&controller, selecao.abrir());
        box->setFixedWidth(340);
        emptyColumn(page(), 15)->addWidget(box, 0, Qt::AlignTop);
        box->show();
        return box;
    }

    // Taps the box and, on the page it opens, ticks `marcar` among `oferecidos` and confirms;
    // with `confirma` false leaves the page instead.
    void selecionar(FiltroProdutosWidget* box, const QList<ProdutoDto>& oferecidos, const QStringList& marcar,
                    bool confirma = true) {
        // Counted before the click so that the wait below recognises this opening and not an
        // earlier one.
        const qsizetype antes = selecao.abertas.size();
        ScreenTest::click(box->busca()->lineEdit());
        ASSERT_TRUE(ScreenTest::waitFor([&] { return selecao.abertas.size() == antes + 1; }));
        if (confirma) {
            Linhas linhas;
            for (const ProdutoDto& p : oferecidos)
                linhas << std::make_shared<ProdutoSelecionarStore>(p, marcar.contains(p.base->id), false);
            // Confirmation comes before closing, the order the widget's opener type promises.
            selecao.confirmar(linhas);
        }
        // Ends the opener's wait with no answer, in both the confirmed and the abandoned case;
        // settling then lets the widget's coroutine run on.
        selecao.fechar.give(RouteAnswer());
        ASSERT_TRUE(ScreenTest::settle());
    }

    SelecaoDupla selecao;
    FiltroProdutosController controller;
    const QList<ProdutoDto> catalogo{produto("p1", "Pão francês"), produto("p2", "Leite integral"),
                                     produto("p3", "Café 500 g")};
};

TEST_F(FiltroProdutosWidgetTest, TheBoxSumsUpTheChoiceAndAnEmptyChoiceRestrictsNothing) {
    FiltroProdutosWidget* box = mostrar();
    // Going from 3 to 2 covers a choice that shrinks, where the text and the count must both
    // follow.
    const struct {
        int quantos;
        const char* texto;
    } casos[] = {{0, ""}, {1, "Pão francês"}, {3, "3 produtos selecionados"}, {2, "2 produtos selecionados"}};
    for (const auto& caso : casos) {
        // Takes the first products of the catalogue: none for 0, only "Pão francês" for 1.
        controller.definirProdutosSelecionados(catalogo.mid(0, caso.quantos));
        EXPECT_EQ(box->busca()->text(), caso.texto) << caso.quantos;
        EXPECT_EQ(box->busca()->clearButton()->isVisible(), caso.quantos > 0) << caso.quantos;
        if (caso.quantos == 0)
            EXPECT_EQ(controller.idsProdutosSelecionados(), std::nullopt) << "absent, not empty";
        else
            EXPECT_EQ(controller.idsProdutosSelecionados()->size(), caso.quantos);
    }
    ScreenTest::saveScreenshot(QStringLiteral("filtro_produtos"));
    // The last case left two products chosen, so the clear button is visible and has something to
    // empty.
    ScreenTest::click(box->busca()->clearButton());
    EXPECT_EQ(controller.idsProdutosSelecionados(), std::nullopt);
    EXPECT_EQ(box->busca()->text(), "");
}

TEST_F(FiltroProdutosWidgetTest, ConfirmingTheSelectionReplacesTheChoiceAndLeavingItChangesNothing) {
    FiltroProdutosWidget* box = mostrar();
    // Ticked as p3 then p1, yet the rows are built by walking the catalogue, so the choice comes
    // out as p1, p3.
    selecionar(box, catalogo, {"p3", "p1"});
    ASSERT_TRUE(selecao.abertas.last().isEmpty());
    EXPECT_EQ(controller.idsProdutosSelecionados(), (QStringList{"p1", "p3"})) << "in the page's row order";
    EXPECT_EQ(box->busca()->text(), "2 produtos selecionados");

    // Reopened, the choice comes ticked; left without confirming, it stays.
    selecionar(box, catalogo, {}, false);
    const Linhas marcadas = selecao.abertas.last();
    EXPECT_EQ(ids(marcadas), (QStringList{"p1", "p3"}));
    for (const auto& linha : marcadas) EXPECT_TRUE(linha->selecionado() && linha->modificado());
    EXPECT_EQ(controller.idsProdutosSelecionados(), (QStringList{"p1", "p3"}));

    // The earlier p1 and p3 must disappear: the one-product text proves the choice was replaced
    // and not added to.
    selecionar(box, catalogo, {"p2"});
    EXPECT_EQ(box->busca()->text(), "Leite integral");

    // Confirmed with nothing ticked, the choice empties as "Limpar" does.
    selecionar(box, catalogo, {});
    EXPECT_EQ(controller.idsProdutosSelecionados(), std::nullopt);
    EXPECT_EQ(box->busca()->text(), "");
    EXPECT_FALSE(box->busca()->clearButton()->isVisible());
}

}  // namespace filtro_produtos_widget_test
