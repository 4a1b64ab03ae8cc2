/*
 * Drives the add-on dialog and the flavour chooser through real widgets found by object name,
 * against a small product database. The fixture writes its rows before any page opens, and each
 * test then opens the page, starts adding a product and plays the operator. Adding runs as a
 * coroutine in the background, so the tests wait for dialogs, messages and sale items to appear
 * instead of expecting them straight after a click. Results are checked on screen, in the sale
 * and, for a saved add-on, in the database.
 */
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QToolButton>

#include "app/modules/pdv/components/multissabor/informar_produtos_multissabor.h"
#include "app/modules/pdv/components/multissabor/informar_produtos_multissabor_controller.h"
#include "app/modules/pdv/submodules/venda/stores/venda_item_store_factory.h"
#include "app/modules/pdv/testdata/pdv_tela_fixture.h"
#include "pkg_utils/extensions/double_extension.h"

namespace complementos_multissabor_telas_test {

// The counter's add-on dialog, its new-item dialog and the flavour chooser as the operator
// meets them: a burger whose sauces are required (one of exactly one, extras optional) and a
// pizza of up to two flavours.
class ComplementosTelasTest : public PdvTelaTest {
protected:
    // Prices are chosen so that each total points to one set of picks. The base set-up runs first
    // because the rows below need its database.
    void SetUp() override {
        PdvTelaTest::SetUp();
        grupo("lanches", "Lanches");
        grupo("pizzas", "Pizzas");
        produto("xburguer", "X-Burguer", "lanches", 20, {"7891001"});
        produto("mussarela", "Mussarela", "pizzas", 30, {});
        produto("atum", "Atum", "pizzas", 50, {});
        produto("calabresa", "Calabresa", "pizzas", 40, {});
        // The pizza itself costs 0, so any amount in the chooser comes from the flavours.
        produto("pizza", "Pizza Grande", "pizzas", 0, {});
        db()->execute("UPDATE produto SET tipo_produto_composicao = 2, forma_calculo_multissabor = 2, limite_sabores = 2 "
                      "WHERE id_produto = 'pizza'");
        // Links each flavour to the pizza with a row of its own, under ids such as pizza-atum.
        for (const QString sabor : {"mussarela", "atum", "calabresa"})
            VendaBancoFixture::inserir(*db(), "prod_composicao_item",
                                       {{"id_prod_composicao_item", "pizza-" + sabor}, {"id_produto_composto", "pizza"},
                                        {"id_produto_item", sabor}, {"qtd", 1},
                                        {"data_hora_criado", "2026-01-01T00:00:00.000"}});
        // The limits drive the dialog: 1 to 1 gives the required single choice, 0 to 2 the
        // optional one. Both groups hang on a subgroup and not on the burger itself.
        complementos("pao", "lanches-sub", "Pão", 1, 1, {{"Brioche", 0}, {"Australiano", 2}});
        complementos("extra", "lanches-sub", "Adicionais", 0, 2, {{"Bacon", 4}, {"Ovo", 2}, {"Cheddar", 3}});
        abrirCaixaNoBanco();
    }

    // Inserts one add-on group and its items straight into the tables. The group goes in first
    // because each item refers to its id.
    void complementos(const QString& id, const QString& subgrupo, const QString& nome, double minimo, double maximo,
                      const QList<QPair<QString, double>>& itens) {
        VendaBancoFixture::inserir(*db(), "prod_complemento",
                                   {{"id_prod_complemento", id}, {"id_prod_subgrupo", subgrupo}, {"nome", nome},
                                    {"limite_minimo", minimo}, {"limite_maximo", maximo},
                                    {"data_hora_criado", "2026-01-01T00:00:00.000"}});
        // Item ids are the group's id plus a counter from 1, so Brioche becomes pao1 and
        // Australiano pao2.
        int n = 0;
        for (const auto& [descricao, preco] : itens)
            VendaBancoFixture::inserir(*db(), "prod_complemento_item",
                                       {{"id_prod_complemento_item", id + QString::number(++n)}, {"id_prod_complemento", id},
                                        {"descricao", descricao}, {"preco", preco},
                                        {"data_hora_criado", "2026-01-01T00:00:00.000"}});
    }

    // Looks only among the products the controller has loaded, so the page has to be open.
    ProdutoPdv carregado(PdvController& c, const QString& id) {
        for (const auto& p : c.produtos())
            if (p->id == id) return p;
        // A null result means the id was not loaded; tests that dereference the result rely on it
        // being there.
        return nullptr;
    }

    // Starts adding a product as a tap would; the dialogs it opens are then driven by the test.
    void adicionar(PdvController& c, const QString& id) {
        // Controller and product are parameters and not captures: a coroutine copies its
        // parameters into its own frame, while the lambda object is gone at the end of this
        // statement, long before the dialogs close.
        [](PdvController* controller, ProdutoPdv produto) -> QCoro::Task<> {
            try {
                // The task is dropped, so no one could receive an exception. Standard exceptions
                // end here, and the tests judge the outcome by the screen and the sale.
                co_await controller->adicionarProduto(produto);
            } catch (const std::exception&) {
            }
        }(&c, carregado(c, id));
    }

    // The message of the error dialog that shows, empty when none comes.
    QString textoDoErro() {
        QLabel* mensagem = nullptr;
        // The assignment inside the condition is intended: it keeps the label found by the last
        // poll, and a null pointer makes the wait go on for up to 3000 ms.
        ScreenTest::waitFor([&] { return (mensagem = ScreenTest::find<QLabel>(QStringLiteral("DialogMessage"))); }, 3000);
        return mensagem ? mensagem->text() : QString();
    }

    // Waits until the message is really gone, otherwise the next textoDoErro() could read the old
    // text and pass or fail for the wrong reason.
    void fecharErro() {
        if (QAbstractButton* ok = ScreenTest::findButton(QStringLiteral("OK"))) ScreenTest::click(ok);
        ScreenTest::waitFor([] { return !ScreenTest::find(QStringLiteral("DialogMessage")); }, 3000);
        ScreenTest::settle(2000);
    }
};

// Follows one burger from refusal to sale: too few picks, then too many, then a valid set.
TEST_F(ComplementosTelasTest, TheAddOnDialogShowsRadioRowsForOneOfOneAndChecksOtherwise) {
    PdvPage* page = abrir(ScreenTest::kLandscape);
    ASSERT_NE(page, nullptr);
    PdvController& c = *page->controller();
    adicionar(c, "xburguer");
    ASSERT_NE(ScreenTest::shownWhen<QWidget>(QStringLiteral("InformarComplementoDialog")), nullptr);
    // Lets the dialog come to rest before positions are compared and the screenshot is taken.
    ScreenTest::settle(2000);

    // Groups in alphabetical order, each with its subtitle.
    auto* subtituloPao = ScreenTest::find<QLabel>(QStringLiteral("Subtitulo Pão"));
    auto* subtituloExtras = ScreenTest::find<QLabel>(QStringLiteral("Subtitulo Adicionais"));
    ASSERT_NE(subtituloPao, nullptr);
    ASSERT_NE(subtituloExtras, nullptr);
    EXPECT_EQ(subtituloPao->text(), "Escolha 1 complemento");
    EXPECT_EQ(subtituloExtras->text(), "Escolha até 2 complementos");
    // Compared in global coordinates because the labels may have different parents. Pão was
    // inserted first, so Adicionais standing higher shows that the order does not come from
    // insertion.
    EXPECT_LT(subtituloExtras->mapToGlobal(QPoint()).y(), subtituloPao->mapToGlobal(QPoint()).y());
    // The widget type is part of the check: a group of exactly one must offer radio buttons, and
    // the others check boxes.
    EXPECT_NE(ScreenTest::find<QRadioButton>(QStringLiteral("Complemento Pão / Brioche")), nullptr);
    EXPECT_NE(ScreenTest::find<QCheckBox>(QStringLiteral("Complemento Adicionais / Bacon")), nullptr);
    EXPECT_NE(ScreenTest::find(QStringLiteral("Btn adicionar item Pão")), nullptr);
    ScreenTest::saveScreenshot(QStringLiteral("complementos_dialogo"));

    // Nothing picked in the required group: refused, the dialog stays.
    ScreenTest::click(ScreenTest::find(QStringLiteral("Btn confirmar")));
    EXPECT_EQ(textoDoErro(), "Número de complementos selecionados em 'Pão' é menor que o mínimo obrigatório.");
    ScreenTest::saveScreenshot(QStringLiteral("complementos_minimo"));
    fecharErro();

    ScreenTest::saveScreenshot(QStringLiteral("complementos_erro_fechado"));
    // Picks Australiano and then Brioche, so that the second click has to take the choice away
    // from the first.
    ScreenTest::click(ScreenTest::find(QStringLiteral("Complemento Pão / Australiano")));
    ScreenTest::click(ScreenTest::find(QStringLiteral("Complemento Pão / Brioche")));
    EXPECT_TRUE(ScreenTest::find<QRadioButton>(QStringLiteral("Complemento Pão / Brioche"))->isChecked());
    EXPECT_FALSE(ScreenTest::find<QRadioButton>(QStringLiteral("Complemento Pão / Australiano"))->isChecked());
    // Three ticks against a limit of two. The dialog accepts them while choosing and refuses on
    // confirm.
    for (const char* extra : {"Bacon", "Ovo", "Cheddar"})
        ScreenTest::click(ScreenTest::find(QStringLiteral("Complemento Adicionais / ") + extra));
    ScreenTest::click(ScreenTest::find(QStringLiteral("Btn confirmar")));
    EXPECT_EQ(textoDoErro(), "Número de complementos selecionados em 'Adicionais' é maior que o máximo permitido.");
    fecharErro();
    // A second click unticks Ovo, which leaves Bacon and Cheddar, exactly at the limit.
    ScreenTest::click(ScreenTest::find(QStringLiteral("Complemento Adicionais / Ovo")));
    ScreenTest::click(ScreenTest::find(QStringLiteral("Btn confirmar")));
    // The item is added once the coroutine resumes after the dialog closes, so it is waited for.
    ASSERT_TRUE(ScreenTest::waitFor([&] { return c.venda()->itens().size() == 1; }));
    QStringList escolhidos;
    for (const auto& comp : c.venda()->itens().first()->complementoItens()) escolhidos << comp->descricao();
    // Sorted because the order of the add-ons within the item is not what is being tested.
    escolhidos.sort();
    EXPECT_EQ(escolhidos, (QStringList{"Bacon", "Brioche", "Cheddar"}));
    // 20 for the burger, 0 for Brioche, 4 for Bacon and 3 for Cheddar make 27.
    EXPECT_DOUBLE_EQ(c.venda()->itens().first()->valorTotalLiquido(), 27);
    ScreenTest::settle(2000);
    ScreenTest::saveScreenshot(QStringLiteral("complementos_na_venda"));
}

// Adds an item to the bread group from within the dialog, first under a name already taken and
// then under a new one that is also stored.
TEST_F(ComplementosTelasTest, ANewItemJoinsItsGroupAndADuplicateIsRefused) {
    PdvPage* page = abrir(ScreenTest::kLandscape);
    ASSERT_NE(page, nullptr);
    PdvController& c = *page->controller();
    adicionar(c, "xburguer");
    ASSERT_NE(ScreenTest::shownWhen<QWidget>(QStringLiteral("InformarComplementoDialog")), nullptr);
    // Picked beforehand so that the loss of the pick can be seen after the new item arrives.
    ScreenTest::click(ScreenTest::find(QStringLiteral("Complemento Pão / Brioche")));
    ScreenTest::click(ScreenTest::find(QStringLiteral("Btn adicionar item Pão")));
    ASSERT_NE(ScreenTest::shownWhen<QWidget>(QStringLiteral("AdicionarComplementoItemDialog")), nullptr);
    auto* descricao = ScreenTest::find<QLineEdit>(QStringLiteral("TextForm descricao"));
    auto* preco = ScreenTest::find<QLineEdit>(QStringLiteral("TextForm preco"));
    ASSERT_NE(descricao, nullptr);
    ASSERT_NE(preco, nullptr);
    EXPECT_EQ(preco->text(), "0,00");
    // Different case and extra spaces must still count as the existing Brioche.
    ScreenTest::type(descricao, QStringLiteral("  brioche "));
    ScreenTest::click(ScreenTest::find(QStringLiteral("Btn confirmar")));
    EXPECT_EQ(textoDoErro(), "Já existe um item com essa descrição.");
    fecharErro();
    descricao->clear();
    ScreenTest::type(descricao, QStringLiteral("Integral"));
    // Selecting all makes the typed digits replace 0,00. They fill the field from the cents up, so
    // 350 is read as 3,50.
    preco->selectAll();
    ScreenTest::type(preco, QStringLiteral("350"));
    ScreenTest::saveScreenshot(QStringLiteral("complemento_novo_item"));
    // Ticking this is what should put the item in the database as well; the query further down
    // looks for it there.
    ScreenTest::click(ScreenTest::find(QStringLiteral("Check salvar novo item")));
    ScreenTest::click(ScreenTest::find(QStringLiteral("Btn confirmar")));
    ASSERT_TRUE(ScreenTest::waitFor([] { return ScreenTest::find(QStringLiteral("Complemento Pão / Integral")); }));
    // A group of one pick loses its pick, so it is chosen again.
    EXPECT_FALSE(ScreenTest::find<QRadioButton>(QStringLiteral("Complemento Pão / Brioche"))->isChecked());
    // Polled, because the row may be written after the item already shows in the dialog. The price
    // 3.5 confirms how the typed digits were read.
    ASSERT_TRUE(ScreenTest::waitFor([&] {
        return !db()->rawQuery("SELECT 1 FROM prod_complemento_item WHERE descricao = 'Integral' AND preco = 3.5 "
                               "AND id_prod_complemento = 'pao'")
                    .isEmpty();
    }));
    ScreenTest::settle(2000);
    ScreenTest::saveScreenshot(QStringLiteral("complementos_com_novo_item"));
}

TEST_F(ComplementosTelasTest, TheKioskOffersNoNewItem) {
    // Flags every product for the kiosk before the page opens, so the burger is there when
    // products are loaded.
    db()->execute("UPDATE produto SET exibido_no_autoatendimento = 1");
    PdvPage* page = abrir(ScreenTest::kLandscape, {{QStringLiteral("tipoVenda"), int(EnumTipoVenda::autoatendimento)}});
    ASSERT_NE(page, nullptr);
    PdvController& c = *page->controller();
    // Called before adding, so that the sale is already in kiosk mode when the dialog opens.
    c.iniciarAutoatendimento();
    adicionar(c, "xburguer");
    ASSERT_NE(ScreenTest::shownWhen<QWidget>(QStringLiteral("InformarComplementoDialog")), nullptr);
    // Absence proves something only once the dialog is complete, so it is left to settle before
    // the buttons are looked for. The first test finds the Pão button for this same burger.
    ScreenTest::settle(2000);
    EXPECT_EQ(ScreenTest::find(QStringLiteral("Btn adicionar item Pão")), nullptr);
    EXPECT_EQ(ScreenTest::find(QStringLiteral("Btn adicionar item Adicionais")), nullptr);
    ScreenTest::saveScreenshot(QStringLiteral("complementos_autoatendimento"));
}

// Goes through the chooser from the first pick to the finished sale, with a search in between that
// must not disturb the picks.
TEST_F(ComplementosTelasTest, TheChooserCountsPicksUpToTheLimitAndBuildsTheLine) {
    PdvPage* page = abrir(ScreenTest::kLandscape);
    ASSERT_NE(page, nullptr);
    PdvController& c = *page->controller();
    adicionar(c, "pizza");
    QWidget* chooser = ScreenTest::shownWhen<QWidget>(QStringLiteral("InformarProdutosMultissabor"));
    ASSERT_NE(chooser, nullptr);
    ScreenTest::settle(2000);
    auto* dica = ScreenTest::find<QLabel>(QStringLiteral("Dica limite sabores"));
    ASSERT_NE(dica, nullptr);
    EXPECT_EQ(dica->text(), "Escolha até 2 sabores");
    QWidget* atum = ScreenTest::find(QStringLiteral("Sabor Atum"));
    QWidget* mussarela = ScreenTest::find(QStringLiteral("Sabor Mussarela"));
    ASSERT_NE(atum, nullptr);
    ASSERT_NE(mussarela, nullptr);
    // Each flavour row uses the same names for its buttons, so a search over the whole screen
    // could return another row's button. This looks inside one row only.
    const auto botao = [](QWidget* linha, const char* chave) {
        return linha->findChild<QToolButton*>(QString::fromLatin1(chave));
    };
    // With no pick yet there is nothing to take away.
    EXPECT_FALSE(botao(atum, "Btn remover sabor")->isEnabled());
    ScreenTest::click(botao(atum, "Btn adicionar sabor"));
    ScreenTest::click(botao(mussarela, "Btn adicionar sabor"));
    // The limit counts picks over all flavours: Atum stands at 1, yet its add button is off
    // because Mussarela took the second place.
    EXPECT_EQ(atum->findChild<QLabel*>("Qtd sabor")->text(), "1");
    EXPECT_FALSE(botao(atum, "Btn adicionar sabor")->isEnabled()) << "two picks reach the limit";
    EXPECT_TRUE(botao(atum, "Btn remover sabor")->isEnabled());
    // Atum costs 50 and Mussarela 30, and the expected total is the dearer one, 50, not the
    // average of 40 or the sum of 80.
    EXPECT_EQ(ScreenTest::find<QLabel>(QStringLiteral("Valor total multissabor"))->text(), DoubleExtension::money(50));
    ScreenTest::saveScreenshot(QStringLiteral("multissabor_escolha"));

    // Typing while the search is closed opens it with the letter.
    QKeyEvent letra(QEvent::KeyPress, Qt::Key_C, Qt::NoModifier, QStringLiteral("c"));
    // Sent to the chooser's content and not to a line edit, since the search field does not exist
    // yet. sendEvent delivers at once, so an event on the stack is fine.
    QApplication::sendEvent(ScreenTest::find(QStringLiteral("InformarProdutosMultissaborConteudo")), &letra);
    QLineEdit* busca = nullptr;
    ASSERT_TRUE(ScreenTest::waitFor(
        [&] { return (busca = ScreenTest::find<QLineEdit>(QStringLiteral("BuscaProdutoMultissabor"))) != nullptr; }));
    EXPECT_EQ(busca->text(), "c");
    // Completes the text to "cal", which fits Calabresa and leaves Atum out.
    ScreenTest::type(busca, QStringLiteral("al"));
    // Moves the fixture's clock on by 300 instead of sleeping through the pause before the search
    // is applied.
    relogio.advance(300);
    ASSERT_TRUE(ScreenTest::waitFor([] { return !ScreenTest::find(QStringLiteral("Sabor Atum")); }));
    EXPECT_NE(ScreenTest::find(QStringLiteral("Sabor Calabresa")), nullptr);
    ScreenTest::saveScreenshot(QStringLiteral("multissabor_busca"));
    // Closing the search brings the full list back, shown by Atum appearing again.
    ScreenTest::click(ScreenTest::find(QStringLiteral("Btn busca sabor")));
    ASSERT_TRUE(ScreenTest::waitFor([] { return ScreenTest::find(QStringLiteral("Sabor Atum")); }));

    ScreenTest::click(ScreenTest::find(QStringLiteral("Btn confirmar")));
    // The sale ends up with two items, the first flagged as a composition, and their total is the
    // same 50 the chooser showed. The picks have therefore survived the filtering.
    ASSERT_TRUE(ScreenTest::waitFor([&] { return c.venda()->itens().size() == 2; }));
    EXPECT_TRUE(c.venda()->itens().first()->composicao);
    EXPECT_DOUBLE_EQ(c.venda()->valorTotal(), 50);
    ScreenTest::settle(2000);
    ScreenTest::saveScreenshot(QStringLiteral("multissabor_na_venda"));
}

TEST_F(ComplementosTelasTest, TheChooserFillsASmallWindow) {
    // One short side is enough to fill the screen: 440 is too narrow and 390 too low, while 450 by
    // 400 is just large enough for a normal dialog.
    EXPECT_TRUE(InformarProdutosMultissabor::telaCheia(QSize(440, 800)));
    EXPECT_TRUE(InformarProdutosMultissabor::telaCheia(QSize(600, 390)));
    EXPECT_FALSE(InformarProdutosMultissabor::telaCheia(QSize(450, 400)));
    PdvPage* page = abrir(ScreenTest::kLandscape);
    ASSERT_NE(page, nullptr);
    PdvController& c = *page->controller();
    // The main window keeps to 640 × 480 at least; a window of a phone's width stands alone.
    QWidget estreita;
    ScreenTest::showAt(&estreita, QSize(440, 700));
    // Built by hand instead of through adicionar(), because the chooser has to open over the
    // narrow window and not over the page.
    auto escolha = std::make_shared<InformarProdutosMultissaborController>(c.prodComposicaoService(), &c);
    VendaItemStores candidatos;
    for (const char* id : {"atum", "calabresa", "mussarela"})
        candidatos << VendaItemStoreFactory::novo(*carregado(c, id), c.venda()->base().id, 1);
    // The controller gets the pizza and its candidates before the chooser is shown, so the list is
    // ready when the widget appears.
    escolha->abrir(carregado(c, "pizza"), candidatos);
    InformarProdutosMultissabor::show(&estreita, escolha, nullptr);
    QWidget* conteudo = ScreenTest::shownWhen<QWidget>(QStringLiteral("InformarProdutosMultissaborConteudo"));
    ASSERT_NE(conteudo, nullptr);
    ScreenTest::settle(2000);
    // At least 380 of the window's 440 pixels, so no more than 60 may go to margins.
    EXPECT_GE(conteudo->width(), 380) << "the card spans the window";
    ScreenTest::saveScreenshot(QStringLiteral("multissabor_tela_cheia"));
    ScreenTest::click(ScreenTest::find(QStringLiteral("Btn cancelar")));
    ASSERT_TRUE(ScreenTest::waitFor([] { return !ScreenTest::find(QStringLiteral("InformarProdutosMultissaborConteudo")); }));
    // Cancelling must leave no trace: neither the pizza nor a candidate flavour has entered the
    // sale.
    EXPECT_TRUE(c.venda()->itens().isEmpty());
}

}  // namespace complementos_multissabor_telas_test
