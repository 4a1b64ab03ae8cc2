/*
 * Drives the add-on group and item repositories against a test database and compares the rows, the
 * operator's messages and the log with what is expected. Groups come from novoComplemento, are
 * stored through the fixture's helpers, and are then read back through the repositories or counted
 * with plain SQL, which also sees deleted rows. Raw UPDATE statements mark rows deleted or null
 * without passing through the repositories, so the triggers and the reading code are tested on
 * their own. Two things relax the rules: with the centralised base on, duplicates are accepted,
 * and a true second argument of save makes validation report instead of refuse.
 */
#include <gtest/gtest.h>

#include "app/modules/produto/submodules/prod_complemento/repositories/prod_complemento_repository_local.h"
#include "app/modules/produto/submodules/prod_complemento/testdata/complemento_builders.h"
#include "app/modules/produto/testdata/catalogo_database_test.h"
#include "app/shared/utils/testdata/coleta_dados_stand_in.h"
#include "testing/screen_testing.h"

namespace prod_complemento_repository_test {

// The helpers save with false as the second argument, so a broken group is refused here; a test
// that wants the tolerant write calls repo itself.
class ProdComplementoRepositoryTest : public CatalogoDatabaseTest {
protected:
    // Both repositories work on the fixture's database, so a row changed through one is seen by
    // the other; repo makes its own item repository because none is passed in.
    ProdComplementoRepositoryLocal repo;
    ProdComplementoItemRepositoryLocal itens;

    // The record takes the ids and times of what was stored.
    QString salvar(ProdComplementoDto& grupo) { return repo.save(grupo, false); }
    // Lets a test store a temporary whose ids it does not need. Inside, the named parameter is an
    // lvalue, so the call picks the overload above and does not recurse.
    QString salvar(ProdComplementoDto&& grupo) { return salvar(grupo); }

    // The operator's message of a failed write, or "" when it went through.
    QString mensagemAoSalvar(ProdComplementoDto grupo) {
        // The group was taken by value, so a refused or accepted save leaves the caller's record
        // as it was. Only an AppException becomes text; an exception of an unrelated type passes
        // through and fails the test.
        try {
            repo.save(grupo, false);
            return QString("");
        } catch (const AppException& e) {
            return e.text();
        }
    }

    // Keeps the order in which the items were read, so comparing the list checks the sorting as
    // well as the content.
    static QStringList descricoes(const ProdComplementoDto& grupo) {
        QStringList result;
        for (const auto& item : grupo.itens) result << item.descricao;
        return result;
    }
};

// Both texts are compared whole with the message of the failed write, so rewording either one in
// the database means changing it here too.
const QString kNome = "Já existe um complemento cadastrado com esta descrição para esse subgrupo.";
const QString kTipo = "Já existe um complemento cadastrado com este tipo.";

// Names are compared trimmed but case-sensitively, and within one subgroup: "  Bordas " collides
// with "Bordas" in s1, while "bordas" in s1 and "Bordas" in s2 pass. Dough and crust may each
// appear once per subgroup, and the type outro may repeat, as "Molhos extra" beside "Molhos"
// shows.
TEST_F(ProdComplementoRepositoryTest, InsertTriggersRefuseDuplicateNamesAndSecondDoughOrCrust) {
    struct Case {
        const char* nome;
        EnumTipoComplemento tipo;
        const char* subgrupo;
        // The exact refusal expected; empty means the group must be accepted.
        QString mensagem;
    };
    // Already stored: "Bordas" (crust) and "Massas" (dough) in s1, "Molhos" (other) in s1.
    const Case cases[] = {
        {"Bordas", EnumTipoComplemento::outro, "s1", kNome},
        {"  Bordas ", EnumTipoComplemento::outro, "s1", kNome},
        {"bordas", EnumTipoComplemento::outro, "s1", ""},
        {"Bordas", EnumTipoComplemento::outro, "s2", ""},
        {"Massa fina", EnumTipoComplemento::massa, "s1", kTipo},
        {"Borda nova", EnumTipoComplemento::borda, "s1", kTipo},
        {"Borda nova", EnumTipoComplemento::borda, "s2", ""},
        {"Molhos extra", EnumTipoComplemento::outro, "s1", ""},
        {"Massas", EnumTipoComplemento::borda, "s1", kNome},  // the name is checked first
    };
    // One group of each type, so that every case in s1 meets a taken name, a taken type, both or
    // neither. "Massas" as a crust meets both, its name through the dough group and its type
    // through "Bordas", and must get the message for the name.
    salvar(novoComplemento("Bordas", {"Catupiry"}, "s1", EnumTipoComplemento::borda));
    salvar(novoComplemento("Massas", {"Fina"}, "s1", EnumTipoComplemento::massa));
    salvar(novoComplemento("Molhos", {"Alho"}, "s1", EnumTipoComplemento::outro));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.nome);
        const ProdComplementoDto grupo = novoComplemento(c.nome, {"X"}, c.subgrupo, c.tipo);
        EXPECT_EQ(mensagemAoSalvar(grupo), c.mensagem);
        // An accepted group steps aside for the next case.
        db()->execute("UPDATE prod_complemento SET data_hora_deletado = '2026-01-01' WHERE id_prod_complemento = ?",
                      {grupo.base->id});
    }
}

// Each refusal is provoked by one change at a time to "Outro", and the previous change is undone
// first, so the message seen can only come from the rule being tested.
TEST_F(ProdComplementoRepositoryTest, UpdateTriggersLeaveTheRowItselfOutAndStandAsideForTheCentralBase) {
    ProdComplementoDto bordas = novoComplemento("Bordas", {"Catupiry", "Cheddar"}, "s1", EnumTipoComplemento::borda);
    salvar(bordas);
    ProdComplementoDto outro = novoComplemento("Outro", {"A"});
    salvar(outro);

    // Only a price changes, so the group is written with the name and type it already has in s1.
    // Were its own row counted as a duplicate, no group could ever be updated.
    bordas.itens[0].preco = 9;
    EXPECT_NO_THROW(repo.update(bordas, false)) << "its own name and type do not count";
    // The leading space shows that the update compares trimmed names too.
    outro.nome = " Bordas";
    EXPECT_THROW(repo.update(outro, false), AppException);
    // The free name comes back before the type changes; otherwise the name check would answer
    // first and hide the one for the type.
    outro.nome = "Outro";
    outro.tipoComplemento = EnumTipoComplemento::borda;
    try {
        repo.update(outro, false);
        // Reached only when the update throws nothing; without it a missing refusal would pass
        // unnoticed.
        ADD_FAILURE();
    } catch (const AppException& e) {
        EXPECT_EQ(e.text(), kTipo);
    }
    // With name and type valid again, the group has "B" and " B ", equal once trimmed, so the
    // items' own rule must refuse it.
    outro.tipoComplemento = EnumTipoComplemento::outro;
    outro.itens[0].descricao = "B";
    ProdComplementoItemDto repetido;
    repetido.base = BaseDtoFields();
    repetido.descricao = " B ";
    outro.itens.append(repetido);
    try {
        repo.update(outro, false);
        ADD_FAILURE();
    } catch (const AppException& e) {
        EXPECT_EQ(e.text(), "Já existe um item cadastrado com essa descrição.");
    }
    // The first item was renamed from "A" to "B" in the same update as the duplicate. Reading "A"
    // back shows that the failure of one item undoes the whole transaction, not just its own row.
    EXPECT_EQ(descricoes(*repo.getById(outro.base->id)), QStringList{"A"}) << "the refused update wrote nothing";

    // The record refused above now goes through, and so does a second crust group named "Bordas"
    // in s1, even though it is saved with false: the switch itself lifts the duplicate checks.
    setBaseCentralizadaAtivada(true);
    EXPECT_NO_THROW(repo.update(outro, true));
    EXPECT_NO_THROW(salvar(novoComplemento("Bordas", {"X"}, "s1", EnumTipoComplemento::borda)));
    // The two rows are the first "Bordas" and the one just saved; "Outro" went back to its own
    // type before the last update.
    EXPECT_EQ(count("SELECT COUNT(*) FROM prod_complemento WHERE tipo_complemento = 3"), 2);
    // TRIM makes "B" and " B " count alike, so 2 means that both items of "Outro" were stored.
    EXPECT_EQ(count("SELECT COUNT(*) FROM prod_complemento_item WHERE TRIM(descricao) = 'B'"), 2);
}

// The deletions are plain UPDATE statements that touch one table each, so the marks that appear on
// groups and items can only come from the database's own triggers.
TEST_F(ProdComplementoRepositoryTest, DeletingASubgroupDeletesItsGroupsAndTheirItems) {
    ProdComplementoDto bordas = novoComplemento("Bordas", {"Catupiry", "Cheddar"});
    salvar(bordas);
    salvar(novoComplemento("Molhos", {"Alho"}));
    salvar(novoComplemento("Doces", {"Chocolate"}, "s2"));

    db()->execute("UPDATE prod_complemento SET data_hora_deletado = '2026-01-01T10:00:00.000' WHERE nome = 'Bordas'");
    // Catupiry and Cheddar belong to "Bordas"; "Alho" and "Chocolate" must stay live at this
    // point.
    EXPECT_EQ(count("SELECT COUNT(*) FROM prod_complemento_item WHERE data_hora_deletado IS NOT NULL"), 2);
    db()->execute("UPDATE prod_subgrupo SET data_hora_deletado = '2026-01-01T10:00:00.000' WHERE id_prod_subgrupo = 's1'");
    // Deleting s1 takes "Molhos" and "Alho" along, which leaves "Doces" with "Chocolate" in s2 as
    // the one live group and the one live item.
    EXPECT_EQ(count("SELECT COUNT(*) FROM prod_complemento WHERE data_hora_deletado IS NULL"), 1);
    EXPECT_EQ(count("SELECT COUNT(*) FROM prod_complemento_item WHERE data_hora_deletado IS NULL"), 1);
    EXPECT_EQ(repo.getByIdSubgrupo("s2").size(), 1);
    EXPECT_TRUE(repo.getByIdSubgrupo("s1").isEmpty());
    // Deleted rows stay in the table: "Bordas" and "Molhos" are still found when asked for.
    EXPECT_EQ(repo.getByIdSubgrupo("s1", true).size(), 2);
}

// Three groups are stored in this order: one that never had items, one whose only item is deleted,
// and one with three live items. The first must be read with an empty list and the second left
// out, although both have no live item.
TEST_F(ProdComplementoRepositoryTest, ReadsFoldRowsIntoGroupsAndDropGroupsWithoutLiveItems) {
    ProdComplementoDto semItens = novoComplemento("Sem itens", {});
    semItens.base->id = "sem-itens";
    Batch batch;  // a group without items can only arrive from the synchronisation
    QList<ProdComplementoDto> daNuvem{semItens};
    repo.saveInBatch(daNuvem, batch);
    // saveInBatch only fills the batch; nothing is in the table before this commit.
    db()->commit(batch);
    ProdComplementoDto vencidos = novoComplemento("Vencidos", {"A"});
    salvar(vencidos);
    // Only the item is marked, so the group "Vencidos" itself stays live.
    db()->execute("UPDATE prod_complemento_item SET data_hora_deletado = '2026-01-01' WHERE id_prod_complemento = ?",
                  {vencidos.base->id});
    // The items are given out of alphabetical order, so that a read in stored order can be told
    // from one sorted by description.
    ProdComplementoDto bordas = novoComplemento("Bordas", {"Cheddar", "Azeitona", "Bacon"}, "s1", EnumTipoComplemento::borda);
    bordas.limiteMinimo = 1;
    bordas.limiteMaximo = 2;
    salvar(bordas);

    struct Case {
        const char* nome;
        ReadOptions<ProdComplementoDto> options;
        QStringList grupos;
    };
    ReadOptions<ProdComplementoDto> todos;
    ReadOptions<ProdComplementoDto> comDeletados;
    comDeletados.deleted = true;
    ReadOptions<ProdComplementoDto> primeiro;
    primeiro.limit = 1;
    // Counting from zero, "Sem itens" is group 0, "Vencidos" 1 and "Bordas" 2. An offset of 2
    // reaches "Bordas" only if "Vencidos" is counted, even though the result leaves it out.
    ReadOptions<ProdComplementoDto> segundo;
    segundo.limit = 1;
    segundo.offset = 2;
    ReadOptions<ProdComplementoDto> porNome;
    // AND binds tighter than OR in SQL, so this text joined bare to the repository's own
    // conditions could let one of the two names escape them. "Vencidos" is named here and must
    // still be left out.
    porNome.where = "nome = ? OR nome = ?";
    porNome.whereArgs = {"Bordas", "Vencidos"};
    const Case cases[] = {
        {"live only", todos, {"Sem itens", "Bordas"}},
        {"deleted rows too", comDeletados, {"Sem itens", "Vencidos", "Bordas"}},
        {"limit counts groups", primeiro, {"Sem itens"}},
        {"offset counts live groups, those without live items too", segundo, {"Bordas"}},
        {"caller's condition kept in parentheses", porNome, {"Bordas"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.nome);
        QStringList nomes;
        for (const auto& grupo : repo.getAll(c.options)) nomes << grupo.nome;
        EXPECT_EQ(nomes, c.grupos);
    }
    // Without options the result is "Sem itens" at 0 and "Bordas" at 1; the indexes below rely on
    // that order.
    const QList<ProdComplementoDto> lidos = repo.getAll();
    EXPECT_TRUE(lidos[0].itens.isEmpty());
    EXPECT_EQ(lidos[1].itens.size(), 3);
    EXPECT_EQ(lidos[1].itens[0].idProdComplemento, bordas.base->id);
    // The third item has price 3 and is still third, so this read keeps the items in stored order,
    // unlike the read by id further down.
    EXPECT_EQ(lidos[1].itens[2].preco, 3.0);
    EXPECT_EQ(lidos[1].itens[0].base->dataHoraCriado, bordas.itens[0].base->dataHoraCriado) << "items keep their own times";
    // The group's own columns, read from the same rows as its items'.
    EXPECT_EQ(lidos[1].base->id, bordas.base->id);
    EXPECT_EQ(lidos[1].base->dataHoraCriado, bordas.base->dataHoraCriado);
    EXPECT_TRUE(lidos[1].base->dataHoraDeletado.isNull());
    EXPECT_EQ(lidos[1].idProdSubgrupo, "s1");
    EXPECT_EQ(lidos[1].tipoComplemento, EnumTipoComplemento::borda);
    EXPECT_EQ(std::pair(lidos[1].limiteMinimo, lidos[1].limiteMaximo), std::pair(1.0, 2.0));
    EXPECT_TRUE(lidos[1].idProdComplementoIFood.isNull());

    const ProdComplementoDto umSo = *repo.getById(bordas.base->id);
    EXPECT_EQ(descricoes(umSo), QStringList({"Azeitona", "Bacon", "Cheddar"})) << "one group has its items by description";
    // The rule for groups without live items holds for a single id as well: "Vencidos" comes back
    // empty unless deleted rows are asked for, and then with its one deleted item.
    EXPECT_FALSE(repo.getById(vencidos.base->id).has_value());
    EXPECT_EQ(repo.getById(vencidos.base->id, true)->itens.size(), 1);
}

// A NULL in a numeric column is an error for the whole read and is not taken as zero, whether the
// item is read with its group or alone.
TEST_F(ProdComplementoRepositoryTest, NullLimitsOrPricesCannotBeRead) {
    salvar(novoComplemento("Bordas", {"Cheddar"}));
    db()->execute("UPDATE prod_complemento_item SET preco = NULL");
    EXPECT_THROW(repo.getAll(), FormatException);
    EXPECT_THROW(itens.getAll(), FormatException);
    // The price is mended first, so the last throw can only come from the group's limit.
    db()->execute("UPDATE prod_complemento_item SET preco = 2");
    db()->execute("UPDATE prod_complemento SET limite_maximo = NULL");
    EXPECT_THROW(repo.getAll(), FormatException);
}

// A maximum of 0 sets no upper bound, so B passes with a minimum of 3 and three items. Equal
// values pass, as G with 1, 1 and one item shows. C asks for 2 out of one item and is refused. A
// deleted group such as E may be empty, while F is refused because its only item is deleted.
TEST_F(ProdComplementoRepositoryTest, ValidationRefusesImpossibleGroupsUnlessTheWriteIsTolerant) {
    struct Case {
        const char* nome;
        double minimo;
        double maximo;
        QStringList itens;
        bool deletado;
        bool itemDeletado;
        QString mensagem;
    };
    const Case cases[] = {
        {"A", 3, 2, {"1", "2", "3"}, false, false, "O complemento 'A' está com o limite mínimo maior que limite máximo."},
        {"B", 3, 0, {"1", "2", "3"}, false, false, ""},
        {"C", 2, 2, {"1"}, false, false, "O complemento 'C' está com a quantidade mínima maior que a quantidade de itens."},
        {"D", 0, 0, {}, false, false, "O complemento 'D' está sem itens."},
        {"E", 0, 0, {}, true, false, ""},
        {"F", 0, 0, {"1"}, false, true, "O complemento 'F' está sem itens."},
        {"G", 1, 1, {"1"}, false, false, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.nome);
        ProdComplementoDto grupo = novoComplemento(c.nome, c.itens);
        grupo.limiteMinimo = c.minimo;
        grupo.limiteMaximo = c.maximo;
        if (c.deletado) grupo.base->dataHoraDeletado = BaseDtoTime::now();
        if (c.itemDeletado) grupo.itens[0].base->dataHoraDeletado = BaseDtoTime::now();
        EXPECT_EQ(mensagemAoSalvar(grupo), c.mensagem);
        // Each case has a name of its own, so the count is 0 or 1. The query does not filter
        // deleted rows, so E, stored as deleted, counts as written.
        const bool escrito = count("SELECT COUNT(*) FROM prod_complemento WHERE nome = ?", {c.nome}) == 1;
        EXPECT_EQ(escrito, c.mensagem.isEmpty()) << "a refused group writes nothing";
    }
    // Counted are the items the customer can pick: two live of three.
    ProdComplementoDto grupo = novoComplemento("H", {"1", "2", "3"});
    // The minimum equals the full number of items, so the group is refused only because the
    // deleted third one is not counted.
    grupo.limiteMinimo = 3;
    grupo.itens[2].base->dataHoraDeletado = BaseDtoTime::now();
    EXPECT_EQ(mensagemAoSalvar(grupo), "O complemento 'H' está com a quantidade mínima maior que a quantidade de itens.");

    ProdComplementoDto sincronizado = novoComplemento("Da nuvem", {});
    {
        // Sent, the report alerts the maker with the group's own details in their order.
        ColetaDadosStandIn uso;
        ProdComplementoDto enviado = novoComplemento("Enviado", {});
        EXPECT_NO_THROW(repo.save(enviado, true));
        // The report is sent in the background, so the request may arrive after save has returned.
        // Being an ASSERT, it also keeps first() below from running on an empty list.
        ASSERT_TRUE(ScreenTest::waitFor([&] { return !uso.usageRequestsTo(QStringLiteral("Main/Erro")).isEmpty(); }));
        // ordered_json keeps the keys as they were sent; the plain json type sorts them, and the
        // comparison of their order below would mean nothing.
        const nlohmann::ordered_json corpo =
            nlohmann::ordered_json::parse(uso.usageRequestsTo(QStringLiteral("Main/Erro")).first().body.toStdString());
        EXPECT_EQ(corpo.at("evento"), "Sincronização Complemento");
        EXPECT_EQ(corpo.at("notificar"), true);
        QStringList chaves;
        for (const auto& [chave, valor] : corpo.at("detalhe").items())
            if (!ColetaDados::detalhesPadrao().contains(chave)) chaves << QString::fromStdString(chave);
        // "nome" is a default key as well: the group's name takes its value in its place.
        EXPECT_EQ(chaves, QStringList({"idComplemento", "dataHoraDeletado", "limiteMinimo", "limiteMaximo", "itens"}));
        EXPECT_EQ(corpo.at("detalhe").at("nome"), "Enviado");
        // A live group sends the key with null instead of omitting it; at() would throw on a
        // missing key.
        EXPECT_EQ(corpo.at("detalhe").at("dataHoraDeletado"), nullptr);
    }
    EXPECT_NO_THROW(repo.save(sincronizado, true));
    EXPECT_EQ(count("SELECT COUNT(*) FROM prod_complemento WHERE nome = 'Da nuvem'"), 1);
    const QString log = logText();
    EXPECT_TRUE(log.contains("Sincronização Complemento")) << log.toStdString();
    EXPECT_TRUE(log.contains("O complemento 'Da nuvem' está sem itens.")) << log.toStdString();
    EXPECT_TRUE(log.contains(sincronizado.base->id)) << "the event names the group";
}

// Setting an id on the record changes nothing in the database until updateIdIFood writes it, for
// groups and items alike.
TEST_F(ProdComplementoRepositoryTest, MarketplaceIdsAreStoredAndClearedAcrossGroupsAndItems) {
    ProdComplementoDto bordas = novoComplemento("Bordas", {"Cheddar"});
    ProdComplementoDto molhos = novoComplemento("Molhos", {"Alho"});
    salvar(bordas);
    salvar(molhos);
    bordas.idProdComplementoIFood = "ifood-b";
    molhos.idProdComplementoIFood = "ifood-m";
    repo.updateIdIFood(bordas);
    repo.updateIdIFood(molhos);
    molhos.itens[0].idProdComplementoItemIFood = "ifood-alho";
    bordas.itens[0].idProdComplementoItemIFood = "ifood-cheddar";
    itens.updateIdIFood(molhos.itens[0]);
    itens.updateIdIFood(bordas.itens[0]);
    EXPECT_EQ(repo.getById(bordas.base->id)->idProdComplementoIFood, "ifood-b");
    EXPECT_FALSE(repo.getById(bordas.base->id)->base->dataHoraUltimaAlteracao.isNull());
    EXPECT_EQ(itens.getById(molhos.itens[0].base->id)->idProdComplementoItemIFood, "ifood-alho");

    // The list limits only the groups: "Bordas" loses its id and "Molhos" keeps "ifood-m", but the
    // item "Alho" of "Molhos" loses its id too.
    repo.removerTodosIdIFood(QStringList{bordas.base->id});
    EXPECT_EQ(count("SELECT COUNT(*) FROM prod_complemento WHERE id_prod_complemento_ifood IS NOT NULL"), 1);
    EXPECT_EQ(repo.getById(molhos.base->id)->idProdComplementoIFood, "ifood-m");
    EXPECT_EQ(count("SELECT COUNT(*) FROM prod_complemento_item WHERE id_prod_complemento_item_ifood IS NOT NULL"), 0)
        << "every item loses its id, whatever the list";
    repo.removerTodosIdIFood();
    EXPECT_EQ(count("SELECT COUNT(*) FROM prod_complemento WHERE id_prod_complemento_ifood IS NOT NULL"), 0);

    ProdComplementoDto inexistente = novoComplemento("Nunca salvo");
    // Each lambda has a type of its own, so both are wrapped in std::function to share one list.
    // The record was never stored, so both updates find no row.
    for (auto update : {std::function<void()>([&] { repo.updateIdIFood(inexistente); }),
                        std::function<void()>([&] { itens.updateIdIFood(inexistente.itens[0]); })}) {
        try {
            update();
            ADD_FAILURE();
        } catch (const AppException& e) {
            EXPECT_EQ(e.text(), "Nenhum registro atualizado.");
        }
    }
}

// Whether save updates or inserts depends on a live row with the item's id: "Cheddar" is updated
// in place, and "Catupiry" is new and inserted.
TEST_F(ProdComplementoRepositoryTest, ItemSaveUpdatesALiveRowAndInsertsOtherwise) {
    ProdComplementoDto bordas = novoComplemento("Bordas", {"Cheddar", "Bacon"});
    salvar(bordas);
    ProdComplementoItemDto item = bordas.itens[0];
    item.preco = 7.5;
    EXPECT_EQ(itens.save(item, false), item.base->id);
    EXPECT_EQ(itens.getById(item.base->id)->preco, 7.5);

    ProdComplementoItemDto novo;
    novo.base = BaseDtoFields();
    novo.descricao = "Catupiry";
    novo.idProdComplemento = bordas.base->id;
    const QString id = itens.save(novo, false);
    EXPECT_EQ(itens.getAllByIdComplemento(bordas.base->id).size(), 3);

    // The row keeps its id while deleted, so getById no longer finds it without the flag, but the
    // key stays taken.
    db()->execute("UPDATE prod_complemento_item SET data_hora_deletado = '2026-01-01' WHERE id_prod_complemento_item = ?", {id});
    EXPECT_FALSE(itens.getById(id).has_value());
    EXPECT_TRUE(itens.getById(id, true).has_value());
    EXPECT_EQ(itens.getAllByIdComplemento(bordas.base->id).size(), 3) << "deleted rows included";
    try {
        itens.save(novo, false);  // its row is deleted, so it is inserted again and collides
        ADD_FAILURE();
    } catch (const AppException& e) {
        // The operator reads the collision in Portuguese; SQLite's words stay in the log.
        EXPECT_EQ(e.text(), "Já existe um dado cadastrado.") << e.text().toStdString();
    }
}

}  // namespace prod_complemento_repository_test
