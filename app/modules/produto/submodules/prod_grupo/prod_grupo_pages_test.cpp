/*
 * Drives the group and subgroup screens through real windows and a test database, then checks both
 * what the screen shows and which rows were stored. The fixture seeds the groups, and its helpers
 * find widgets by object name, such as "Grupo Lanches" or "Subgrupo Pizzas". A handler for a
 * dialog or page is registered before the click or push that opens it, because the handler runs
 * only once that window shows. Pages that return a value are pushed under an await, and their
 * handler must close them for the test to go on. Database state carries over within a test,
 * including between the turns of a loop.
 */
#include <gtest/gtest.h>

#include <QLabel>

#include "app/modules/produto/submodules/prod_grupo/pages/prod_grupo_cadastro_page.h"
#include "app/modules/produto/submodules/prod_grupo/pages/grupo_selecionar_model.h"
#include "app/modules/produto/submodules/prod_unidade/controllers/prod_unidade_cadastro_controller.h"
#include "app/modules/produto/submodules/prod_grupo/pages/prod_grupo_listagem_page.h"
#include "app/modules/produto/submodules/prod_grupo/pages/prod_grupo_selecionar_page.h"
#include "app/modules/produto/services/produto_service.h"
#include "app/modules/produto/submodules/prod_subgrupo/pages/prod_subgrupo_listagem_page.h"
#include "app/modules/produto/testdata/catalogo_screen_test.h"
#include "app/modules/produto/testdata/grupo_sinc_fake.h"
#include "app/modules/produto/testdata/prod_grupo_builder.h"
#include "app/shared/router/injector.h"
#include "app/shared/dtos/base_centralizada_state.h"
#include "app/shared/components/form_fields/text_form_field_widget.h"

namespace prod_grupo_pages_test {

// Besides "Geral": "Bebidas" (Sucos, Refrigerantes) and "Lanches" (Pizzas, Pastéis), whose
// "Pizzas" a live product uses.
class ProdGrupoPagesTest : public CatalogoScreenTest {
protected:
    // The base set-up runs first, since the groups and the product below are stored in what it
    // prepares. The product is tied to "Pizzas" by id, which is what later makes the form refuse
    // to remove that subgroup, while "Pastéis" stays free to go.
    void SetUp() override {
        CatalogoScreenTest::SetUp();
        grupo("Bebidas", {"Sucos", "Refrigerantes"});
        const ProdGrupoDto lanches = grupo("Lanches", {"Pizzas", "Pastéis"});
        ProdutoDto pizza = novoProduto("Pizza de calabresa");
        pizza.prodGrupo.base->id = lanches.base->id;
        // The subgroup is picked by name, so the link doesn't depend on the order in which the
        // builder or the save leaves the subgroups.
        for (const ProdSubgrupoDto& s : lanches.prodSubgrupos)
            if (s.descricao == "Pizzas") pizza.prodSubgrupo.base->id = s.base->id;
        salvar(pizza);
    }

    // Saves straight through the local repository, without the service, so nothing is sent to the
    // cloud while seeding. The false says that the centralised base is not in charge, which keeps
    // the local check for duplicate names on. The returned record carries the ids that a product
    // needs to point at the group.
    ProdGrupoDto grupo(const QString& descricao, const QStringList& subgrupos) {
        ProdGrupoDto g = novoGrupo(descricao, subgrupos);
        ProdGrupoRepositoryLocal().save(g, false);
        return g;
    }

    // Turns the rows left by the current search into text such as "Lanches: Pizzas", in the order
    // of the list, so one comparison covers the group and its subgroups.
    static QStringList linhas(ProdGrupoListagemPage* page) {
        QStringList nomes;
        for (const ProdGrupoDto& g : page->filtered()) nomes << g.descricao + ": " + g.prodSubgruposDisplay();
        return nomes;
    }
    // Sorted, so that a comparison doesn't depend on the order in which the subgroups were read.
    static QStringList nomesSubgrupos(const ProdGrupoDto& grupo) {
        QStringList nomes;
        for (const ProdSubgrupoDto& s : grupo.prodSubgrupos) nomes << s.descricao;
        nomes.sort();
        return nomes;
    }
    // The key names a row the test expects in the list. The default is a group stored by SetUp; a
    // test that has just saved another group passes that one's key, as with "Grupo Sobremesas".
    static ProdGrupoListagemPage* abrirLista(const QString& chave = QStringLiteral("Grupo Lanches")) {
        return listaMostrando<ProdGrupoListagemPage>(QStringLiteral("ProdGrupoListagemPage"), chave);
    }
    // The subgroup rows of the open form, top to bottom.
    static QStringList subgruposNaTela() {
        QStringList nomes;
        // With no form open the result is an empty list, not a failure, so the helper can be
        // polled while the page is still being built.
        QWidget* secao = ScreenTest::find(QStringLiteral("ListaSubgrupoWidget"));
        if (!secao) return nomes;
        // Looks only at direct children, because the widgets inside a row are not rows themselves,
        // and skips hidden ones. The prefix "Subgrupo " has 9 characters, so "Subgrupo Pizzas"
        // gives "Pizzas".
        for (QWidget* linha : secao->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            if (linha->objectName().startsWith(QStringLiteral("Subgrupo ")) && linha->isVisible())
                nomes << linha->objectName().mid(9);
        return nomes;
    }
    // Waits until the form shows these subgroup rows (new rows show on the next turn of the
    // event loop).
    static bool subgruposSao(const QStringList& nomes) {
        return ScreenTest::waitFor([nomes] { return subgruposNaTela() == nomes; });
    }
    // Returns void because ASSERT_NE leaves the function with a plain return. The button is
    // searched inside the row, since "Remover" alone doesn't say which subgroup is meant. A
    // confirmation dialog follows the click, so its handler has to be registered before this call.
    static void remover(const QString& subgrupo) {
        QWidget* linha = ScreenTest::find(QStringLiteral("Subgrupo ") + subgrupo);
        ASSERT_NE(linha, nullptr) << subgrupo.toStdString();
        ScreenTest::click(linha->findChild<QWidget*>(QStringLiteral("Remover")));
    }
    // Types the name in the subgroup dialog and presses "ADICIONAR"; gives the message
    // under the field when the dialog refused it (and then cancels it).
    static void noDialogo(const QString& nome, QString* recusa = nullptr) {
        // This only registers the handler; the caller opens the dialog afterwards, by adding or by
        // renaming. The variable behind recusa is written at that later moment, so it must still
        // be alive then.
        ScreenTest::whenShown(QStringLiteral("AdicionarSubgrupoDialog"), [nome, recusa](QWidget* dialogo) {
            digitar(QStringLiteral("Descrição do subgrupo"), nome);
            ScreenTest::click(dialogo->findChild<QWidget*>(QStringLiteral("ADICIONAR")));
            // Without recusa the name is expected to be accepted, and there is nothing left to do
            // here.
            if (!recusa) return;
            auto* campo = dialogo->findChild<TextFormFieldWidget*>();
            *recusa = campo->shownError();
            ScreenTest::saveScreenshot(QStringLiteral("prod_grupo_subgrupo_duplicado"));
            // A refused name leaves the dialog open, so it is closed here, after its message has
            // been read from the field that belongs to it. Otherwise the test would be left with a
            // dialog nobody answers.
            Navigator::instance().topDialog()->closeRoute();
        });
    }
};

// The three rows are "Geral", which the database starts with, and the two groups of SetUp, in
// alphabetical order.
TEST_F(ProdGrupoPagesTest, TheListShowsLiveSubgroupsAndFindsGroupsByNameOrWholeSubgroupName) {
    Modular::instance().pushReplacementNamed(QStringLiteral("/prod_grupo/"));
    ProdGrupoListagemPage* page = abrirLista();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(linhas(page).size(), 3);
    // Compares only the first 9 characters, the length of "Bebidas: ", so the order of its two
    // subgroups is left open.
    EXPECT_EQ(linhas(page)[0].left(9), QStringLiteral("Bebidas: "));
    EXPECT_EQ(linhas(page)[1], QStringLiteral("Geral: Geral"));
    ScreenTest::saveScreenshot(QStringLiteral("prod_grupo_listagem_1366x768"));
    // "bebi" is enough as a part of a group name, and "PASTEIS" finds "Pastéis" because case and
    // accents are ignored. "pizz" finds nothing, since a subgroup counts only by its whole name.
    // With several words all must fit the same group: "lanches pizzas" does, "lanches sucos" does
    // not, as "Sucos" belongs to "Bebidas". Blanks alone filter nothing.
    const struct {
        QString texto;
        QStringList grupos;
    } casos[] = {{"bebi", {"Bebidas"}}, {"PASTEIS", {"Lanches"}}, {"pizz", {}}, {"lanches pizzas", {"Lanches"}},
                 {"lanches sucos", {}}, {"  ", {"Bebidas", "Geral", "Lanches"}}};
    for (const auto& caso : casos) {
        buscar(page, caso.texto);
        QStringList grupos;
        for (const ProdGrupoDto& g : page->filtered()) grupos << g.descricao;
        EXPECT_EQ(grupos, caso.grupos) << caso.texto.toStdString();
    }
}

// Covers both outcomes on one form: "Pizzas" is refused because a live product uses it, then
// "Pastéis" is removed and the group is saved with what is left.
TEST_F(ProdGrupoPagesTest, RemovingSubgroupsOfAStoredGroupKeepsThoseInUseAndSavesTheRest) {
    Modular::instance().pushReplacementNamed(QStringLiteral("/prod_grupo/"));
    ProdGrupoListagemPage* page = abrirLista();
    ASSERT_NE(page, nullptr);
    naPagina(QStringLiteral("ProdGrupoCadastroPage"), [page] { tocar(page, QStringLiteral("Grupo Lanches")); }, [](QWidget*) {
        // The form of a new group has no "Excluir", so waiting for that button makes sure the
        // stored group is loaded before its rows are counted.
        ASSERT_TRUE(ScreenTest::waitFor([] { return ScreenTest::find(QStringLiteral("Excluir")) != nullptr; }));
        EXPECT_EQ(subgruposNaTela().size(), 2) << subgruposNaTela().join(QLatin1Char(',')).toStdString();

        QString erro;
        // The error handler is registered inside the confirmation, just before the click that
        // causes the error, so it is ready when the message appears.
        ScreenTest::whenShown(QStringLiteral("ConfirmDialog"), [&erro](QWidget*) {
            aoErro(erro);
            ScreenTest::click(ScreenTest::find(QStringLiteral("btn confirmar")));
        });
        remover(QStringLiteral("Pizzas"));
        // The removal has to run to its end before erro and the rows are read; until then both
        // would still show the state before the refusal.
        ASSERT_TRUE(ScreenTest::settle());
        EXPECT_TRUE(erro.contains(QStringLiteral("Não é permitido deletar um subgrupo em que há produtos vinculados.")));
        EXPECT_EQ(subgruposNaTela().size(), 2) << subgruposNaTela().join(QLatin1Char(',')).toStdString();

        bool perguntou = false;
        ScreenTest::whenShown(QStringLiteral("ConfirmDialog"), [&perguntou](QWidget*) {
            // The question names the subgroup, which shows that the dialog is about the row that
            // was clicked.
            perguntou = mostra(QStringLiteral("ConfirmDialog"), QStringLiteral("Deletar subgrupo \"Pastéis\"?"));
            ScreenTest::saveScreenshot(QStringLiteral("prod_grupo_deletar_subgrupo"));
            ScreenTest::click(ScreenTest::find(QStringLiteral("btn confirmar")));
        });
        remover(QStringLiteral("Pastéis"));
        ASSERT_TRUE(ScreenTest::settle());
        EXPECT_TRUE(perguntou);
        EXPECT_TRUE(subgruposSao(QStringList{"Pizzas"})) << subgruposNaTela().join(QLatin1Char(',')).toStdString();
        ScreenTest::saveScreenshot(QStringLiteral("prod_grupo_cadastro_1366x768"));
        clicarSalvar();
    });

    page = abrirLista();
    // Polled, because the list shows the shortened group only after the saved record has reached
    // it.
    ASSERT_TRUE(ScreenTest::waitFor([&page] { return linhas(page).contains(QStringLiteral("Lanches: Pizzas")); }));
    // A removed subgroup keeps its row and only gets a deletion time. A physical delete would give
    // 0 here instead of 1.
    EXPECT_EQ(db()->rawQuery("SELECT COUNT(*) AS n FROM prod_subgrupo WHERE descricao = 'Pastéis' "
                             "AND data_hora_deletado IS NOT NULL")
                  .first()["n"]
                  .toInt(),
              1);
}

// Follows one unsaved form through adding, a refused duplicate, renaming, removing, a refused save
// and at last a save that works, so each step starts from what the one before it left.
TEST_F(ProdGrupoPagesTest, ANewGroupNeedsALiveSubgroupAndAddingOneIsAChangeOfTheForm) {
    Modular::instance().pushReplacementNamed(QStringLiteral("/prod_grupo/"));
    ProdGrupoListagemPage* page = abrirLista();
    ASSERT_NE(page, nullptr);
    naPagina(QStringLiteral("ProdGrupoCadastroPage"), [] { ScreenTest::click(ScreenTest::find(QStringLiteral("FAB"))); }, [this](QWidget*) {
        // A group that was never stored can't be deleted, so its form doesn't offer the button.
        EXPECT_EQ(ScreenTest::find(QStringLiteral("Excluir")), nullptr);
        digitar(QStringLiteral("Descrição"), QStringLiteral("Sobremesas"));

        noDialogo(QStringLiteral("Sorvetes"));
        ScreenTest::click(ScreenTest::find(QStringLiteral("Adicionar subgrupo")));
        EXPECT_TRUE(subgruposSao(QStringList{"Sorvetes"})) << subgruposNaTela().join(QLatin1Char(',')).toStdString();
        QString recusa;
        // The dialog compares names without outer blanks and without regard to case, so " sorvetes
        // " collides with "Sorvetes". This is stricter than the local repository, which takes
        // "PIZZAS" beside "Pizzas".
        noDialogo(QStringLiteral(" sorvetes "), &recusa);
        ScreenTest::click(ScreenTest::find(QStringLiteral("Adicionar subgrupo")));
        ASSERT_TRUE(ScreenTest::settle());
        EXPECT_EQ(recusa, QStringLiteral("Já existe um subgrupo com esta descrição."));
        EXPECT_TRUE(subgruposSao(QStringList{"Sorvetes"})) << subgruposNaTela().join(QLatin1Char(',')).toStdString();

        // Renaming to its own name in other letters is accepted.
        noDialogo(QStringLiteral("SORVETES"));
        // Renaming uses the same dialog as adding, so noDialogo answers it too.
        ScreenTest::click(ScreenTest::find(QStringLiteral("Subgrupo Sorvetes"))->findChild<QWidget*>(QStringLiteral("Renomear")));
        EXPECT_TRUE(subgruposSao(QStringList{"SORVETES"})) << subgruposNaTela().join(QLatin1Char(',')).toStdString();

        ScreenTest::whenShown(QStringLiteral("ConfirmDialog"),
                              [](QWidget*) { ScreenTest::click(ScreenTest::find(QStringLiteral("btn confirmar"))); });
        // Even a subgroup that was never stored is removed only after a confirmation, hence the
        // handler registered just above.
        remover(QStringLiteral("SORVETES"));
        EXPECT_TRUE(subgruposSao({})) << subgruposNaTela().join(QLatin1Char(',')).toStdString();
        QString erro;
        // Registered before saving, since the refusal shows up as an error message during the
        // save.
        aoErro(erro);
        clicarSalvar();
        ASSERT_TRUE(ScreenTest::settle());
        EXPECT_TRUE(erro.contains(QStringLiteral("Adicione pelo menos um subgrupo."))) << erro.toStdString();
        // The refused save must leave nothing behind, neither the group nor the subgroup that was
        // added and removed before it.
        EXPECT_EQ(db()->rawQuery("SELECT COUNT(*) AS n FROM prod_grupo WHERE descricao = 'Sobremesas'").first()["n"].toInt(), 0);
        EXPECT_EQ(db()->rawQuery("SELECT COUNT(*) AS n FROM prod_subgrupo WHERE descricao = 'SORVETES'").first()["n"].toInt(), 0);

        // The form stays usable after the refusal: one live subgroup is enough for the same record
        // to be saved.
        noDialogo(QStringLiteral("Tortas"));
        ScreenTest::click(ScreenTest::find(QStringLiteral("Adicionar subgrupo")));
        ASSERT_TRUE(ScreenTest::settle());
        clicarSalvar();
    });
    page = abrirLista(QStringLiteral("Grupo Sobremesas"));
    ASSERT_NE(page, nullptr);
    EXPECT_TRUE(linhas(page).contains(QStringLiteral("Sobremesas: Tortas")));
}

// The description is left alone, so the added subgroup is the only thing that can make the form
// count as changed.
TEST_F(ProdGrupoPagesTest, LeavingAfterOnlyAddingASubgroupAsksAboutTheUnsavedChange) {
    Modular::instance().pushReplacementNamed(QStringLiteral("/prod_grupo/"));
    ProdGrupoListagemPage* page = abrirLista();
    ASSERT_NE(page, nullptr);
    // Stays false if the form closes without asking, which is how a missing question is noticed.
    bool perguntou = false;
    naPagina(QStringLiteral("ProdGrupoCadastroPage"), [page] { tocar(page, QStringLiteral("Grupo Bebidas")); }, [&perguntou](QWidget*) {
        noDialogo(QStringLiteral("Águas"));
        ScreenTest::click(ScreenTest::find(QStringLiteral("Adicionar subgrupo")));
        ASSERT_TRUE(ScreenTest::settle());
        ScreenTest::whenShown(QStringLiteral("FormConfirmationWidget"), [&perguntou](QWidget*) {
            perguntou = true;
            ScreenTest::click(ScreenTest::findButton(QStringLiteral("Descartar")));
        });
        ScreenTest::click(ScreenTest::find(QStringLiteral("AppBarBack")));
    });
    EXPECT_TRUE(perguntou);
    // Adding in the form changes only the form. Until it is saved there is no row, so discarding
    // leaves nothing to undo.
    EXPECT_EQ(db()->rawQuery("SELECT COUNT(*) AS n FROM prod_subgrupo WHERE descricao = 'Águas'").first()["n"].toInt(), 0);
}

TEST_F(ProdGrupoPagesTest, PickModeHandsTheTappedGroupBack) {
    // Registered before the push below, because the await doesn't return until the page has
    // closed, and the tap in this handler is what closes it.
    ScreenTest::whenShown(QStringLiteral("ProdGrupoListagemPage"), [](QWidget*) {
        ProdGrupoListagemPage* busca = abrirLista(QStringLiteral("Grupo Bebidas"));
        ASSERT_NE(busca, nullptr);
        EXPECT_NE(ScreenTest::find(QStringLiteral("FAB")), nullptr) << "the add button shows in pick mode too";
        tocar(busca, QStringLiteral("Grupo Bebidas"));
    });
    const std::optional<QVariant> escolhido = ScreenTest::await(Modular::instance().pushNamed(QStringLiteral("/prod_grupo/buscar")));
    ASSERT_TRUE(escolhido.has_value());
    const ProdGrupoDto grupo = escolhido->value<ProdGrupoDto>();
    EXPECT_EQ(grupo.descricao, QStringLiteral("Bebidas"));
    // The result is the whole record with its subgroups, not just an id, so the caller needn't
    // read the group again.
    EXPECT_EQ(grupo.prodSubgrupos.size(), 2);
}

}  // namespace prod_grupo_pages_test

namespace prod_grupo_pages_test {

// Confirms twice: the first time the callback refuses and the page stays, the second time the
// search has narrowed the rows to one, which has been unticked.
TEST_F(ProdGrupoPagesTest, TheSelectionReturnsTheShownChosenRowsUnlessTheCallerRefuses) {
    // The null stands where other tests pass the fake cloud sender; this test saves no group
    // through the service.
    auto controller = std::make_shared<ProdGrupoSelecionarController>(
        std::make_shared<ProdGrupoService>(std::make_shared<ProdGrupoRepositoryLocal>(), nullptr));
    int recusas = 0;
    auto* page = new ProdGrupoSelecionarPage(
        controller, GrupoSelecionarDto{QStringLiteral("Grupos"), QString(), {}, {}},
        [&recusas](const GruposSelecionar& exibidos) -> std::optional<bool> {
            if (recusas++ == 0) return false;  // the first confirmation is refused
            return exibidos.isEmpty() ? std::optional<bool>(false) : std::nullopt;
        });
    ScreenTest::whenShown(QStringLiteral("ProdGrupoSelecionarPage"), [page](QWidget*) {
        GrupoSelecionarModel* model = page->model();
        // Row 0 stands for all shown groups and the groups follow it, so three groups make 4 rows.
        // It starts ticked because no group was chosen beforehand, and then all are ticked.
        ASSERT_EQ(model->rowCount(), 4);
        EXPECT_EQ(model->data(model->index(0), Qt::CheckStateRole).toInt(), Qt::Checked);
        ScreenTest::saveScreenshot(QStringLiteral("prod_grupo_selecionar_1366x768"));
        ScreenTest::click(ScreenTest::find(QStringLiteral("Confirmar")));
        EXPECT_NE(ScreenTest::find(QStringLiteral("ProdGrupoSelecionarPage")), nullptr) << "refused: the page stays";

        ScreenTest::click(ScreenTest::find(QStringLiteral("Btn buscar")));
        ScreenTest::type(ScreenTest::find(QStringLiteral("SearchField")), QStringLiteral("zzz"));
        ASSERT_TRUE(ScreenTest::waitFor([] { return ScreenTest::find(QStringLiteral("Nenhum grupo cadastrado.")) != nullptr; }));
        ScreenTest::saveScreenshot(QStringLiteral("prod_grupo_selecionar_vazio"));
        QLineEdit* campo = ScreenTest::find<QLineEdit>(QStringLiteral("SearchField"));
        // The old text is deleted first so that the next search is for "be" alone, not for
        // something after "zzz".
        campo->selectAll();
        ScreenTest::press(campo, Qt::Key_Backspace);
        ScreenTest::type(campo, QStringLiteral("be"));
        // Only "Bebidas" contains "be", which gives the row for all plus one group.
        ASSERT_EQ(model->rowCount(), 2);
        // Unticking row 0 passes on to the shown groups, which is read back from row 1. "Geral"
        // and "Lanches" are hidden by the search.
        model->setData(model->index(0), Qt::Unchecked, Qt::CheckStateRole);
        EXPECT_EQ(model->data(model->index(1), Qt::CheckStateRole).toInt(), Qt::Unchecked);
        ScreenTest::click(ScreenTest::find(QStringLiteral("Confirmar")));
    });
    const std::optional<QVariant> resposta = ScreenTest::await(Navigator::instance().push(page, QStringLiteral("/selecionar")));
    ASSERT_TRUE(resposta.has_value());
    const GruposSelecionar escolhidos = resposta->value<GruposSelecionar>();
    // Only shown rows count, and the one shown is unticked now and was not chosen before
    // (with nothing chosen every row starts ticked, but not as a choice of the caller's).
    EXPECT_TRUE(escolhidos.isEmpty());
    // One refused call and one accepted call. A higher number would mean that the page asked again
    // without a click.
    EXPECT_EQ(recusas, 2);
}

}  // namespace prod_grupo_pages_test

namespace prod_grupo_pages_test {

// Resolves the pages' classes from the modules alone, so a missing binding shows up here and not
// when a user opens a page.
TEST_F(ProdGrupoPagesTest, TheModulesBindWhatTheirPagesAndTheProductServiceNeedWithWholeFlavourProducts) {
    // The test has its own injector, so what it starts and disposes of doesn't touch the one the
    // screens use.
    Injector injector;
    injector.startModule(rootModule());
    injector.startModule(std::make_shared<ProdGrupoModule>());
    EXPECT_NE(injector.get<ProdutoService>(), nullptr);
    EXPECT_NE(injector.get<ProdGrupoController>(), nullptr);
    // The form's controller belongs to a page, so it is asked for between beginPage and endPage.
    // The number returned here identifies that page and is needed to release it.
    const quint64 pagina = injector.beginPage();
    EXPECT_NE(injector.get<ProdGrupoCadastroController>(), nullptr);
    injector.endPage();
    injector.releasePage(pagina);
    injector.startModule(std::make_shared<ProdUnidadeModule>());
    EXPECT_NE(injector.get<ProdUnidadeController>(), nullptr);

    // A flavour comes with its whole product, read as every product read is.
    ProdutoDto sabor = novoProduto("Calabresa");
    // Both products are saved before the composition row is written, because that row refers to
    // them by id.
    sabor = salvar(sabor);
    ProdutoDto pizza = novoProduto("Pizza");
    pizza.tipoProdutoComposicao = EnumTipoProdutoComposicao::multissabor;
    pizza.multissabor = ProdMultissaborDto();
    pizza = salvar(pizza);
    db()->execute("INSERT INTO prod_composicao_item (id_prod_composicao_item, data_hora_criado, id_produto_composto, "
                  "id_produto_item, qtd) VALUES ('i', '2025-01-01T10:00:00.000', ?, ?, 1)",
                  {pizza.base->id, sabor.base->id});
    const QList<ProdComposicaoItemDto> itens =
        injector.get<ProdComposicaoItemService>()->getByProdutoComposicao(pizza.base->id);
    ASSERT_EQ(itens.size(), 1);
    ASSERT_NE(itens[0].produtoItem, nullptr);
    EXPECT_EQ(itens[0].produtoItem->descricao, QStringLiteral("Calabresa"));
    // The unit is a record of its own inside the product. Finding "UN" there shows that the
    // flavour was read with its related records and not just with its name.
    EXPECT_EQ(itens[0].produtoItem->prodUnidade.descricao, QStringLiteral("UN"));
    // Comes last, after everything taken from the injector has been used.
    injector.disposeAll();
}

}  // namespace prod_grupo_pages_test

namespace prod_grupo_pages_test {

// In contrast to the group form, this picker stores a new subgroup at once, without a separate
// save of the group.
TEST_F(ProdGrupoPagesTest, TheSubgroupPickerAddsASubgroupToTheGroupAndHandsTheTappedOneBack) {
    auto service = std::make_shared<ProdGrupoService>(std::make_shared<ProdGrupoRepositoryLocal>(), nullptr);
    ProdGrupoDto lanches;
    for (const ProdGrupoDto& g : service->getAll())
        if (g.descricao == "Lanches") lanches = g;
    auto* page = new ProdSubgrupoListagemPage(std::make_shared<ProdSubgrupoController>(lanches, service));
    ScreenTest::whenShown(QStringLiteral("ProdSubgrupoListagemPage"), [page](QWidget*) {
        // The rows arrive after the page is shown, so the test waits for a known one before it
        // counts them.
        ASSERT_TRUE(ScreenTest::waitFor([page] { return page->indexOfKey(QStringLiteral("Subgrupo Pizzas")).isValid(); }));
        ASSERT_EQ(page->filtered().size(), 2);
        EXPECT_EQ(page->filtered()[0].descricao, QStringLiteral("Pastéis"));
        QString recusa;
        // "PIZZAS " is refused in spite of its capitals and the blank at the end, and the dialog
        // stays open. The second name goes into the same field and is accepted, so one opening
        // covers both cases.
        ScreenTest::whenShown(QStringLiteral("AdicionarSubgrupoDialog"), [&recusa](QWidget* dialogo) {
            digitar(QStringLiteral("Descrição do subgrupo"), QStringLiteral("PIZZAS "));
            ScreenTest::click(dialogo->findChild<QWidget*>(QStringLiteral("ADICIONAR")));
            recusa = dialogo->findChild<TextFormFieldWidget*>()->shownError();
            digitar(QStringLiteral("Descrição do subgrupo"), QStringLiteral("Calzones"));
            ScreenTest::click(dialogo->findChild<QWidget*>(QStringLiteral("ADICIONAR")));
        });
        // Clicked only now, with the dialog's handler already in place.
        ScreenTest::click(ScreenTest::find(QStringLiteral("FAB")));
        ASSERT_TRUE(ScreenTest::settle());
        EXPECT_EQ(recusa, QStringLiteral("Já existe um subgrupo com esta descrição."));
        ASSERT_TRUE(ScreenTest::waitFor([page] { return page->indexOfKey(QStringLiteral("Subgrupo Calzones")).isValid(); }));
        EXPECT_EQ(page->filtered()[0].descricao, QStringLiteral("Calzones")) << "in sorted place";
        ScreenTest::saveScreenshot(QStringLiteral("prod_subgrupo_listagem_1366x768"));
        tocar(page, QStringLiteral("Subgrupo Calzones"));
    });
    const std::optional<QVariant> escolhido = ScreenTest::await(Navigator::instance().push(page, QStringLiteral("/buscar_subgrupo")));
    ASSERT_TRUE(escolhido.has_value());
    const ProdSubgrupoDto calzones = escolhido->value<ProdSubgrupoDto>();
    EXPECT_EQ(calzones.descricao, QStringLiteral("Calzones"));
    // A creation time shows that the page handed back the stored subgroup and not the draft from
    // the dialog.
    EXPECT_FALSE(calzones.base->dataHoraCriado.isNull());
    // Read again through the service, so the new name has to be in the database and not only in
    // the page's list.
    EXPECT_EQ(nomesSubgrupos(*service->getById(lanches.base->id)), (QStringList{"Calzones", "Pastéis", "Pizzas"}));
}

}  // namespace prod_grupo_pages_test

namespace prod_grupo_pages_test {

// Reads the waiting dialog's message as it shows, before the work under it can end.
class MensagemDeEspera : public QObject {
public:
    // One entry for each time a waiting dialog was shown, in order, so a second dialog would show
    // up as an extra entry.
    QStringList vistas;

    // Installed on the application it sees the events of all its objects, hence the check of the
    // name. It returns false so that the events still reach their targets; returning true would
    // swallow them.
    bool eventFilter(QObject* objeto, QEvent* evento) override {
        if (evento->type() == QEvent::Show && objeto->objectName() == QStringLiteral("LoadingDialog"))
            if (auto* mensagem = objeto->findChild<QLabel*>(QStringLiteral("LoadingMessage"))) vistas << mensagem->text();
        return false;
    }
};

// Runs the same addition twice, first with the centralised base off and then on, and compares the
// message, the group id and what was sent.
TEST_F(ProdGrupoPagesTest, AddingASubgroupWaitsUnderTheCloudMessageOnlyWhileTheCentralisedBaseIsActive) {
    for (const bool ativada : {false, true}) {
        setBaseCentralizada(ativada);
        ASSERT_EQ(BaseCentralizadaState::ativada(), ativada);
        // A new fake for each turn, so the number of groups sent starts at zero both times.
        auto nuvem = std::make_shared<GrupoSincFake>();
        auto service = std::make_shared<ProdGrupoService>(std::make_shared<ProdGrupoRepositoryLocal>(), nuvem);
        ProdGrupoDto lanches;
        for (const ProdGrupoDto& g : service->getAll())
            if (g.descricao == "Lanches") lanches = g;
        // Each turn needs its own name, because the subgroup added by the first one is still in
        // the database and the same name would be refused as a duplicate.
        const QString nome = ativada ? QStringLiteral("Calzones") : QStringLiteral("Esfihas");
        MensagemDeEspera espera;
        // Installed before the page opens, so that no waiting dialog can be missed.
        qApp->installEventFilter(&espera);
        auto* page = new ProdSubgrupoListagemPage(std::make_shared<ProdSubgrupoController>(lanches, service));
        ScreenTest::whenShown(QStringLiteral("ProdSubgrupoListagemPage"), [page, nome](QWidget*) {
            ASSERT_TRUE(ScreenTest::waitFor([page] { return page->indexOfKey(QStringLiteral("Subgrupo Pizzas")).isValid(); }));
            ScreenTest::whenShown(QStringLiteral("AdicionarSubgrupoDialog"), [nome](QWidget* dialogo) {
                digitar(QStringLiteral("Descrição do subgrupo"), nome);
                ScreenTest::click(dialogo->findChild<QWidget*>(QStringLiteral("ADICIONAR")));
            });
            ScreenTest::click(ScreenTest::find(QStringLiteral("FAB")));
            ASSERT_TRUE(ScreenTest::waitFor([page, nome] { return page->indexOfKey(QStringLiteral("Subgrupo ") + nome).isValid(); }));
            tocar(page, QStringLiteral("Subgrupo ") + nome);
        });
        const std::optional<QVariant> escolhido = ScreenTest::await(Navigator::instance().push(page, QStringLiteral("/buscar_subgrupo")));
        // Taken off as soon as the page has closed and before the first check that could leave the
        // test, so later dialogs are not recorded.
        qApp->removeEventFilter(&espera);
        ASSERT_TRUE(escolhido.has_value());
        EXPECT_EQ(escolhido->value<ProdSubgrupoDto>().idProdGrupo, lanches.base->id) << "the new subgroup carries its group";
        EXPECT_EQ(espera.vistas, QStringList{ativada ? QStringLiteral("Salvando na nuvem") : QStringLiteral("Salvando")});
        EXPECT_EQ(nuvem->enviados.size(), ativada ? 1 : 0);
    }
    // Removes the forced setting, which would otherwise still hold for code that runs after this
    // test.
    setBaseCentralizada(std::nullopt);
}

}  // namespace prod_grupo_pages_test
