/*
 * Drives the product form through real clicks and typing, then checks both the widgets and the
 * rows stored in the database. The fixture opens the form by route, unfolds its section and offers
 * helpers that scroll to a widget by key before clicking it. Most effects arrive asynchronously,
 * so the tests wait on a condition before they read a result. Handlers for pages, dialogs and
 * errors are handed over ahead of the click that triggers them. The first two tests go through the
 * selection page; the last two give the chosen flavours straight to the form's controller.
 */
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QScrollArea>

#include "app/app_controller.h"
#include "app/modules/dashboard/components/expansion_tile_default.h"
#include "app/modules/produto/cadastro/components/produto_multissabor_expanded.h"
#include "app/modules/produto/cadastro/pages/produto_cadastro_page.h"
#include "app/modules/produto/pages/busca/selecionar/produto_selecionar_page.h"
#include "app/modules/produto/testdata/catalogo_screen_test.h"
#include "app/modules/produto/testdata/produto_rotas_test_module.h"
#include "app/shared/components/busca/busca_widget.h"
#include "app/shared/components/default_list/default_list_view.h"
#include "app/shared/components/form_fields/numeric_up_down_form_field_widget.h"
#include "app/shared/components/scaffold_form/scaffold_form.h"
#include "app/shared/components/scaffold_form/testdata/form_loaded.h"

namespace produto_multissabor_page_test {

// The product form's "Multissabor" section and the flavour pick behind it, reached by their
// routes over a real database file.
class ProdutoMultissaborPageTest : public CatalogoScreenTest {
protected:
    void SetUp() override {
        // The base set-up has to come first, because the insert below already goes through db().
        CatalogoScreenTest::SetUp();
        db()->execute("INSERT INTO dados_empresa (id_dados_empresa, cpf_cnpj, nome) VALUES ('e1', '11222333000181', 'Loja')");
    }

    std::shared_ptr<Module> rootModule() override {
        return std::make_shared<ProdutoRotasTestModule>(std::make_shared<AppController>(localAppControllerServices()));
    }

    // Without a product it pushes the add route with an empty argument map; with one it pushes the
    // update route and passes the product under "produto". The result is null when the page does
    // not show its fields in time, so callers assert on it before going on.
    ProdutoCadastroPage* abrir(const std::optional<ProdutoDto>& produto = std::nullopt) {
        QVariantMap argumentos;
        if (produto) argumentos.insert(QStringLiteral("produto"), QVariant::fromValue(*produto));
        Modular::instance().pushNamed(produto ? QStringLiteral("/produto/atualizar") : QStringLiteral("/produto/adicionar"),
                                      argumentos);
        ProdutoCadastroPage* page = ScreenTest::shownWhen<ProdutoCadastroPage>(
            QStringLiteral("ProdutoCadastroPage"), [](ProdutoCadastroPage* p) { return showsItsFields(p); });
        if (!page) return nullptr;
        // The section opens under its header.
        auto* secao = page->findChild<ProdutoMultissaborExpanded*>();
        // Expanding is conditional, so a section that is already open is left alone.
        if (!secao->tile()->isExpanded()) secao->tile()->setExpanded(true);
        page->scaffold()->scrollArea()->ensureWidgetVisible(secao);
        return page;
    }

    // Void because gtest's fatal assertions can only be used in functions that return nothing.
    static void mostrar(const QString& chave) {
        QWidget* w = ScreenTest::find(chave);
        ASSERT_NE(w, nullptr) << chave.toStdString();
        // Climbs through all the ancestors instead of stopping at the first scroll area, so a
        // widget inside nested scroll areas is brought into view in each of them.
        for (QWidget* p = w->parentWidget(); p; p = p->parentWidget())
            if (auto* rolagem = qobject_cast<QScrollArea*>(p)) rolagem->ensureWidgetVisible(w);
    }

    // Starts at the keyed widget itself and climbs until it meets the form field, which is the
    // object that knows the error shown. Gives null when the key is not found or no ancestor is a
    // form field.
    static TextFormFieldWidget* campoDe(const QString& chave) {
        for (QWidget* w = ScreenTest::find(chave); w; w = w->parentWidget())
            if (auto* campo = qobject_cast<TextFormFieldWidget*>(w)) return campo;
        return nullptr;
    }

    static void tocar(const QString& chave) {
        // Scrolling comes first so that the click lands on a widget that is in view.
        mostrar(chave);
        ScreenTest::click(ScreenTest::find(chave));
    }

    // The shown rows of the multi-selection, by description, with their ticks.
    static QList<QPair<QString, bool>> linhas(ProdutoSelecionarPage* page) {
        QList<QPair<QString, bool>> r;
        // Reads the model and not the painted rows, so rows scrolled out of view are included and
        // the list keeps the model's order. A row without a check state converts to 0 and counts
        // as unticked.
        QAbstractItemModel* m = page->view()->model();
        for (int i = 0; i < m->rowCount(); ++i)
            r << qMakePair(m->index(i, 0).data(Qt::DisplayRole).toString(),
                           m->index(i, 0).data(Qt::CheckStateRole).toInt() == Qt::Checked);
        return r;
    }

    ProdutoDto armazenado(const QString& descricao, double preco) {
        ProdutoDto p = novoProduto(descricao);
        p.precoVenda = preco;
        return salvar(p);
    }

    // Takes the first column of the first row, so the query must return at least one row, as a
    // plain COUNT(*) does even when nothing matches.
    int count(const QString& sql, const QVariantList& args = {}) { return db()->rawQuery(sql, args).first().first().toInt(); }
};

// The whole registration of a pizza: the switch zeroes the prices and enables the section, the
// limit shows 2, "Adicionar sabor" lists neither the pizza nor another composite, "Novo
// produto" registers a flavour that comes back last and ticked, and the form's save stores the
// pizza with its two flavours and its limit.
TEST_F(ProdutoMultissaborPageTest, APizzaIsRegisteredWithAFlavourCreatedOnTheWay) {
    // One product that can be a flavour and one composite that must not be offered. Both are
    // stored once, before the loop, and serve all three window sizes.
    armazenado("Calabresa", 40);
    ProdutoDto outraPizza = novoProduto("Pizza broto");
    outraPizza.tipoProdutoComposicao = EnumTipoProdutoComposicao::multissabor;
    outraPizza.multissabor = ProdMultissaborDto();
    salvar(outraPizza);

    for (const QSize tamanho : {QSize(1366, 768), QSize(1024, 768), QSize(768, 1366)}) {
        ScreenTest::showAt(window.get(), tamanho);
        // The rounds share one database, so the size goes into the names: "Pizza grande 1366x768"
        // and "Pizza grande 1024x768" are different products, and the counts of exactly 1 below
        // hold in each round.
        const QString sufixo = QStringLiteral("%1x%2").arg(tamanho.width()).arg(tamanho.height());
        const QString pizza = QStringLiteral("Pizza grande ") + sufixo, sabor = QStringLiteral("Portuguesa ") + sufixo;
        ProdutoCadastroPage* page = abrir();
        ASSERT_NE(page, nullptr);
        digitar(QStringLiteral("TextForm descricao"), pizza);
        // A price other than zero has to be there first, otherwise the "0,00" expected after the
        // switch would prove nothing.
        digitar(QStringLiteral("TextForm preco venda"), QStringLiteral("3000"));
        EXPECT_FALSE(ScreenTest::find(QStringLiteral("Btn add sabor"))->isEnabled());
        EXPECT_FALSE(ScreenTest::find<QCheckBox>(QStringLiteral("Limitar quantidade de sabores"))->isEnabled());
        EXPECT_EQ(ScreenTest::find(QStringLiteral("Multissabor habilitado")), nullptr);

        ScreenTest::saveScreenshot(QStringLiteral("produto_multissabor_secao_") + sufixo);
        tocar(QStringLiteral("Multissabor Habilitar"));
        EXPECT_NE(ScreenTest::find(QStringLiteral("Multissabor habilitado")), nullptr) << "the badge";
        EXPECT_EQ(ScreenTest::find<QLineEdit>(QStringLiteral("TextForm preco venda"))->text(), QStringLiteral("0,00"));
        EXPECT_FALSE(ScreenTest::find<QLineEdit>(QStringLiteral("TextForm preco venda"))->isEnabled());
        EXPECT_TRUE(ScreenTest::find(QStringLiteral("Btn add sabor"))->isEnabled());
        EXPECT_TRUE(ScreenTest::find<QRadioButton>(QStringLiteral("Proporcional"))->isChecked());
        // Ticking the box is what enables the number field, which already holds 2; the test never
        // types a limit, so the stored value comes from this default.
        tocar(QStringLiteral("Limitar quantidade de sabores"));
        auto* limite = ScreenTest::find<QLineEdit>(QStringLiteral("NumericUpDown limite sabores"));
        ASSERT_NE(limite, nullptr);
        EXPECT_TRUE(limite->isEnabled());
        EXPECT_EQ(limite->text(), QStringLiteral("2"));
        // Moves the choice away from "Proporcional", which was checked by default, so the stored
        // calculation shows that the click was taken over.
        tocar(QStringLiteral("Maior preço"));

        // Declared outside the callback so the checks can run after the selection page has closed.
        // A failed ASSERT inside a lambda leaves only that lambda; depois then stays empty and the
        // assertion on it further down stops the test.
        QList<QPair<QString, bool>> oferecidos, depois;
        naPagina(QStringLiteral("ProdutoSelecionarPage"), [] { tocar(QStringLiteral("Btn add sabor")); }, [&](QWidget* w) {
            auto* selecao = static_cast<ProdutoSelecionarPage*>(w);
            ASSERT_TRUE(ScreenTest::waitFor([selecao] { return selecao->view()->model()->rowCount() > 0; }));
            // Copied before the new product exists, so it holds just what the page offered at
            // first.
            oferecidos = linhas(selecao);
            ScreenTest::saveScreenshot(QStringLiteral("produto_multissabor_selecao_") + sufixo);
            // The handler is registered before "Novo produto" is clicked, since that click brings
            // up the dialog it works on.
            ScreenTest::whenShown(QStringLiteral("ProdutoCadastroSimplificadoDialog"), [&](QWidget*) {
                // The unit is filled in after the dialog appears; reading the defaults before it
                // has text could find empty fields.
                ASSERT_TRUE(ScreenTest::waitFor([] {
                    auto* u = ScreenTest::find<QLineEdit>(QStringLiteral("Busca widget novo produto unidade"));
                    return u && !u->text().isEmpty();
                }));
                EXPECT_EQ(texto(QStringLiteral("Busca widget novo produto unidade")), QStringLiteral("UN"));
                EXPECT_FALSE(texto(QStringLiteral("Busca widget novo produto grupo")).isEmpty()) << "the pizza's group";
                EXPECT_EQ(texto(QStringLiteral("TextForm novo produto preco venda")), QStringLiteral("0,00"));
                // The first save is made with an empty description on purpose: the dialog must
                // stay open with the required-field error, and the second save follows once the
                // fields are filled.
                ScreenTest::click(ScreenTest::find(QStringLiteral("SALVAR")));
                TextFormFieldWidget* campo = campoDe(QStringLiteral("TextForm novo produto descricao"));
                // The null check sits inside the condition, so a field that was not found ends as
                // a failed wait and not as a crash.
                ASSERT_TRUE(ScreenTest::waitFor([campo] { return campo && campo->shownError() == QStringLiteral("Campo obrigatório"); }));
                ScreenTest::saveScreenshot(QStringLiteral("produto_cadastro_simplificado_obrigatorio_") + sufixo);
                digitar(QStringLiteral("TextForm novo produto descricao"), sabor);
                digitar(QStringLiteral("TextForm novo produto descricao detalhada"), QStringLiteral("Ovo, presunto e cebola"));
                // Digits are typed without a separator and the last two are the cents: "4550" is
                // stored as 45.5, the value the query below looks for.
                digitar(QStringLiteral("TextForm novo produto preco venda"), QStringLiteral("4550"));
                ScreenTest::saveScreenshot(QStringLiteral("produto_cadastro_simplificado_") + sufixo);
                ScreenTest::click(ScreenTest::find(QStringLiteral("SALVAR")));
            });
            ScreenTest::click(ScreenTest::find(QStringLiteral("Novo produto")));
            // Both conditions are needed: the dialog must be gone and the list must already end
            // with the new flavour.
            ASSERT_TRUE(ScreenTest::waitFor([selecao, &sabor] {
                return !ScreenTest::find(QStringLiteral("ProdutoCadastroSimplificadoDialog")) &&
                       !linhas(selecao).isEmpty() && linhas(selecao).last().first == sabor;
            }));
            // Taken before Calabresa is toggled, so the tick on the last row is the one the page
            // set by itself. The loop below finds Calabresa by name because alternar takes a row
            // index, and it leaves the new flavour alone, as a toggle would untick it.
            depois = linhas(selecao);
            ScreenTest::saveScreenshot(QStringLiteral("produto_multissabor_novo_sabor_") + sufixo);
            // Calabresa too.
            for (int i = 0; i < depois.size(); ++i)
                if (depois[i].first == QStringLiteral("Calabresa")) selecao->alternar(i);
            ScreenTest::click(ScreenTest::find(QStringLiteral("Btn salvar")));
        });
        for (const auto& [descricao, marcado] : oferecidos) {
            EXPECT_NE(descricao, pizza) << "never the product being edited";
            EXPECT_NE(descricao, QStringLiteral("Pizza broto")) << "never another composite";
            EXPECT_FALSE(marcado);
        }
        ASSERT_FALSE(depois.isEmpty());
        EXPECT_TRUE(depois.last().second) << "the new flavour comes ticked";
        EXPECT_EQ(count("SELECT COUNT(*) FROM produto WHERE descricao = ? AND preco_venda = 45.5", {sabor}), 1)
            << "the dialog stored it";

        ASSERT_TRUE(ScreenTest::waitFor([&] { return ScreenTest::find(QStringLiteral("Sabor ") + sabor) != nullptr; }));
        EXPECT_NE(ScreenTest::find(QStringLiteral("Sabor Calabresa")), nullptr);
        // Pending layout work must finish before and again after the scroll, because the heights
        // compared below are the final ones.
        ASSERT_TRUE(ScreenTest::settle());
        mostrar(QStringLiteral("Sabor ") + sabor);
        ASSERT_TRUE(ScreenTest::settle());
        // The flavours arrived while the form was under the multi-selection: back on screen, the
        // section and its rows get their whole height, nothing clipped.
        auto* secao = page->findChild<ProdutoMultissaborExpanded*>();
        EXPECT_GE(secao->height(), secao->minimumSizeHint().height()) << sufixo.toStdString();
        for (const QString& nome : {QStringLiteral("Calabresa"), sabor}) {
            QWidget* linha = ScreenTest::find(QStringLiteral("Sabor ") + nome);
            EXPECT_GE(linha->height(), linha->minimumSizeHint().height()) << nome.toStdString();
        }
        ScreenTest::saveScreenshot(QStringLiteral("produto_multissabor_sabores_") + sufixo);

        clicarSalvar();
        // Waiting for exactly 1 covers both a save still in progress and a product stored twice.
        ASSERT_TRUE(ScreenTest::waitFor([&] { return count("SELECT COUNT(*) FROM produto WHERE descricao = ?", {pizza}) == 1; }));
        const SqlRow gravada =
            db()->rawQuery("SELECT id_produto, tipo_produto_composicao, limite_sabores, forma_calculo_multissabor, preco_venda "
                           "FROM produto WHERE descricao = ?",
                           {pizza})
                .first();
        EXPECT_EQ(gravada["tipo_produto_composicao"].toInt(), 2);
        EXPECT_EQ(gravada["limite_sabores"].toInt(), 2);
        EXPECT_EQ(gravada["forma_calculo_multissabor"].toInt(), 2);
        // The 3000 typed at the start must not survive: the zero set by the switch is what gets
        // stored.
        EXPECT_DOUBLE_EQ(gravada["preco_venda"].toDouble(), 0);
        // Counts the links not marked as deleted, one for Calabresa and one for the flavour
        // created in the dialog.
        EXPECT_EQ(count("SELECT COUNT(*) FROM prod_composicao_item WHERE id_produto_composto = ? AND qtd = 1 "
                        "AND data_hora_deletado IS NULL",
                        {gravada["id_produto"]}),
                  2);
        // The form has to be gone before the next round opens another page under the same key.
        ASSERT_TRUE(ScreenTest::waitFor([] { return !ScreenTest::find(QStringLiteral("ProdutoCadastroPage")); }));
    }
}

// CANCELAR on the quick registration stores nothing and adds no row; a flavour row's
// "Remover" takes it out at once; an emptied limit blocks the save.
TEST_F(ProdutoMultissaborPageTest, CancellingRemovingAndAnEmptyLimit) {
    armazenado("Calabresa", 40);
    ProdutoCadastroPage* page = abrir();
    ASSERT_NE(page, nullptr);
    digitar(QStringLiteral("TextForm descricao"), QStringLiteral("Pizza media"));
    tocar(QStringLiteral("Multissabor Habilitar"));
    // Taken just before the selection opens, as the baseline for showing that the cancelled dialog
    // stored nothing.
    const int produtos = count("SELECT COUNT(*) FROM produto");
    naPagina(QStringLiteral("ProdutoSelecionarPage"), [] { tocar(QStringLiteral("Btn add sabor")); }, [&](QWidget* w) {
        auto* selecao = static_cast<ProdutoSelecionarPage*>(w);
        // Calabresa is the single row here, so index 0 can be toggled below without searching by
        // name.
        ASSERT_TRUE(ScreenTest::waitFor([selecao] { return selecao->view()->model()->rowCount() == 1; }));
        ScreenTest::whenShown(QStringLiteral("ProdutoCadastroSimplificadoDialog"), [](QWidget*) {
            ASSERT_TRUE(ScreenTest::waitFor([] { return ScreenTest::find(QStringLiteral("CANCELAR")) != nullptr; }));
            digitar(QStringLiteral("TextForm novo produto descricao"), QStringLiteral("Esquecida"));
            ScreenTest::click(ScreenTest::find(QStringLiteral("CANCELAR")));
        });
        ScreenTest::click(ScreenTest::find(QStringLiteral("Novo produto")));
        ASSERT_TRUE(ScreenTest::waitFor([] { return !ScreenTest::find(QStringLiteral("ProdutoCadastroSimplificadoDialog")); }));
        EXPECT_EQ(selecao->view()->model()->rowCount(), 1);
        selecao->alternar(0);
        ScreenTest::click(ScreenTest::find(QStringLiteral("Btn salvar")));
    });
    EXPECT_EQ(count("SELECT COUNT(*) FROM produto"), produtos) << "cancelled: nothing stored";
    ASSERT_TRUE(ScreenTest::waitFor([] { return ScreenTest::find(QStringLiteral("Sabor Calabresa")) != nullptr; }));

    tocar(QStringLiteral("Limitar quantidade de sabores"));
    auto* limite = ScreenTest::find<QLineEdit>(QStringLiteral("NumericUpDown limite sabores"));
    limite->clear();
    clicarSalvar();
    auto* campo = page->findChild<NumericUpDownFormFieldWidget*>();
    // The error is awaited before the count, so the zero below is read after the save was refused
    // and not before it was handled.
    ASSERT_TRUE(ScreenTest::waitFor([campo] { return campo->shownError() == QStringLiteral("Campo obrigatório"); }));
    EXPECT_EQ(count("SELECT COUNT(*) FROM produto WHERE descricao = 'Pizza media'"), 0);

    // Resets the flag after the earlier edits, so the true expected below comes from the removal
    // itself.
    page->controller().setFormChanged(false);
    tocar(QStringLiteral("Remover Calabresa"));
    ASSERT_TRUE(ScreenTest::waitFor([] { return ScreenTest::find(QStringLiteral("Sabor Calabresa")) == nullptr; }));
    EXPECT_TRUE(page->controller().formChanged());
    // Removing the last flavour empties the list but keeps the multissabor data, which must exist
    // before it is dereferenced.
    ASSERT_TRUE(page->controller().produto()->multissabor());
    EXPECT_TRUE(page->controller().produto()->multissabor()->produtosComposicao().isEmpty());
}

// A flavour row keeps its grey tile whatever its product's description holds: brackets and
// quotes in a name are text, not part of the row's style.
TEST_F(ProdutoMultissaborPageTest, AFlavourRowIsGreyWhateverItsName) {
    // The second name carries quotes, parentheses and braces, characters that have a meaning in Qt
    // style sheets; the first is the plain case to compare with.
    const QStringList nomes{QStringLiteral("Calabresa"), QStringLiteral("Quatro \"queijos\" (grande) {x}")};
    ProdutosSelecionar linhas;
    for (const QString& nome : nomes) linhas << std::make_shared<ProdutoSelecionarStore>(armazenado(nome, 40), true, false);
    ProdutoCadastroPage* page = abrir();
    ASSERT_NE(page, nullptr);
    tocar(QStringLiteral("Multissabor Habilitar"));
    page->controller().aplicarSelecaoMultissabor(linhas);
    for (const QString& nome : nomes) {
        ASSERT_TRUE(ScreenTest::waitFor([&] { return ScreenTest::find(QStringLiteral("Sabor ") + nome) != nullptr; }));
        QWidget* linha = ScreenTest::find(QStringLiteral("Sabor ") + nome);
        // Samples one pixel near the left edge at mid height and demands the exact grey, so a
        // style that failed to apply shows up as another colour. grab() renders the row itself,
        // wherever it is scrolled.
        EXPECT_EQ(linha->grab().toImage().pixelColor(8, linha->height() / 2), QColor(0xe0, 0xe0, 0xe0)) << nome.toStdString();
    }
}

// A product already used as a flavour cannot become a pizza with flavours: the save shows
// why and stores nothing.
TEST_F(ProdutoMultissaborPageTest, TheRefusalOfAFlavourWithFlavoursIsShown) {
    const ProdutoDto broto = armazenado("Broto", 20);
    const ProdutoDto atum = armazenado("Atum", 30);
    ProdutoDto pizza = novoProduto("Pizza");
    pizza.tipoProdutoComposicao = EnumTipoProdutoComposicao::multissabor;
    pizza.multissabor = ProdMultissaborDto();
    const ProdutoDto pizzaGravada = salvar(pizza);
    // Links Broto to the stored pizza directly in the table, which makes it a flavour in use
    // before the form is opened on it.
    db()->execute("INSERT INTO prod_composicao_item (id_prod_composicao_item, data_hora_criado, id_produto_composto, "
                  "id_produto_item, qtd) VALUES ('i1', '2026-01-01T00:00:00.000', ?, ?, 1)",
                  {pizzaGravada.base->id, broto.base->id});

    // Reads Broto back from the repository, so the form edits the stored product through the
    // update route.
    ProdutoCadastroPage* page = abrir(*repository.getById(broto.base->id));
    ASSERT_NE(page, nullptr);
    tocar(QStringLiteral("Multissabor Habilitar"));
    page->controller().aplicarSelecaoMultissabor({std::make_shared<ProdutoSelecionarStore>(atum, true, false)});
    QString mensagem;
    // Hooked up before the save, because the message is written into this variable when the error
    // is raised.
    aoErro(mensagem);
    clicarSalvar();
    ASSERT_TRUE(ScreenTest::waitFor([&] { return !mensagem.isEmpty(); }));
    EXPECT_TRUE(mensagem.contains(QStringLiteral("Já existe um multissabor utilizando este produto."))) << mensagem.toStdString();
    // The row inserted above has Broto as the item, not as the composite, so it does not count
    // here; a 1 would mean that the Atum flavour had been stored.
    EXPECT_EQ(count("SELECT COUNT(*) FROM prod_composicao_item WHERE id_produto_composto = ?", {broto.base->id}), 0);
    EXPECT_NE(ScreenTest::find(QStringLiteral("ProdutoCadastroPage")), nullptr) << "the form stays with what was chosen";
}

}  // namespace produto_multissabor_page_test
