#include <gtest/gtest.h>

#include "app/modules/integracoes/delivery/submodules/ifood/testdata/pizza_ifood_banco.h"
#include "app/modules/integracoes/delivery/submodules/ifood/testdata/sincronizacao_ifood_fixture.h"
#include "app/shared/exceptions/operation_canceled_exception.h"

namespace sincronizacao_ifood_pizza_test {

using IFoodTeste::noRelogio;
using IFoodTeste::textoDe;
using json = nlohmann::ordered_json;

class SincronizacaoIFoodPizzaTest : public SincronizacaoIFoodFixture {
protected:
    // A subgroup of two sizes with three flavours each, queued alone.
    void pizzas(PizzaIFoodBanco::Massas massas = {}, const QString& id = "sp", const QString& descricao = "Pizzas") {
        PizzaIFoodBanco::inserir(*db(), id, descricao, 2, 3, massas);
        db()->execute("DELETE FROM sincronizacao_ifood");
        enfileirar("prod_subgrupo", id);
    }
    SqlRow subgrupo() { return db()->rawQuery("SELECT * FROM prod_subgrupo WHERE id_prod_subgrupo = 'sp'").first(); }
    // Composition item id → its flavour option's id.
    QMap<QString, QString> sabores() {
        QMap<QString, QString> ids;
        for (const SqlRow& row : db()->rawQuery("SELECT id_prod_composicao_item, id_topping_pizza_ifood FROM prod_composicao_item"))
            ids.insert(row["id_prod_composicao_item"].toString(), row["id_topping_pizza_ifood"].toString());
        return ids;
    }
    QString caminhoItens() const { return QStringLiteral("catalog/v2.0/merchants/%1/items").arg(IFoodServer::kMerchantId); }
};

// The first send creates each flavour's product one by one and then the pizza in one request,
// storing its ids; the next creates nothing, sends the stored ids and stores nothing again.
TEST_F(SincronizacaoIFoodPizzaTest, TwoThreeFlavourSizesMakeSixProductsAndOnePizzaOnce) {
    pizzas();
    service.sincronizar(context);
    EXPECT_TRUE(context.errosSincronizacao.isEmpty());
    EXPECT_TRUE(fila().isEmpty());
    QStringList esperados{"GET catalog/version", "GET products"};
    for (int i = 0; i < 6; ++i) esperados << "POST products";
    esperados << "PUT items";
    EXPECT_EQ(pedidos(), esperados);

    json estado = catalogo();
    ASSERT_EQ(estado["pizzas"].size(), 1u);
    const json pizza = estado["pizzas"][0];
    const SqlRow primeiro = subgrupo();
    EXPECT_EQ(primeiro["id_item_pizza_ifood"].toString().toStdString(), pizza["item"]["id"]);
    EXPECT_EQ(primeiro["id_item_product_pizza_ifood"].toString().toStdString(), pizza["item"]["productId"]);
    EXPECT_EQ(primeiro["id_prod_subgrupo_ifood"].toString().toStdString(), pizza["item"]["categoryId"]);
    std::map<std::string, std::string> grupos;
    for (const json& g : pizza["optionGroups"]) grupos[g["optionGroupType"]] = g["id"];
    EXPECT_EQ(primeiro["id_grupo_opcoes_tamanhos_pizza_ifood"].toString().toStdString(), grupos["SIZE"]);
    EXPECT_EQ(primeiro["id_grupo_opcoes_sabores_pizza_ifood"].toString().toStdString(), grupos["TOPPING"]);
    EXPECT_EQ(primeiro["id_grupo_opcoes_massas_pizza_ifood"].toString().toStdString(), grupos["CRUST"]);
    EXPECT_EQ(primeiro["id_grupo_opcoes_bordas_pizza_ifood"].toString().toStdString(), grupos["EDGE"]);
    // The pizza's category is the catalogue's, made for it.
    bool categoria = false;
    for (const json& c : estado["categories"][kCatalogo])
        categoria = categoria || (c["id"] == pizza["item"]["categoryId"] && c["template"] == "PIZZA");
    EXPECT_TRUE(categoria);
    // Each flavour's option is its product at the marketplace, under its code.
    const QMap<QString, QString> idsSabores = sabores();
    ASSERT_EQ(idsSabores.size(), 6);
    ASSERT_EQ(estado["products"].size(), 6u);
    for (const json& produto : estado["products"]) {
        const QString codigo = QString::fromStdString(produto["externalCode"]);
        EXPECT_EQ(idsSabores.value(codigo.mid(1)).toStdString(), produto["id"]) << codigo.toStdString();
    }
    EXPECT_EQ(estado["flavoursUnused"], 0);

    enfileirar("prod_subgrupo", "sp");
    const qsizetype antes = stand.ifood.requestsTo().size();
    service.sincronizar(context);
    EXPECT_EQ(pedidos().mid(antes), (QStringList{"GET catalog/version", "GET products", "PUT items"}));
    const json enviado = json::parse(stand.ifood.requestsTo().last().body.toStdString());
    EXPECT_EQ(enviado["item"]["id"], pizza["item"]["id"]);
    EXPECT_EQ(enviado["item"]["categoryId"], pizza["item"]["categoryId"]);
    EXPECT_EQ(enviado["optionGroups"][1]["id"], grupos["TOPPING"]);
    estado = catalogo();
    EXPECT_EQ(estado["products"].size(), 6u);
    EXPECT_EQ(estado["pizzas"].size(), 1u);
    EXPECT_EQ(estado["flavoursUnused"], 0);
    EXPECT_EQ(subgrupo(), primeiro);
    EXPECT_EQ(sabores(), idsSabores);
    EXPECT_TRUE(fila().isEmpty());
}

// A pizza whose first send failed after its flavours were made uses them next time rather than
// leaving them behind.
TEST_F(SincronizacaoIFoodPizzaTest, FlavoursMadeByAFailedSendAreUsedAgain) {
    pizzas();
    stand.ifood.scriptOnce("PUT", caminhoItens(), {LoopbackResponse::of(400, R"({"error":{"code":"BadRequest","message":"invalid"}})")});
    EXPECT_NE(textoDe([&] { service.sincronizar(context); }), "(sem falha)");
    EXPECT_EQ(fila(), QStringList{"prod_subgrupo:sp"});
    EXPECT_EQ(catalogo()["flavoursUnused"], 6);
    EXPECT_TRUE(subgrupo()["id_item_pizza_ifood"].isNull());

    service.sincronizar(context);
    EXPECT_TRUE(fila().isEmpty());
    EXPECT_EQ(catalogo()["products"].size(), 6u);
    EXPECT_EQ(catalogo()["flavoursUnused"], 0);
    EXPECT_FALSE(subgrupo()["id_item_pizza_ifood"].isNull());
}

// A flavour renamed or redescribed here is brought up to date there under the product the pizza
// already points to, and only that one: nothing new is made and nothing is left unused.
TEST_F(SincronizacaoIFoodPizzaTest, ARenamedFlavourIsUpdatedWhereItIs) {
    pizzas();
    service.sincronizar(context);
    const auto produtoDoSabor = [this](const QString& codigo) {
        const json estado = catalogo();
        for (const json& produto : estado["products"])
            if (produto["externalCode"] == codigo.toStdString()) return produto;
        return json::object();
    };
    const QString renomeado = QString::fromStdString(produtoDoSabor("Sc-sp-t0-s1").value("id", std::string()));
    const QString descrito = QString::fromStdString(produtoDoSabor("Sc-sp-t1-s2").value("id", std::string()));
    ASSERT_FALSE(renomeado.isEmpty());
    ASSERT_FALSE(descrito.isEmpty());
    db()->execute("UPDATE produto SET descricao = 'Calabresa acebolada' WHERE id_produto = 'sp-t0-s1'");
    db()->execute("UPDATE produto SET descricao_detalhada = 'Mussarela, tomate e manjericão' WHERE id_produto = 'sp-t1-s2'");

    enfileirar("prod_subgrupo", "sp");
    const qsizetype antes = stand.ifood.requestsTo().size();
    service.sincronizar(context);
    EXPECT_TRUE(context.errosSincronizacao.isEmpty());
    EXPECT_EQ(pedidos().mid(antes), (QStringList{"GET catalog/version", "GET products", "PUT products/" + renomeado,
                                                 "PUT products/" + descrito, "PUT items"}));
    EXPECT_EQ(produtoDoSabor("Sc-sp-t0-s1")["name"], "Calabresa acebolada");
    EXPECT_EQ(produtoDoSabor("Sc-sp-t0-s1")["id"], renomeado.toStdString());
    EXPECT_EQ(produtoDoSabor("Sc-sp-t1-s2")["description"], "Mussarela, tomate e manjericão");
    EXPECT_EQ(produtoDoSabor("Sc-sp-t1-s2")["name"], "Sabor sp-t1 2");
    EXPECT_EQ(catalogo()["products"].size(), 6u);
    EXPECT_EQ(catalogo()["flavoursUnused"], 0);
    EXPECT_TRUE(fila().isEmpty());
}

// What the marketplace answers the pizza with: a conflict, its own failure (even one that
// outlasts the client's retries) or a concurrent change is the subgroup's error text and the
// run goes on (the product queued after it is sent); any other refusal, a persisting 429
// among them, ends the run with the row kept.
TEST_F(SincronizacaoIFoodPizzaTest, ThePizzasRefusalsThatAreRecordedAndThoseThatStopTheRun) {
    const struct {
        const char* caso;
        int status;
        const char* mensagem;
        bool registrada;
    } casos[] = {
        {"conflito", 409, "item conflict", true},
        {"falha do servidor", 503, "unavailable", true},
        {"falha interna", 500, "internal", true},
        {"limite de requisições", 429, "too many requests", false},
        {"alteração simultânea", 400, "Catalog Is Being Concurrently Modified", true},
        {"outra recusa", 400, "invalid item", false},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        db()->execute("DELETE FROM sincronizacao_ifood");
        if (db()->rawQuery("SELECT 1 FROM prod_subgrupo WHERE id_prod_subgrupo = 'sp'").isEmpty()) pizzas();
        else enfileirar("prod_subgrupo", "sp");
        db()->execute("UPDATE prod_subgrupo SET id_item_pizza_ifood = NULL, id_item_product_pizza_ifood = NULL, "
                      "id_prod_subgrupo_ifood = NULL WHERE id_prod_subgrupo = 'sp'");
        const ProdutoDto lanche = produtoVendido(QStringLiteral("Refrigerante %1").arg(QLatin1String(c.caso)), 6);
        const QByteArray corpo = QByteArray(R"({"error":{"code":"X","message":")") + c.mensagem + "\"}}";
        stand.ifood.script("PUT", caminhoItens(), {LoopbackResponse::of(c.status, corpo)});
        QString texto;
        noRelogio([&] { texto = textoDe([&] { service.sincronizar(context); }); });
        stand.ifood.script("PUT", caminhoItens(), {});
        if (c.registrada) {
            EXPECT_EQ(texto, "(sem falha)");
            ASSERT_EQ(context.errosSincronizacao.size(), 1);
            EXPECT_TRUE(context.errosSincronizacao[0].startsWith("1 - Subgrupo Pizza: Pizzas. Erro: "))
                << context.errosSincronizacao[0].toStdString();
            EXPECT_FALSE(fila().contains("prod_subgrupo:sp"));
            EXPECT_FALSE(repository.getById(lanche.base->id, true)->idProdutoIFood.isEmpty());
        } else {
            EXPECT_NE(texto, "(sem falha)");
            EXPECT_TRUE(fila().contains("prod_subgrupo:sp"));
            EXPECT_TRUE(fila().contains("produto:" + lanche.base->id));
        }
    }
}

TEST_F(SincronizacaoIFoodPizzaTest, ASubgroupWithoutDoughOrCrustStopsTheRunWithItsMessage) {
    const struct {
        PizzaIFoodBanco::Massas massas;
        const char* tipo;
    } casos[] = {{{false, true}, "Massa"}, {{false, false}, "Massa"}, {{true, false}, "Borda"}};
    int n = 0;
    for (const auto& c : casos) {
        SCOPED_TRACE(c.tipo);
        const QString id = QStringLiteral("sp%1").arg(n);
        const QString descricao = QStringLiteral("Pizzas %1").arg(n++);
        pizzas(c.massas, id, descricao);
        EXPECT_EQ(textoDe([&] { service.sincronizar(context); }),
                  QStringLiteral("É necessário cadastrar pelo menos um complemento do tipo \"%1\" para o subgrupo \"%2\" "
                                 "sincronizar os multissabores no iFood.")
                      .arg(QLatin1String(c.tipo), descricao));
        EXPECT_EQ(fila(), QStringList{"prod_subgrupo:" + id});
        EXPECT_EQ(pedidos().filter("POST products").size(), 0);
    }
}

// A category stored without its pizza's product is a pizza half made: it is deleted and the
// pizza made afresh, whose new ids are stored.
TEST_F(SincronizacaoIFoodPizzaTest, AHalfMadePizzaIsMadeAfresh) {
    pizzas();
    service.sincronizar(context);
    const QString antiga = subgrupo()["id_prod_subgrupo_ifood"].toString();
    db()->execute("UPDATE prod_subgrupo SET id_item_product_pizza_ifood = NULL WHERE id_prod_subgrupo = 'sp'");
    enfileirar("prod_subgrupo", "sp");
    const qsizetype antes = stand.ifood.requestsTo().size();
    service.sincronizar(context);
    EXPECT_EQ(pedidos().mid(antes).filter("DELETE").join(","), "DELETE categories/" + antiga);
    const json estado = catalogo();
    ASSERT_EQ(estado["pizzas"].size(), 1u);
    EXPECT_EQ(estado["categories"][kCatalogo].size(), 1u);
    const SqlRow novo = subgrupo();
    EXPECT_NE(novo["id_prod_subgrupo_ifood"].toString(), antiga);
    EXPECT_EQ(novo["id_prod_subgrupo_ifood"].toString().toStdString(), estado["pizzas"][0]["item"]["categoryId"]);
    EXPECT_EQ(novo["id_item_product_pizza_ifood"].toString().toStdString(), estado["pizzas"][0]["item"]["productId"]);
}

// The operator's cancel takes effect once the pizza in flight is done: its row goes, the next
// subgroup's stays for the next run.
TEST_F(SincronizacaoIFoodPizzaTest, CancelStopsBetweenPizzas) {
    PizzaIFoodBanco::inserir(*db(), "sa", "Pizzas A", 1, 2);
    PizzaIFoodBanco::inserir(*db(), "sb", "Pizzas B", 1, 2);
    db()->execute("DELETE FROM sincronizacao_ifood");
    enfileirar("prod_subgrupo", "sa");
    enfileirar("prod_subgrupo", "sb");
    const std::exception_ptr falha = cancelarDuranteResposta("PUT", caminhoItens());
    ASSERT_TRUE(falha);
    EXPECT_THROW(std::rethrow_exception(falha), OperationCanceledException);
    EXPECT_EQ(fila(), QStringList{"prod_subgrupo:sb"});
    EXPECT_EQ(catalogo()["pizzas"].size(), 1u);
}

// A subgroup with nothing left to sell there takes its pizza off the marketplace and forgets
// its ids; the row leaves the queue.
TEST_F(SincronizacaoIFoodPizzaTest, APizzaNoLongerSoldIsWithdrawn) {
    pizzas();
    service.sincronizar(context);
    ASSERT_EQ(catalogo()["pizzas"].size(), 1u);
    db()->execute("UPDATE produto SET vendido_no_ifood = 0 WHERE tipo_produto_composicao = 2");
    db()->execute("DELETE FROM sincronizacao_ifood");
    enfileirar("prod_subgrupo", "sp");
    service.sincronizar(context);
    EXPECT_TRUE(catalogo()["pizzas"].empty());
    EXPECT_TRUE(fila().isEmpty());
    EXPECT_TRUE(subgrupo()["id_prod_subgrupo_ifood"].isNull());
    EXPECT_TRUE(subgrupo()["id_item_pizza_ifood"].isNull());
    for (const QString& id : sabores()) EXPECT_TRUE(id.isEmpty());
}

// A deleted subgroup (its products deleted first) sells nothing there any more: its pizza's
// category goes. A queued
// subgroup no group holds sends nothing. Both rows leave the queue.
TEST_F(SincronizacaoIFoodPizzaTest, ADeletedOrUnknownSubgroupSendsNoPizza) {
    pizzas();
    service.sincronizar(context);
    const QString categoria = subgrupo()["id_prod_subgrupo_ifood"].toString();
    ASSERT_FALSE(categoria.isEmpty());
    db()->execute("UPDATE produto SET data_hora_deletado = '2026-02-01T00:00:00.000' WHERE id_prod_subgrupo = 'sp'");
    db()->execute("UPDATE prod_subgrupo SET data_hora_deletado = '2026-02-01T00:00:00.000' WHERE id_prod_subgrupo = 'sp'");
    db()->execute("DELETE FROM sincronizacao_ifood");
    enfileirar("prod_subgrupo", "sp");
    enfileirar("prod_subgrupo", "nenhum");
    const qsizetype antes = stand.ifood.requestsTo().size();
    service.sincronizar(context);
    EXPECT_EQ(pedidos().mid(antes), (QStringList{"GET catalog/version", "DELETE categories/" + categoria}));
    EXPECT_TRUE(catalogo()["pizzas"].empty());
    EXPECT_TRUE(fila().isEmpty());
    EXPECT_TRUE(context.errosSincronizacao.isEmpty());
}

}  // namespace sincronizacao_ifood_pizza_test
