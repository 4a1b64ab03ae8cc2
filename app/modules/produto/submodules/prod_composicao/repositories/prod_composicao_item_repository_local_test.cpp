/*
 * Exercises the composition items against a real test database: reading order, the triggers, the
 * marketplace ids and the service that writes through the centralised base. The fixture creates
 * two composites and five flavours, and the tests link them with item and salvar. Products are
 * loaded by a plain query instead of the product repository, and the cloud is replaced by a class
 * that records its calls. Results are checked both through the repository and by counting rows
 * directly, since its reads hide some of them.
 */
#include <gtest/gtest.h>

#include "app/modules/administrativo/base_centralizada/stores/base_centralizada_store.h"
#include "app/modules/produto/dtos/produto_dto.h"
#include "app/modules/produto/submodules/prod_composicao/repositories/prod_composicao_item_repository_local.h"
#include "app/modules/produto/submodules/prod_composicao/services/prod_composicao_item_service.h"
#include "app/modules/produto/testdata/catalogo_database_test.h"

namespace prod_composicao_item_repository_test {

// The live products of the ids, read straight from their table.
QList<ProdutoDto> produtosVivos(const QStringList& ids) {
    QList<ProdutoDto> produtos;
    // Builds one placeholder per id, so three ids give "?,?,?" and the values are bound rather
    // than pasted into the text.
    for (const SqlRow& row : SQFLiteHelper().getDb()->rawQuery(
             "SELECT id_produto, descricao FROM produto WHERE data_hora_deletado IS NULL AND id_produto IN (" +
                 QStringList(ids.size(), "?").join(',') + ")",
             QVariantList(ids.cbegin(), ids.cend()))) {
        ProdutoDto produto;
        produto.base = BaseDtoFields();
        produto.base->id = row.value("id_produto").toString();
        produto.descricao = row.value("descricao").toString();
        produtos << produto;
    }
    return produtos;
}

// The centralised base's side of the composition items: it stamps its own topping id on what
// it stores and answers a partial update with the records it changed.
class NuvemDeComposicoes : public IProdComposicaoItemSincService {
public:
    // Calls in the order they arrive; a patch is logged with its ids joined by commas.
    QStringList chamadas;
    // Set by the test before the update, and returned whatever the document asks for.
    QList<ProdComposicaoItemDto> respostaDoPatch;
    std::optional<ProdComposicaoItemDto> post(const ProdComposicaoItemDto& item) override { return daNuvem("post", item); }
    std::optional<ProdComposicaoItemDto> put(const ProdComposicaoItemDto& item) override { return daNuvem("put", item); }
    QList<ProdComposicaoItemDto> updatePatch(const JsonPatchDocument& document) override {
        chamadas << "patch " + document.ids().join(',');
        return respostaDoPatch;
    }

private:
    // The item is taken by value, so the caller's copy keeps its own topping id and a stored
    // "nuvem-post" can only come from this answer.
    std::optional<ProdComposicaoItemDto> daNuvem(const QString& chamada, ProdComposicaoItemDto item) {
        chamadas << chamada;
        item.idToppingPizzaIFood = "nuvem-" + chamada;
        return item;
    }
};

class ProdComposicaoItemRepositoryTest : public CatalogoDatabaseTest {
protected:
    ProdComposicaoItemRepositoryLocal repo{produtosVivos};
    // Raised before each insert, so every product gets a code of its own, starting at 1.
    int codigo = 0;

    void SetUp() override {
        CatalogoDatabaseTest::SetUp();
        // Type 2 marks a composite. The flavours below keep the default type 1 and use their name
        // as both id and description, so a test can name them directly.
        produto("pizza", "Pizza grande", 2);
        produto("broto", "Pizza broto", 2);
        for (const char* sabor : {"Calabresa", "Atum", "Ácaí", "banana", "Mussarela"}) produto(sabor, sabor);
    }

    void produto(const QString& id, const QString& descricao, int tipo = 1) {
        db()->execute("INSERT INTO produto (id_produto, descricao, id_prod_unidade, id_prod_subgrupo, id_prod_grupo, "
                      "origem_mercadoria, codigo_produto, tipo_produto_composicao) "
                      "VALUES (?, ?, (SELECT id_prod_unidade FROM prod_unidade LIMIT 1), 's1', 'g1', 0, ?, ?)",
                      {id, descricao, ++codigo, tipo});
    }

    // Builds the item in memory only; its base fields are fresh and it refers to the flavour by
    // id, like an item read by fromMap.
    ProdComposicaoItemDto item(const QString& composto, const QString& sabor) {
        ProdComposicaoItemDto item;
        item.base = BaseDtoFields();
        item.idProdutoComposto = composto;
        auto produto = std::make_shared<ProdutoDto>();
        produto->base = BaseDtoFields();
        produto->base->id = sabor;
        item.produtoItem = produto;
        item.qtd = 1;
        return item;
    }

    // save fills in the base fields of the record it is given, so the returned item carries the id
    // that tests use to find its row.
    ProdComposicaoItemDto salvar(const QString& composto, const QString& sabor) {
        ProdComposicaoItemDto novo = item(composto, sabor);
        repo.save(novo, false);
        return novo;
    }

    static QStringList sabores(const QList<ProdComposicaoItemDto>& itens) {
        QStringList result;
        // A dash stands for an item without a product, which keeps the list as long as the number
        // of rows.
        for (const auto& i : itens) result << (i.produtoItem ? i.produtoItem->descricao : QString("-"));
        return result;
    }
};

TEST_F(ProdComposicaoItemRepositoryTest, FlavoursAreReadByDescriptionWithoutDiacriticsOrCase) {
    // Saved out of order on purpose of the check: sorting by raw characters would give Atum,
    // Calabresa, Mussarela, banana, Ácaí.
    for (const char* s : {"Mussarela", "banana", "Calabresa", "Ácaí", "Atum"}) salvar("pizza", s);
    // A row of another composite, which must not appear among the five of pizza.
    salvar("broto", "Atum");
    EXPECT_EQ(sabores(repo.getByProdutoComposicao("pizza")), QStringList({"Ácaí", "Atum", "banana", "Calabresa", "Mussarela"}));
    const ProdComposicaoItemDto lido = repo.getByProdutoComposicao("broto").first();
    EXPECT_EQ(lido.idProdutoComposto, "broto");
    EXPECT_EQ(lido.qtd, 1.0);
    EXPECT_FALSE(lido.base->dataHoraCriado.isNull());
}

TEST_F(ProdComposicaoItemRepositoryTest, DeletedProductsStopBeingFlavoursAndCompositesLoseTheirItems) {
    salvar("pizza", "Atum");
    salvar("pizza", "Calabresa");
    salvar("broto", "Atum");
    // A direct update of the product, so whatever happens to the items is the work of the
    // triggers.
    db()->execute("UPDATE produto SET data_hora_deletado = '2026-01-01T00:00:00.000' WHERE id_produto = 'Atum'");
    EXPECT_EQ(sabores(repo.getByProdutoComposicao("pizza")), QStringList{"Calabresa"});
    // The read above would also hide items whose product is not loaded; counting rows shows that
    // they were really marked deleted.
    EXPECT_EQ(count("SELECT COUNT(*) FROM prod_composicao_item WHERE id_produto_item = 'Atum' AND data_hora_deletado IS NULL"), 0);
    const QList<ProdComposicaoItemDto> usos = repo.getByProdutoItemComposicao("Atum");
    EXPECT_EQ(usos.size(), 2) << "rows marked deleted included";
    EXPECT_EQ(sabores(usos), QStringList({"-", "-"})) << "the deleted product is not attached";
    EXPECT_EQ(repo.getByProdutoItemComposicao("Calabresa").first().produtoItem->descricao, "Calabresa");

    // Calabresa is still a live product, but its row goes because pizza is no longer a composite.
    db()->execute("UPDATE produto SET tipo_produto_composicao = 1 WHERE id_produto = 'pizza'");
    EXPECT_TRUE(repo.getByProdutoComposicao("pizza").isEmpty());
    EXPECT_EQ(count("SELECT COUNT(*) FROM prod_composicao_item WHERE id_produto_composto = 'pizza' AND data_hora_deletado IS NULL"), 0);
}

TEST_F(ProdComposicaoItemRepositoryTest, AFlavourCannotHaveFlavoursUnlessTheCloudDecides) {
    // From here a live row has broto as its flavour, which is what the insert trigger looks for.
    salvar("pizza", "broto");  // broto is now a flavour of pizza
    ProdComposicaoItemDto doBroto = item("broto", "Atum");
    try {
        repo.save(doBroto, false);
        ADD_FAILURE();
    } catch (const AppException& e) {
        EXPECT_EQ(e.text(), "Já existe um multissabor utilizando este produto.");
    }
    // The trigger's condition is now false, so the same item that was refused can be saved.
    setBaseCentralizadaAtivada(true);
    EXPECT_NO_THROW(repo.save(doBroto, true));

    ProdComposicaoItemDto semProduto = item("pizza", "Atum");
    // Without a product toMap finds no flavour id and throws, also with the centralised base
    // active.
    semProduto.produtoItem = nullptr;
    EXPECT_THROW(repo.save(semProduto, false), ArgumentError);
}

TEST_F(ProdComposicaoItemRepositoryTest, MarketplaceToppingIdsAreStoredAndClearedDeletedRowsIncluded) {
    ProdComposicaoItemDto atum = salvar("pizza", "Atum");
    ProdComposicaoItemDto calabresa = salvar("pizza", "Calabresa");
    ProdComposicaoItemDto antigo = salvar("broto", "Atum");
    db()->execute("UPDATE prod_composicao_item SET data_hora_deletado = '2026-01-01' WHERE id_prod_composicao_item = ?",
                  {antigo.base->id});
    // Never saved, so no row matches it.
    ProdComposicaoItemDto inexistente = item("pizza", "Atum");
    atum.idToppingPizzaIFood = "t-atum";
    calabresa.idToppingPizzaIFood = "t-calabresa";
    antigo.idToppingPizzaIFood = "t-antigo";
    inexistente.idToppingPizzaIFood = "t-nada";

    // The cloud service may be null here because the centralised base is inactive and the calls
    // stay local.
    ProdComposicaoItemService service(std::make_shared<ProdComposicaoItemRepositoryLocal>(produtosVivos), nullptr);
    EXPECT_NO_THROW(service.updateIdIFood({atum, inexistente, calabresa, antigo})) << "a row that is missing is no error";
    // Four items go in and three rows change: atum, calabresa and antigo, the last one although it
    // is marked deleted.
    EXPECT_EQ(count("SELECT COUNT(*) FROM prod_composicao_item WHERE id_topping_pizza_ifood IS NOT NULL"), 3);
    EXPECT_EQ(count("SELECT COUNT(*) FROM prod_composicao_item WHERE data_hora_ultima_alteracao IS NOT NULL"), 0)
        << "the last change stays";

    // Clearing one listed id takes the count from 3 to 2; the call without a list then clears the
    // rest, the deleted row included.
    service.removerTodosIdIFood(QStringList{atum.base->id});
    EXPECT_EQ(count("SELECT COUNT(*) FROM prod_composicao_item WHERE id_topping_pizza_ifood IS NOT NULL"), 2);
    service.removerTodosIdIFood();
    EXPECT_EQ(count("SELECT COUNT(*) FROM prod_composicao_item WHERE id_topping_pizza_ifood IS NOT NULL"), 0);
}

TEST_F(ProdComposicaoItemRepositoryTest, AnEditRemovesTheOldItemsWhoseProductNoNewItemHas) {
    // banana is in both lists and stays, Mussarela is new, so Atum and Calabresa are left to
    // remove. The items are matched by product, as none of them was saved.
    const QList<ProdComposicaoItemDto> antigos = {item("pizza", "Atum"), item("pizza", "Calabresa"), item("pizza", "banana")};
    QList<ProdComposicaoItemDto> novos = {item("pizza", "banana"), item("pizza", "Mussarela")};
    QStringList removidos;
    for (const auto& i : ProdComposicaoItemService::itensDaComposicaoParaRemover(novos, antigos))
        removidos << i.idProdutoItem();
    EXPECT_EQ(removidos, QStringList({"Atum", "Calabresa"}));

    // Both sides have a null product id, so the old item counts as still present and is not
    // removed.
    ProdComposicaoItemDto semProdutoNovo = item("pizza", "x");
    semProdutoNovo.produtoItem = nullptr;
    ProdComposicaoItemDto semProdutoAntigo = semProdutoNovo;
    EXPECT_TRUE(ProdComposicaoItemService::itensDaComposicaoParaRemover({semProdutoNovo}, {semProdutoAntigo}).isEmpty())
        << "absent products compare equal";
}

TEST_F(ProdComposicaoItemRepositoryTest, WithTheCentralBaseActiveItemsAreWrittenThroughTheCloud) {
    auto nuvem = std::make_shared<NuvemDeComposicoes>();
    auto repository = std::make_shared<ProdComposicaoItemRepositoryLocal>(produtosVivos);
    ProdComposicaoItemService service(repository, nuvem);
    // Saved before the base is activated, which gives a row with an id for the later put and
    // patch.
    const ProdComposicaoItemDto local = service.saveOrUpdate(item("pizza", "Atum"));
    EXPECT_TRUE(nuvem->chamadas.isEmpty()) << "an inactive base writes only here";

    BaseCentralizadaStore central;
    central.setAtivada(true);
    // The shared state now points to a local variable, so it must be reset before the test ends,
    // or later tests would reach a destroyed store.
    BaseCentralizadaState::setStore(&central);
    // A new item leads to a post; the copy of local below already has an id and leads to a put.
    const ProdComposicaoItemDto novo = service.saveOrUpdate(item("pizza", "Calabresa"));
    ProdComposicaoItemDto alterado = local;
    alterado.qtd = 2;
    service.saveOrUpdate(alterado);
    // Copied from local, not from alterado, so it carries quantity 1 while the put has just stored
    // 2.
    ProdComposicaoItemDto doPatch = local;
    doPatch.idToppingPizzaIFood = "t-patch";
    nuvem->respostaDoPatch = {doPatch};
    // Changed after the answer was set: the request says "t-pedido" and the answer "t-patch",
    // which shows which of them gets stored.
    doPatch.idToppingPizzaIFood = "t-pedido";
    service.updateIdIFood({doPatch});
    BaseCentralizadaState::setStore(nullptr);

    EXPECT_EQ(nuvem->chamadas, QStringList({"post", "put", "patch " + local.base->id}));
    EXPECT_EQ(repository->getById(novo.base->id)->idToppingPizzaIFood, "nuvem-post") << "the cloud's version is stored";
    EXPECT_EQ(repository->getById(local.base->id)->idToppingPizzaIFood, "t-patch");
    // Back from 2 to 1: the whole answered record is stored, not just its topping id.
    EXPECT_EQ(repository->getById(local.base->id)->qtd, 1.0) << "the patch answer is what is stored last";
}

}  // namespace prod_composicao_item_repository_test
