/*
 * Checks the rules for groups and subgroups below the screens, in the service, the local
 * repository, the controllers and the store. The service writes through the repository and, while
 * the centralised base is active, also hands the record to a fake sender that keeps what it was
 * given. Many tests read the tables directly too, to tell a record marked as deleted from one that
 * is gone or was never written. Refusals are compared by their message, where an empty text means
 * that the call went through.
 */
#include <gtest/gtest.h>

#include "app/modules/produto/submodules/prod_grupo/controllers/prod_grupo_selecionar_controller.h"
#include "app/modules/produto/submodules/prod_grupo/services/prod_grupo_service.h"
#include "app/modules/produto/submodules/prod_grupo/stores/prod_grupo_store.h"
#include "app/modules/produto/submodules/prod_subgrupo/controllers/prod_subgrupo_controller.h"
#include "app/modules/produto/testdata/grupo_sinc_fake.h"
#include "app/modules/produto/testdata/prod_grupo_builder.h"
#include "app/modules/produto/testdata/produto_database_test.h"

namespace prod_grupo_test {

class ProdGrupoTest : public ProdutoDatabaseTest {
protected:
    // Sorted, so the expected lists don't depend on the reading order. The sort goes by character
    // code, which puts "PIZZAS" before "Pizzas".
    static QStringList nomes(const QList<ProdSubgrupoDto>& subgrupos) {
        QStringList n;
        for (const ProdSubgrupoDto& s : subgrupos) n << s.descricao;
        n.sort();
        return n;
    }

    QStringList descricoes() {
        QStringList n;
        for (const ProdGrupoDto& g : service.getAll()) n << g.descricao;
        n.sort();
        return n;
    }

    // Takes the first column of the first row, so the query must return at least one row. A COUNT
    // without grouping does so even when nothing matches.
    qint64 count(const QString& sql, const QVariantList& args = {}) {
        return db()->rawQuery(sql, args).first().first().toLongLong();
    }

    std::shared_ptr<GrupoSincFake> sinc = std::make_shared<GrupoSincFake>();
    std::shared_ptr<ProdGrupoRepositoryLocal> grupos = std::make_shared<ProdGrupoRepositoryLocal>();
    // Must stay below the two members it is built from, since members are initialised in the order
    // of their declaration.
    ProdGrupoService service{grupos, sinc};
};

// The default group exists only while there is a single group to choose, so saving a second one
// takes it away.
TEST_F(ProdGrupoTest, AFreshDatabaseHasTheGeneralGroupAsDefaultUntilASecondOneExists) {
    const QList<ProdGrupoDto> todos = service.getAll();
    ASSERT_EQ(todos.size(), 1);
    EXPECT_EQ(todos[0].descricao, "Geral");
    EXPECT_EQ(nomes(todos[0].prodSubgrupos), QStringList{"Geral"});
    EXPECT_EQ(todos[0].prodSubgrupos[0].idProdGrupo, todos[0].base->id);
    EXPECT_FALSE(todos[0].prodSubgrupos[0].base->dataHoraCriado.isNull());
    ASSERT_TRUE(service.getGrupoPadrao().has_value());
    EXPECT_EQ(service.getGrupoPadrao()->base->id, todos[0].base->id);

    service.saveOrUpdate(novoGrupo("Bebidas", {"Refrigerantes"}));
    EXPECT_FALSE(service.getGrupoPadrao().has_value());
}

TEST_F(ProdGrupoTest, NamesAreUniqueAmongLiveGroupsTrimmedButCaseSensitiveUnlessTheCentralBaseDecides) {
    struct Caso {
        const char* descricao;
        bool ativada;
        QString erro;
    };
    const QString duplicado = "Já existe um grupo cadastrado com esta descrição.";
    // "  Geral " is trimmed and collides with the existing "Geral", while "GERAL" passes because
    // case counts. The third case repeats the first name with the centralised base in charge, and
    // then the local check doesn't refuse it.
    for (const Caso& caso : {Caso{"  Geral ", false, duplicado}, Caso{"GERAL", false, {}}, Caso{"  Geral ", true, {}}}) {
        setBaseCentralizada(caso.ativada);
        ProdGrupoDto g = novoGrupo(caso.descricao, {"Um"});
        EXPECT_EQ(falha([&] { grupos->save(g, caso.ativada); }), caso.erro) << caso.descricao << caso.ativada;
    }
    // Ends the forced setting of the loop before the service is used below.
    setBaseCentralizada(std::nullopt);
    ProdGrupoDto bebidas = service.saveOrUpdate(novoGrupo("Bebidas", {"Sucos"}));
    bebidas.descricao = "Bebidas";
    // A group doesn't collide with itself: saving it under its own name is an ordinary update.
    EXPECT_EQ(falha([&] { service.saveOrUpdate(bebidas); }), "");
    bebidas.descricao = "Geral";
    EXPECT_EQ(falha([&] { service.saveOrUpdate(bebidas); }), duplicado);
    // The refused rename changed only the record in memory; the stored name is still the old one.
    EXPECT_EQ(service.getById(bebidas.base->id)->descricao, "Bebidas");
}

TEST_F(ProdGrupoTest, AGroupIsWrittenWithItsSubgroupsOrNotAtAll) {
    ProdGrupoDto vazio = novoGrupo("Vazio", {});
    EXPECT_EQ(falha([&] { service.saveOrUpdate(vazio); }), "Adicione pelo menos um subgrupo.");
    // The second name equals the first once it is trimmed, so the refusal comes from inside the
    // list being saved and not from a stored subgroup.
    ProdGrupoDto repetido = novoGrupo("Lanches", {"Pizzas", " Pizzas"});
    EXPECT_EQ(falha([&] { service.saveOrUpdate(repetido); }),
              "Já existe um subgrupo cadastrado com esta descrição no mesmo grupo.");
    // Neither the group nor its first subgroup, which was valid by itself, may remain. Otherwise a
    // refused save would leave half a group behind.
    EXPECT_EQ(count("SELECT COUNT(*) FROM prod_grupo WHERE descricao IN ('Vazio', 'Lanches')"), 0);
    EXPECT_EQ(count("SELECT COUNT(*) FROM prod_subgrupo WHERE TRIM(descricao) = 'Pizzas'"), 0);

    // The same record saved again after the refusal is still new and goes in whole.
    repetido.prodSubgrupos[1].descricao = "PIZZAS";
    const ProdGrupoDto salvo = service.saveOrUpdate(repetido);
    // Both spellings are stored, since names in a group are compared with regard to case.
    EXPECT_EQ(nomes(service.getById(salvo.base->id)->prodSubgrupos), (QStringList{"PIZZAS", "Pizzas"}));
    // The same name is free in another group.
    EXPECT_EQ(falha([&] { service.saveOrUpdate(novoGrupo("Doces", {"Pizzas"})); }), "");
}

// The product uses only one of the two subgroups, yet it holds back the deletion of the whole
// group.
TEST_F(ProdGrupoTest, DeletingAGroupWaitsForItsLiveProductsAndTakesItsSubgroups) {
    ProdGrupoDto lanches = service.saveOrUpdate(novoGrupo("Lanches", {"Pizzas", "Pastéis"}));
    ProdutoDto produto = novoProduto("Pizza");
    produto.prodGrupo.base->id = lanches.base->id;
    produto.prodSubgrupo.base->id = lanches.prodSubgrupos[1].base->id;
    produto = salvar(produto);

    EXPECT_EQ(falha([&] { service.deleteRecord(lanches); }), "Há produto(s) utilizando este grupo.");
    EXPECT_TRUE(service.getById(lanches.base->id).has_value());

    // Only live products count, so once this one is deleted the same call goes through.
    repository.deleteRecord(produto);
    service.deleteRecord(lanches);
    EXPECT_FALSE(service.getById(lanches.base->id).has_value());
    // The subgroups are marked as deleted along with the group and keep their rows, hence 2 and
    // not 0.
    EXPECT_EQ(count("SELECT COUNT(*) FROM prod_subgrupo WHERE id_prod_grupo = ? AND data_hora_deletado IS NOT NULL",
                    {lanches.base->id}),
              2);
}

TEST_F(ProdGrupoTest, ReadsLeaveOutGroupsWhoseSubgroupsAreAllDeletedAndKeepGroupsWithoutAny) {
    ProdGrupoDto lanches = service.saveOrUpdate(novoGrupo("Lanches", {"Pizzas"}));
    // Marks the subgroup directly in the table, so the group itself is still live and is left out
    // only because of its subgroups.
    db()->execute("UPDATE prod_subgrupo SET data_hora_deletado = '2025-02-01T10:00:00.000' WHERE id_prod_grupo = ?",
                  {lanches.base->id});
    // This group never had a subgroup, which reads must not confuse with one whose subgroups are
    // all deleted.
    db()->execute("INSERT INTO prod_grupo (id_prod_grupo, descricao) VALUES ('sozinho', 'Sem subgrupos')");

    EXPECT_EQ(descricoes(), (QStringList{"Geral", "Sem subgrupos"}));
    EXPECT_FALSE(service.getById(lanches.base->id).has_value());
    // With true the read includes deleted records, so the hidden group comes back together with
    // its deleted subgroup.
    const auto deletados = service.getById(lanches.base->id, true);
    ASSERT_TRUE(deletados.has_value());
    EXPECT_EQ(nomes(deletados->prodSubgrupos), QStringList{"Pizzas"});
    EXPECT_TRUE(deletados->prodSubgrupos[0].base->isDeleted());
    EXPECT_TRUE(service.getById("sozinho")->prodSubgrupos.isEmpty());

    // Limit and offset count groups, not their subgroups.
    service.saveOrUpdate(novoGrupo("Bebidas", {"Sucos", "Refrigerantes", "Águas"}));
    ReadOptions<ProdGrupoDto> pagina;
    pagina.limit = 2;
    EXPECT_EQ(grupos->getAll(pagina).size(), 2);
    // Three groups can be read now: "Geral", "Sem subgrupos" and "Bebidas". Skipping two leaves
    // one, although "Bebidas" alone has three subgroups.
    pagina.offset = 2;
    EXPECT_EQ(grupos->getAll(pagina).size(), 1);
}

// One name is full of punctuation, quotes and a comma, and the other is the word NULL. Both must
// come back as plain text, while fields that were never set must come back as null.
TEST_F(ProdGrupoTest, SubgroupsComeBackWholeWhateverTheirNamesHold) {
    const QString estranho = "Tudo ~!@#%^&*()? junto, \"aspas\" e NULL";
    ProdGrupoDto g = novoGrupo("Estranho", {estranho, "NULL"});
    g.prodSubgrupos[0].idGrupoOpcoesSaboresPizzaIFood = "sabores";
    g = service.saveOrUpdate(g);
    const ProdGrupoDto lido = *service.getById(g.base->id);
    EXPECT_EQ(nomes(lido.prodSubgrupos), (QStringList{"NULL", estranho}));
    for (const ProdSubgrupoDto& s : lido.prodSubgrupos) {
        // Only the first subgroup was given this id, so it must not slip over to the other one. Qt
        // treats a null and an empty string as equal here; the next check is the one that insists
        // on null.
        EXPECT_EQ(s.idGrupoOpcoesSaboresPizzaIFood, s.descricao == estranho ? "sabores" : QString());
        EXPECT_TRUE(s.idItemPizzaIFood.isNull());
        EXPECT_TRUE(s.base->dataHoraDeletado.isNull());
    }
}

TEST_F(ProdGrupoTest, MarketplaceReadsAndLookupsByName) {
    ProdGrupoDto pizzas = novoGrupo("Pizzas", {"Salgadas", "Doces"});
    pizzas.prodSubgrupos[0].idProdSubgrupoIFood = "ifood-salgadas";
    pizzas = service.saveOrUpdate(pizzas);
    // Only groups with a subgroup known to iFood are returned, and only with those subgroups:
    // "Doces" has no such id and is left out.
    const QList<ProdGrupoDto> comIFood = service.getGruposWithSubgrupoIFood();
    ASSERT_EQ(comIFood.size(), 1);
    EXPECT_EQ(nomes(comIFood[0].prodSubgrupos), QStringList{"Salgadas"});

    // This lookup ignores case but doesn't trim. "GERAL" finds the stored group, while " Geral"
    // gives a new record that keeps the name as it was passed. The null id is how a caller can
    // tell that nothing was found.
    EXPECT_EQ(service.getGrupoFromResponse("GERAL").descricao, "Geral");
    EXPECT_FALSE(service.getGrupoFromResponse("GERAL").base->id.isNull());
    const ProdGrupoDto novo = service.getGrupoFromResponse(" Geral");
    EXPECT_TRUE(novo.base->id.isNull());
    EXPECT_TRUE(novo.base->dataHoraCriado.isNull());
    EXPECT_EQ(novo.descricao, " Geral");
    EXPECT_TRUE(novo.prodSubgrupos.isEmpty());
}

TEST_F(ProdGrupoTest, TheMarketplaceQueueTakesRenamesOnceButNotTheFirstIdItStored) {
    setBaseCentralizada(false);
    ProdGrupoDto g = service.saveOrUpdate(novoGrupo("Lanches", {"Pizzas"}));
    ProdutoDto produto = novoProduto("X-Burguer");
    produto.prodGrupo.base->id = g.base->id;
    produto.prodSubgrupo.base->id = g.prodSubgrupos[0].base->id;
    produto.vendidoNoIFood = true;
    salvar(produto);
    const auto filaDoGrupo = [&] {
        return count("SELECT COUNT(*) FROM sincronizacao_ifood WHERE nome_entidade = 'prod_grupo' AND id_entidade = ?",
                     {g.base->id});
    };
    // Drops what the saves above may have queued, so the counts below start from zero.
    db()->execute("DELETE FROM sincronizacao_ifood");

    g.idProdGrupoIFood = "categoria-1";
    // Storing the id that iFood gave the group is not a change to tell iFood about, so the queue
    // stays empty.
    service.updateIdIFood(g);
    EXPECT_EQ(service.getById(g.base->id)->idProdGrupoIFood, "categoria-1");
    EXPECT_EQ(filaDoGrupo(), 0);
    // Read back first, so the rename is saved on top of the record as it is stored, with its iFood
    // id.
    g = *service.getById(g.base->id);
    g.descricao = "Lanches da casa";
    service.saveOrUpdate(g);
    EXPECT_EQ(filaDoGrupo(), 1);
    g.descricao = "Lanches";
    service.saveOrUpdate(g);
    // The group is still waiting in the queue from the first rename, so the second one adds no
    // other entry.
    EXPECT_EQ(filaDoGrupo(), 1);

    db()->execute("DELETE FROM sincronizacao_ifood");
    service.recarregarGruposParaSincronizacaoIFood();
    // Called twice on purpose: reloading must not queue the same group again. The total of 1 also
    // shows that "Geral", which has no iFood id, is not taken.
    service.recarregarGruposParaSincronizacaoIFood();
    EXPECT_EQ(filaDoGrupo(), 1);
    EXPECT_EQ(count("SELECT COUNT(*) FROM sincronizacao_ifood"), 1);

    ProdGrupoDto ausente = novoGrupo("Ausente", {});
    ausente.base->id = "nao-existe";
    // An update that matches no row is reported as an error and doesn't pass in silence.
    EXPECT_EQ(falha([&] { service.updateIdIFood(ausente); }), "Nenhum registro atualizado.");
}

TEST_F(ProdGrupoTest, ClearingMarketplaceIdsKeepsNamesAndTimes) {
    ProdGrupoDto g = novoGrupo("Pizzas", {"Salgadas"});
    g.idProdGrupoIFood = "categoria";
    g.prodSubgrupos[0].idProdSubgrupoIFood = "sub";
    g.prodSubgrupos[0].idItemPizzaIFood = "item";
    g = service.saveOrUpdate(g);
    // Read from the table before the ids are cleared, to compare it with the value afterwards.
    // Clearing must not count as an edit of the group, so the time has to stay the same.
    const QVariant alterado = db()->rawQuery("SELECT data_hora_ultima_alteracao FROM prod_grupo WHERE id_prod_grupo = ?",
                                             {g.base->id})
                                  .first()["data_hora_ultima_alteracao"];

    service.removerTodosIdIFood();
    const ProdGrupoDto lido = *service.getById(g.base->id);
    EXPECT_TRUE(lido.idProdGrupoIFood.isNull());
    EXPECT_EQ(lido.prodSubgrupos[0].descricao, "Salgadas");
    EXPECT_TRUE(lido.prodSubgrupos[0].idProdSubgrupoIFood.isNull());
    EXPECT_TRUE(lido.prodSubgrupos[0].idItemPizzaIFood.isNull());
    EXPECT_EQ(db()->rawQuery("SELECT data_hora_ultima_alteracao FROM prod_grupo WHERE id_prod_grupo = ?", {g.base->id})
                  .first()["data_hora_ultima_alteracao"],
              alterado);
}

// With the centralised base active, a save sends the group with its subgroups, and a deletion
// sends the group once more with deletion times set.
TEST_F(ProdGrupoTest, TheCentralBaseGetsWholeGroupsAndADeletionAsAnUpdateWithDeletedSubgroups) {
    setBaseCentralizada(true);
    ProdGrupoDto g = service.saveOrUpdate(novoGrupo("Lanches", {"Pizzas", "Pastéis"}));
    ASSERT_EQ(sinc->enviados.size(), 1);
    EXPECT_EQ(sinc->enviados[0].prodSubgrupos.size(), 2);

    service.deleteRecord(g);
    ASSERT_EQ(sinc->enviados.size(), 2);
    const ProdGrupoDto enviado = sinc->enviados[1];
    ASSERT_TRUE(enviado.base->isDeleted());
    // Group and subgroups share one deletion time, so they can be recognised as deleted together.
    for (const ProdSubgrupoDto& s : enviado.prodSubgrupos) EXPECT_EQ(s.base->dataHoraDeletado, enviado.base->dataHoraDeletado);

    g.idProdGrupoIFood = "categoria";
    service.updateIdIFood(g);
    ASSERT_EQ(sinc->patches.size(), 1);
    ASSERT_EQ(sinc->patches[0].operations().size(), 1);
    // A new iFood id goes out as a patch of one operation and not as a whole group. Comparing the
    // text pins down the operation, the path and the value.
    EXPECT_EQ(sinc->patches[0].operations()[0].toJson().dump(),
              R"({"op":"replace","path":"0/IdGrupoIFood","value":"categoria"})");
}

TEST_F(ProdGrupoTest, AddingASubgroupFromTheProductScreensSavesTheGroupOrLeavesItAsItWas) {
    ProdSubgrupoController subgrupos(service.saveOrUpdate(novoGrupo("Lanches", {"Pizzas"})), std::make_shared<ProdGrupoService>(grupos, sinc));
    EXPECT_EQ(falha([&] { subgrupos.saveOrUpdate(novoSubgrupo(" Pizzas ")); }),
              "Já existe um subgrupo cadastrado com esta descrição no mesmo grupo.");
    // The refused subgroup must not stay in the controller's group, or the next save would be
    // refused because of it.
    EXPECT_EQ(nomes(subgrupos.grupo().prodSubgrupos), QStringList{"Pizzas"});
    const ProdSubgrupoDto pasteis = subgrupos.saveOrUpdate(novoSubgrupo("Pastéis"));
    EXPECT_FALSE(pasteis.base->dataHoraCriado.isNull());
    // The caller gets the subgroup already linked to its group, so it can be used without another
    // read.
    EXPECT_EQ(pasteis.idProdGrupo, subgrupos.grupo().base->id);
    EXPECT_EQ(nomes(subgrupos.fetch()), (QStringList{"Pastéis", "Pizzas"}));
    EXPECT_EQ(count("SELECT COUNT(*) FROM prod_subgrupo WHERE TRIM(descricao) = 'Pizzas'"), 1);
    // Words in any order, without accents or capitals, find a name that has them.
    ProdSubgrupoDto composto = novoSubgrupo("Pastéis Doces");
    const QList<ProdSubgrupoDto> lista{composto, novoSubgrupo("Pizzas")};
    EXPECT_EQ(nomes(subgrupos.where(lista, "doces pasteis")), QStringList{"Pastéis Doces"});
    // A group that was never stored has no subgroups to read, and the result is an empty list, not
    // an error.
    EXPECT_TRUE(ProdSubgrupoController(ProdGrupoDto(), std::make_shared<ProdGrupoService>(grupos, sinc)).fetch().isEmpty());
}

// The first controller starts without a choice. The second one starts with a live group and a
// deleted one chosen, and with two groups to leave out.
TEST_F(ProdGrupoTest, TheSelectionTicksTheChosenGroupsKeepsGoneOnesAndSearchesOnlyGroupNames) {
    const ProdGrupoDto bebidas = service.saveOrUpdate(novoGrupo("Bebidas", {"Sucos"}));
    const ProdGrupoDto acougue = service.saveOrUpdate(novoGrupo("Açougue", {"Bovinos"}));
    ProdGrupoDto antigo = service.saveOrUpdate(novoGrupo("Antigo", {"Velho"}));
    service.deleteRecord(antigo);
    const auto linha = [](const ProdGrupoDto& g) { return std::make_shared<GrupoSelecionarStore>(g); };
    const auto estado = [](const GruposSelecionar& linhas) {
        QStringList s;
        // Writes a row as its name, "+" or "-" for ticked now, and "i" if it was ticked at the
        // start. "Açougue-i" was chosen before and has been unticked since.
        for (const auto& l : linhas)
            s << l->grupo.descricao + (l->selecionado() ? "+" : "-") + (l->selecionadoInicial ? "i" : "");
        return s;
    };

    ProdGrupoSelecionarController todos(std::make_shared<ProdGrupoService>(grupos, sinc));
    // Without an earlier choice all rows are ticked, but none has the "i", because the caller
    // didn't choose them.
    todos.load({});
    EXPECT_EQ(estado(todos.grupos()), (QStringList{"Açougue+", "Bebidas+", "Geral+"}));
    EXPECT_TRUE(todos.todosSelecionados());

    ProdGrupoSelecionarController escolha(std::make_shared<ProdGrupoService>(grupos, sinc));
    // Set before load, which builds the rows. "Bebidas" is left out, but "Açougue" stays because
    // it is also among the chosen ones, and so does "Antigo", although it has been deleted.
    escolha.gruposIgnorados = {bebidas, acougue};
    escolha.load({linha(antigo), linha(acougue)});
    EXPECT_EQ(estado(escolha.grupos()), (QStringList{"Açougue+i", "Antigo+i", "Geral-"}));
    EXPECT_FALSE(escolha.isLoading());

    escolha.search("acou");
    EXPECT_EQ(estado(escolha.gruposDisplayed()), QStringList{"Açougue+i"});
    // Acts only on the rows the search shows, so "Antigo" keeps its tick.
    escolha.selecionarTodos(false);
    EXPECT_EQ(estado(escolha.grupos()), (QStringList{"Açougue-i", "Antigo+i", "Geral-"}));
    EXPECT_TRUE(escolha.grupos()[0]->modificado());
    escolha.search("bovinos");
    EXPECT_TRUE(escolha.gruposDisplayed().isEmpty()) << "subgroup names are not searched";
    // With no rows on display the answer is false, so an empty result doesn't look like a full
    // selection.
    EXPECT_FALSE(escolha.todosSelecionados());
    escolha.search("");
    EXPECT_EQ(escolha.gruposDisplayed().size(), 3);
}

TEST(ProdGrupoStoreTest, TheDisplayShowsLiveSubgroupsAndTheRecordKeepsRemovedOnes) {
    ProdGrupoDto record;
    record.base = BaseDtoFields{"g", QDateTime::currentDateTime(), {}, {}};
    record.descricao = "Lanches";
    for (const char* nome : {"Pizzas", "Pastéis", "Tortas"}) {
        ProdSubgrupoDto s;
        s.base = BaseDtoFields{nome, QDateTime::currentDateTime(), {}, {}};
        s.descricao = nome;
        s.idProdGrupo = "g";
        record.prodSubgrupos << s;
    }
    auto store = ProdGrupoStoreFactory::fromDto(record);
    int mudancas = 0;
    // Listens to the group's store only, to see that a change in one of its subgroups is passed
    // on, and exactly once.
    QObject::connect(store.get(), &ObservableStore::changed, [&] { ++mudancas; });
    store->subgruposOriginal()[2]->setDataHoraDeletado(QDateTime::currentDateTime());
    EXPECT_EQ(mudancas, 1);
    EXPECT_EQ(store->prodSubgruposDisplay(), "Pizzas, Pastéis");
    // subgrupos() gives the live ones, while subgruposOriginal() still holds all three.
    EXPECT_EQ(store->subgrupos().size(), 2);
    const ProdGrupoDto dto = store->toDto();
    // The record keeps the removed subgroup with its deletion time. Without it, a save couldn't
    // know that there is something to delete.
    ASSERT_EQ(dto.prodSubgrupos.size(), 3);
    EXPECT_TRUE(dto.prodSubgrupos[2].base->isDeleted());
    // The record's own display doesn't skip deleted subgroups, unlike the one of the store.
    EXPECT_EQ(dto.prodSubgruposDisplay(), "Pizzas, Pastéis, Tortas");

    for (const auto& s : store->subgruposOriginal()) s->setDataHoraDeletado(QDateTime::currentDateTime());
    EXPECT_EQ(store->prodSubgruposDisplay(), "");
    EXPECT_TRUE(ProdGrupoStoreFactory::novo()->subgruposOriginal().isEmpty());
    // A new group has an id before its first save, so having an id doesn't mean that it is stored.
    EXPECT_FALSE(ProdGrupoStoreFactory::novo()->base.id.isEmpty());
}

}  // namespace prod_grupo_test
