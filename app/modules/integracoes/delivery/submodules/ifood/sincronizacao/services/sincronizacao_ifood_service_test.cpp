#include <gtest/gtest.h>

#include "app/modules/integracoes/delivery/submodules/ifood/testdata/sincronizacao_ifood_fixture.h"
#include "app/shared/exceptions/operation_canceled_exception.h"

namespace sincronizacao_ifood_service_test {

using IFoodTeste::noRelogio;
using IFoodTeste::textoDe;
using json = nlohmann::ordered_json;

class SincronizacaoIFoodServiceTest : public SincronizacaoIFoodFixture {
protected:
    QString grupoSemeado() { return db()->rawQuery("SELECT id_prod_grupo FROM prod_grupo LIMIT 1").first().first().toString(); }
    QString idIFoodDoGrupo(const QString& id) {
        return db()->rawQuery("SELECT id_prod_grupo_ifood FROM prod_grupo WHERE id_prod_grupo = ?", {id}).first().first().toString();
    }
    QString idIFoodDoProduto(const QString& id) {
        return db()->rawQuery("SELECT id_produto_ifood FROM produto WHERE id_produto = ?", {id}).first().first().toString();
    }
    json categorias() { return catalogo()["categories"][kCatalogo]; }
};

TEST_F(SincronizacaoIFoodServiceTest, AnEmptyQueueAsksNothing) {
    context.errosSincronizacao << "da última vez";
    service.sincronizar(context);
    EXPECT_TRUE(stand.ifood.requestsTo().isEmpty());
    EXPECT_TRUE(context.errosSincronizacao.isEmpty());
    EXPECT_EQ(service.quantidadeItensParaSincronizar(), 0);
}

// A group becomes a category the first time and is updated in place later; a row whose group
// is gone leaves the queue without a request.
TEST_F(SincronizacaoIFoodServiceTest, AGroupIsCreatedOnceThenUpdated) {
    const QString grupo = grupoSemeado();
    enfileirar("prod_grupo", grupo);
    enfileirar("prod_grupo", "apagado-de-vez");
    service.sincronizar(context);
    ASSERT_EQ(categorias().size(), 1u);
    const QString id = QString::fromStdString(categorias()[0]["id"].get<std::string>());
    EXPECT_EQ(idIFoodDoGrupo(grupo), id);
    EXPECT_EQ(categorias()[0]["externalCode"], grupo.toStdString());
    EXPECT_EQ(pedidos(), (QStringList{"GET catalog/version", "POST catalogs/cat-A/categories"}));
    EXPECT_TRUE(fila().isEmpty());

    db()->execute("UPDATE prod_grupo SET descricao = 'Lanches da casa' WHERE id_prod_grupo = ?", {grupo});
    enfileirar("prod_grupo", grupo);
    service.sincronizar(context);
    EXPECT_EQ(pedidos().last(), "PATCH catalogs/cat-A/categories/" + id);
    ASSERT_EQ(categorias().size(), 1u);
    EXPECT_EQ(categorias()[0]["name"], "Lanches da casa");
    EXPECT_EQ(idIFoodDoGrupo(grupo), id);
}

TEST_F(SincronizacaoIFoodServiceTest, ACategoryNameTheMarketplaceHoldsStopsTheRunAndKeepsItsRow) {
    const QString grupo = grupoSemeado();
    const QString nome = db()->rawQuery("SELECT descricao FROM prod_grupo WHERE id_prod_grupo = ?", {grupo}).first().first().toString();
    stand.ifood.scriptOnce("POST", QStringLiteral("catalog/v2.0/merchants/%1/catalogs/cat-A/categories").arg(IFoodServer::kMerchantId),
                           {LoopbackResponse::of(409, R"({"error":{"code":"Conflict","message":"name exists"}})")});
    enfileirar("prod_grupo", grupo);
    EXPECT_EQ(textoDe([&] { service.sincronizar(context); }),
              "Categoria \"" + nome + "\" já foi cadastrada no iFood.\nVerifique se não possui uma categoria com a mesma descrição no iFood.");
    EXPECT_EQ(fila(), QStringList{"prod_grupo:" + grupo});
    EXPECT_TRUE(idIFoodDoGrupo(grupo).isEmpty());
}

// A product sold on the marketplace goes with its group's category, its place in it and the
// add-on groups of its subgroup as linked option groups; sent again, everything is updated in
// place and nothing is created twice.
TEST_F(SincronizacaoIFoodServiceTest, AProductGoesWithItsCategoryAndAddOnsAndIsUpdatedInPlace) {
    complemento("Molhos", {{"Alho", 2.5}, {"Pimenta", 1.0}, {"Ervas", 1.5}}, 0);
    const ProdComplementoDto extras = complemento("Extras", {{"Bacon", 4.5}, {"Queijo", 3.0}}, 2);
    const ProdutoDto lanche = produtoVendido("X-Salada", 25);
    // The insert trigger queued it.
    EXPECT_EQ(fila(), QStringList{"produto:" + lanche.base->id});
    service.sincronizar(context);
    EXPECT_TRUE(fila().isEmpty());

    const json estado = catalogo();
    const QString idProduto = idIFoodDoProduto(lanche.base->id);
    ASSERT_FALSE(idProduto.isEmpty());
    ASSERT_EQ(categorias().size(), 1u);
    EXPECT_EQ(QString::fromStdString(categorias()[0]["id"].get<std::string>()), idIFoodDoGrupo(grupoSemeado()));
    ASSERT_EQ(categorias()[0]["items"].size(), 1u);
    EXPECT_EQ(categorias()[0]["items"][0]["productId"], idProduto.toStdString());
    EXPECT_EQ(categorias()[0]["items"][0]["price"]["value"], 25.0);
    // The product and one per add-on item.
    ASSERT_EQ(estado["products"].size(), 6u);
    EXPECT_EQ(estado["products"][0]["externalCode"], ("P" + lanche.base->id).toStdString());
    ASSERT_EQ(estado["optionGroups"].size(), 2u);
    std::map<std::string, json> grupos;
    for (const json& g : estado["optionGroups"]) grupos[g["name"].get<std::string>()] = g;
    EXPECT_EQ(grupos["Molhos"]["options"].size(), 3u);
    EXPECT_EQ(grupos["Extras"]["options"].size(), 2u);
    // A group without an upper bound lets each of its items be picked; the other keeps its own.
    EXPECT_EQ(grupos["Molhos"]["products"][0].dump(), R"({"min":0.0,"max":3.0,"sequence":1.0,"productId":")" + idProduto.toStdString() + "\"}");
    EXPECT_EQ(grupos["Extras"]["products"][0]["max"], 2.0);
    for (const ProdComplementoItemDto& item : complementoItensRepo->getAllByIdComplemento(extras.base->id))
        EXPECT_FALSE(item.idProdComplementoItemIFood.isEmpty()) << item.descricao.toStdString();

    // Sent again: replaced and updated, the options already there updated once each.
    db()->execute("UPDATE produto SET preco_venda = 27 WHERE id_produto = ?", {lanche.base->id});
    enfileirar("produto", lanche.base->id);
    const qsizetype antes = stand.ifood.requestsTo().size();
    service.sincronizar(context);
    const QStringList segunda = pedidos().mid(antes);
    EXPECT_TRUE(segunda.contains("PUT products/" + idProduto));
    EXPECT_TRUE(segunda.contains("PATCH categories/" + idIFoodDoGrupo(grupoSemeado()) + "/products/" + idProduto));
    EXPECT_EQ(segunda.filter(QRegularExpression("^POST products$")).size(), 0);
    EXPECT_EQ(segunda.filter(QRegularExpression("^PATCH optionGroups/.*/option$")).size(), 5);
    EXPECT_EQ(catalogo()["products"].size(), 6u);
    EXPECT_EQ(categorias()[0]["items"][0]["price"]["value"], 27.0);
    EXPECT_EQ(catalogo()["optionGroups"][0]["products"].size(), 1u);
}

// After a run the marketplace holds what the shop sells there, as the shop has it: each product
// once under its own code and price, in its group's category, with every add-on item as an
// option of its group.
TEST_F(SincronizacaoIFoodServiceTest, TheMarketplaceEndsHoldingTheShopsMenu) {
    complemento("Molhos", {{"Alho", 2.5}, {"Pimenta", 1.0}}, 0);
    complemento("Extras", {{"Bacon", 4.5}}, 1);
    QHash<QString, double> precos;
    for (int i = 0; i < 12; ++i) {
        const ProdutoDto p = produtoVendido(QStringLiteral("Lanche %1").arg(i), 10 + i * 0.5);
        precos.insert("P" + p.base->id, p.precoVenda);
    }
    service.sincronizar(context);
    EXPECT_TRUE(fila().isEmpty());

    const json estado = catalogo();
    const json categoria = categorias()[0];
    QHash<QString, QString> codigoDoId;
    for (const json& produto : estado["products"])
        codigoDoId.insert(QString::fromStdString(produto["id"]), QString::fromStdString(produto["externalCode"]));
    QHash<QString, double> publicados;
    for (const json& item : categoria["items"])
        publicados.insert(codigoDoId.value(QString::fromStdString(item["productId"])), item["price"]["value"].get<double>());
    EXPECT_EQ(publicados, precos);
    EXPECT_EQ(codigoDoId.size(), precos.size() + 3);
    for (const SqlRow& row : db()->rawQuery("SELECT id_produto, id_produto_ifood FROM produto WHERE vendido_no_ifood = 1"))
        EXPECT_EQ(codigoDoId.value(row["id_produto_ifood"].toString()), "P" + row["id_produto"].toString());
    for (const json& grupo : estado["optionGroups"]) {
        EXPECT_EQ(grupo["products"].size(), 12u) << grupo["name"];
        for (const json& opcao : grupo["options"])
            EXPECT_EQ(codigoDoId.value(QString::fromStdString(opcao["productId"])), QString::fromStdString(opcao["externalCode"]));
    }
}

// A product no longer sold leaves its category and the marketplace, and forgets its id; the
// add-on items' products stay, for the other products that offer them.
TEST_F(SincronizacaoIFoodServiceTest, WhatIsNoLongerSoldIsWithdrawn) {
    complemento("Extras", {{"Bacon", 4.5}}, 1);
    ProdutoDto lanche = produtoVendido("X-Salada", 25);
    service.sincronizar(context);
    ASSERT_EQ(catalogo()["products"].size(), 2u);

    lanche = *repository.getById(lanche.base->id, true);
    lanche.vendidoNoIFood = false;
    repository.update(lanche, false);
    EXPECT_EQ(fila(), QStringList{"produto:" + lanche.base->id});
    service.sincronizar(context);
    EXPECT_TRUE(idIFoodDoProduto(lanche.base->id).isEmpty());
    EXPECT_EQ(catalogo()["products"].size(), 1u);
    EXPECT_TRUE(categorias()[0]["items"].empty());
    EXPECT_TRUE(fila().isEmpty());
}

// A published product the marketplace holds outside its category (a run that failed between
// creating it and placing it) is placed again by the next run rather than failing every run.
TEST_F(SincronizacaoIFoodServiceTest, APublishedProductMissingFromItsCategoryIsPlacedAgain) {
    const ProdutoDto lanche = produtoVendido("X-Salada", 25);
    service.sincronizar(context);
    const QString idProduto = idIFoodDoProduto(lanche.base->id);
    const QString idCategoria = idIFoodDoGrupo(grupoSemeado());
    ItemIFoodService(configuracao).deletar(idCategoria, idProduto);
    ASSERT_TRUE(categorias()[0]["items"].empty());

    enfileirar("produto", lanche.base->id);
    service.sincronizar(context);
    EXPECT_TRUE(fila().isEmpty());
    ASSERT_EQ(categorias()[0]["items"].size(), 1u);
    EXPECT_EQ(categorias()[0]["items"][0]["productId"], idProduto.toStdString());
    EXPECT_EQ(catalogo()["products"].size(), 1u);
}

TEST_F(SincronizacaoIFoodServiceTest, ADeletedAddOnGroupIsRemovedAndNotLinked) {
    ProdComplementoDto extras = complemento("Extras", {{"Bacon", 4.5}}, 1);
    const ProdutoDto lanche = produtoVendido("X-Salada", 25);
    service.sincronizar(context);
    ASSERT_EQ(catalogo()["optionGroups"].size(), 1u);

    extras = *complementosRepo->getById(extras.base->id, true);
    extras.base->dataHoraDeletado = BaseDtoTime::now();
    for (ProdComplementoItemDto& item : extras.itens) item.base->dataHoraDeletado = BaseDtoTime::now();
    complementosRepo->update(extras, true);
    enfileirar("produto", lanche.base->id);
    service.sincronizar(context);
    EXPECT_TRUE(catalogo()["optionGroups"].empty());
    EXPECT_EQ(catalogo()["products"].size(), 1u);
    EXPECT_TRUE(complementosRepo->getById(extras.base->id, true)->idProdComplementoIFood.isEmpty());
}

// A deleted add-on item is no option: it is neither linked nor counted among the choices of a
// group without an upper bound.
TEST_F(SincronizacaoIFoodServiceTest, ADeletedAddOnItemIsNoOption) {
    ProdComplementoDto molhos = complemento("Molhos", {{"Alho", 2.5}, {"Pimenta", 1.0}, {"Ervas", 1.5}}, 0);
    molhos.itens[1].base->dataHoraDeletado = BaseDtoTime::now();
    complementosRepo->update(molhos, true);
    produtoVendido("X-Salada", 25);
    service.sincronizar(context);
    const json grupo = catalogo()["optionGroups"][0];
    EXPECT_EQ(grupo["options"].size(), 2u);
    EXPECT_EQ(grupo["products"][0]["max"], 2.0);
}

// The operator's cancel takes effect once the product in flight is done: its row goes, the
// next stays for the next run.
TEST_F(SincronizacaoIFoodServiceTest, CancelStopsBetweenProducts) {
    const ProdutoDto primeiro = produtoVendido("Primeiro", 10);
    const ProdutoDto segundo = produtoVendido("Segundo", 12);
    ASSERT_EQ(fila().size(), 2);
    const std::exception_ptr falha =
        cancelarDuranteResposta("POST", QStringLiteral("catalog/v2.0/merchants/%1/products").arg(IFoodServer::kMerchantId));
    ASSERT_TRUE(falha);
    EXPECT_THROW(std::rethrow_exception(falha), OperationCanceledException);
    EXPECT_FALSE(idIFoodDoProduto(primeiro.base->id).isEmpty());
    EXPECT_TRUE(idIFoodDoProduto(segundo.base->id).isEmpty());
    EXPECT_EQ(fila(), QStringList{"produto:" + segundo.base->id});
}

// An outdated catalogue is upgraded once, given the marketplace's ten seconds, rebuilt from
// the local catalogue and then sent; one still outdated after that ends the run.
TEST_F(SincronizacaoIFoodServiceTest, AnOutdatedCatalogueIsUpgradedOnce) {
    stand.ifood.setVersaoCatalogo(IFoodServer::kMerchantId, "v1");
    const ProdutoDto lanche = produtoVendido("X-Salada", 25);
    const QList<qint64> esperas = noRelogio([&] { service.sincronizar(context); });
    EXPECT_EQ(esperas, QList<qint64>{10000});
    EXPECT_EQ(catalogo()["upgrades"], 1);
    EXPECT_FALSE(idIFoodDoProduto(lanche.base->id).isEmpty());
    EXPECT_EQ(catalogo()["products"].size(), 1u);
    EXPECT_TRUE(fila().isEmpty());

    const QString versao = QStringLiteral("catalog/v2.0/merchants/%1/catalog/version").arg(IFoodServer::kMerchantId);
    stand.ifood.script("GET", versao, {LoopbackResponse::of(200, "v1")});
    enfileirar("produto", lanche.base->id);
    QString texto;
    noRelogio([&] { texto = textoDe([&] { service.sincronizar(context); }); });
    EXPECT_EQ(texto, "A versão do catálogo está desatualizada.");
    EXPECT_EQ(catalogo()["upgrades"], 2);
    // The clean-up queued the whole menu again, and nothing of it was sent.
    EXPECT_EQ(fila(), (QStringList{"prod_grupo:" + grupoSemeado(), "produto:" + lanche.base->id}));
}

// A catalogue the marketplace no longer knows gives way to the merchant's first one, once.
TEST_F(SincronizacaoIFoodServiceTest, AMissingCatalogueIsReplacedByTheFirstOne) {
    ConfiguracaoIFoodDto config = *configuracao->get();
    config.catalogId = "sumiu";
    configuracao->saveOrUpdate(config);
    enfileirar("prod_grupo", grupoSemeado());
    service.sincronizar(context);
    EXPECT_EQ(configuracao->get()->catalogId, kCatalogo);
    EXPECT_EQ(categorias().size(), 1u);

    config = *configuracao->get();
    config.catalogId = "sumiu";
    configuracao->saveOrUpdate(config);
    // The first catalogue the merchant lists is gone as well by the time it is used.
    stand.ifood.setCatalogs(IFoodServer::kMerchantId, json::array({{{"catalogId", "outro-que-sumiu"}}}));
    stand.ifood.scriptOnce("POST",
                           QStringLiteral("catalog/v2.0/merchants/%1/catalogs/outro-que-sumiu/categories").arg(IFoodServer::kMerchantId),
                           {LoopbackResponse::of(404, R"({"error":{"code":"NotFound","message":"catalog not found"}})")});
    db()->execute("UPDATE prod_grupo SET id_prod_grupo_ifood = NULL");
    enfileirar("prod_grupo", grupoSemeado());
    EXPECT_EQ(textoDe([&] { service.sincronizar(context); }), "Nenhum catálogo foi encontrado.");
    stand.ifood.setCatalogs(IFoodServer::kMerchantId, json::array());
    EXPECT_EQ(textoDe([&] { service.sincronizar(context); }), "Nenhum catálogo foi encontrado.");
    EXPECT_EQ(fila(), QStringList{"prod_grupo:" + grupoSemeado()});
}

// The clean-up empties the marketplace's menu, forgets every id and queues what is sold there
// again; a marketplace that keeps listing deleted products ends it instead of holding it.
TEST_F(SincronizacaoIFoodServiceTest, TheCleanUpEmptiesTheMenuAndQueuesItAgain) {
    complemento("Extras", {{"Bacon", 4.5}}, 1);
    const ProdutoDto lanche = produtoVendido("X-Salada", 25);
    service.sincronizar(context);
    ASSERT_EQ(catalogo()["products"].size(), 2u);

    service.limparBase();
    EXPECT_TRUE(catalogo()["products"].empty());
    EXPECT_TRUE(catalogo()["optionGroups"].empty());
    EXPECT_TRUE(categorias().empty());
    EXPECT_TRUE(idIFoodDoProduto(lanche.base->id).isEmpty());
    EXPECT_TRUE(idIFoodDoGrupo(grupoSemeado()).isEmpty());
    EXPECT_EQ(count("SELECT COUNT(*) FROM prod_complemento_item WHERE id_prod_complemento_item_ifood IS NOT NULL"), 0);
    EXPECT_EQ(fila(), (QStringList{"prod_grupo:" + grupoSemeado(), "produto:" + lanche.base->id}));

    service.sincronizar(context);
    stand.ifood.produtosVoltam(true);
    EXPECT_EQ(textoDe([&] { service.limparBase(); }), "Não foi possível remover todos os produtos do iFood.");
}

// A merchant chosen without its catalogue: no request goes with an empty catalogue id. The
// clean-up and the run take the merchant's first catalogue and go on, or say plainly that it has
// none.
TEST_F(SincronizacaoIFoodServiceTest, AMerchantWithoutACatalogueTakesItsFirstOneOrSaysItHasNone) {
    const ProdutoDto lanche = produtoVendido("X-Salada", 25);
    service.sincronizar(context);
    const struct {
        const char* nome;
        bool limpeza;
        bool temCatalogo;
    } casos[] = {{"limpeza", true, true}, {"limpeza sem catálogo", true, false},
                 {"sincronização", false, true}, {"sincronização sem catálogo", false, false}};
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.nome);
        ConfiguracaoIFoodDto config = *configuracao->get();
        config.catalogId = QString();
        configuracao->saveOrUpdate(config);
        ASSERT_TRUE(configuracao->get()->catalogId.isEmpty());
        stand.ifood.setCatalogs(IFoodServer::kMerchantId, caso.temCatalogo ? json::array({{{"catalogId", kCatalogo}}}) : json::array());
        const qsizetype antes = pedidos().size();
        enfileirar("prod_grupo", grupoSemeado());
        const QString texto = textoDe([&] {
            if (caso.limpeza)
                service.limparBase();
            else
                service.sincronizar(context);
        });
        EXPECT_EQ(texto, caso.temCatalogo ? QStringLiteral("(sem falha)") : QStringLiteral("Nenhum catálogo foi encontrado."));
        const QStringList feitos = pedidos().mid(antes);
        EXPECT_TRUE(feitos.filter("catalogs//").isEmpty()) << feitos.join(" | ").toStdString();
        EXPECT_EQ(configuracao->get()->catalogId, caso.temCatalogo ? QString(kCatalogo) : QString());
        if (caso.temCatalogo && caso.limpeza) {
            EXPECT_TRUE(categorias().empty());
            EXPECT_TRUE(idIFoodDoProduto(lanche.base->id).isEmpty());
        }
        if (caso.temCatalogo && !caso.limpeza) EXPECT_EQ(categorias().size(), 1u);
        // The next case starts from the menu on the marketplace again.
        stand.ifood.setCatalogs(IFoodServer::kMerchantId, json::array({{{"catalogId", kCatalogo}}}));
        service.sincronizar(context);
    }
}

}  // namespace sincronizacao_ifood_service_test
