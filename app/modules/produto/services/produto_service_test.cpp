/*
 * Exercises ProdutoService against an SQL database, with a recording fake in place of the cloud
 * exchange. Helpers save products through the service, SQL forces some columns to known values,
 * and the assertions read back either the tables or the products and patches the fake received.
 * Whether the central base is active decides the path: inactive, writes stay local; active, they
 * go to the fake as well. Products that only set the scene are therefore saved before the base is
 * switched on. A second fixture adds pizza subgroups for the tests that clear marketplace ids.
 */
#include <gtest/gtest.h>

#include "app/modules/produto/services/produto_service.h"
#include "app/modules/produto/submodules/prod_complemento/services/prod_complemento_service.h"
#include "app/modules/produto/testdata/produto_database_test.h"
#include "app/modules/produto/testdata/produto_sinc_fake.h"
#include "testing/app_exception_message.h"

namespace produto_service_test {

// GoogleTest builds a new fixture for each test, so the fake's lists start empty and a test can
// count exactly what it sent itself. The base stays inactive until a test calls
// setBaseCentralizada(true).
class ProdutoServiceTest : public ProdutoDatabaseTest {
protected:
    // Applies ajustar, when given, before the save and returns the id from the service's answer.
    // With the base active this save would also land in the fake's list of sent products and upset
    // the counts.
    QString salvo(const QString& descricao, const std::function<void(ProdutoDto&)>& ajustar = {}) {
        ProdutoDto p = novoProduto(descricao);
        if (ajustar) ajustar(p);
        return service.saveOrUpdate(p).base->id;
    }

    // Sorted, so the tests check which products come back and not the order of the query; expected
    // lists must be written in alphabetical order.
    QStringList descricoes(const QList<ProdutoDto>& produtos) {
        QStringList nomes;
        for (const ProdutoDto& p : produtos) nomes << p.descricao;
        nomes.sort();
        return nomes;
    }

    // Held here and by the service alike: a test sets the fake's answer through this pointer and
    // reads from it what the service sent.
    std::shared_ptr<ProdutoSincFake> sinc = std::make_shared<ProdutoSincFake>();
    std::shared_ptr<ProdGrupoService> grupos =
        std::make_shared<ProdGrupoService>(std::make_shared<ProdGrupoRepositoryLocal>(), nullptr);
    // The item repository gets a function that turns ids into products. The lambda owns its
    // product repository through the captured shared_ptr, so the repository lives as long as the
    // function does.
    std::shared_ptr<ProdComposicaoItemService> composicaoItens = std::make_shared<ProdComposicaoItemService>(
        std::make_shared<ProdComposicaoItemRepositoryLocal>(
            [produtos = std::make_shared<ProdutoRepositoryLocal>()](const QStringList& ids) { return produtos->getByIds(ids); }),
        nullptr);
    // Must stay declared after sinc, grupos and composicaoItens: members are initialised in
    // declaration order, and the service receives those pointers while it is being constructed.
    ProdutoService service{std::make_shared<ProdutoRepositoryLocal>(), sinc, composicaoItens,
                           std::make_shared<ProdComplementoService>(std::make_shared<ProdComplementoRepositoryLocal>()),
                           grupos};
};

// The five products differ in stock, type and channel flags, so a wrong filter shows up as an
// extra or a lost name.
TEST_F(ProdutoServiceTest, CounterAndChannelListsApplyTheirFilters) {
    const QString comEstoque = salvo("Com estoque", [](ProdutoDto& p) { p.exibidoNoAutoatendimento = true; });
    salvo("Sem estoque", [](ProdutoDto& p) { p.exibidoNoAutoatendimento = true; });
    const QString negativo = salvo("Negativo");
    salvo("Pizza", [](ProdutoDto& p) {
        p.tipoProdutoComposicao = EnumTipoProdutoComposicao::multissabor;
        p.multissabor = ProdMultissaborDto();
        p.vendidoNoIFood = p.vendidoNoCatalogo = true;
        p.controleEstoqueProdutoCatalogoOnlineHabilitado = true;
    });
    salvo("Catalogo", [](ProdutoDto& p) {
        p.vendidoNoCatalogo = p.exibidoNoMenuDigital = true;
        p.controleEstoqueProdutoCatalogoOnlineHabilitado = true;
        p.codigoProdutoBalancaEtiquetadoraHabilitado = true;
    });
    // Stock is forced in the table itself; after these two updates there is one product with 2,
    // one with -1 and three left as they were saved.
    db()->execute("UPDATE produto SET qtd_estoque = 2 WHERE id_produto = ?", {comEstoque});
    db()->execute("UPDATE produto SET qtd_estoque = -1 WHERE id_produto = ?", {negativo});

    // Pizza is listed although it was given no stock: a multi-flavour product passes this filter,
    // while normal ones with zero or negative stock do not.
    EXPECT_EQ(descricoes(service.getApenasProdutosComEstoque()), QStringList({"Com estoque", "Pizza"}));
    EXPECT_EQ(descricoes(service.getProdutosAutoatendimento()), QStringList({"Com estoque", "Sem estoque"}));
    // The argument narrows the same list to products in stock, which drops "Sem estoque".
    EXPECT_EQ(descricoes(service.getProdutosAutoatendimento(true)), QStringList({"Com estoque"}));
    // Unlike the in-stock list above, this map leaves Pizza out, so the two can't replace each
    // other.
    EXPECT_EQ(service.getQtdEstoqueProdutos(true, true).keys(), QStringList({comEstoque}));
    // Pizza is also sold in the catalogue with stock control on, yet it is left out here and
    // appears in the plain catalogue list below.
    EXPECT_EQ(descricoes(service.getProdutosEstoqueHabilitadoNoCatalogo()), QStringList({"Catalogo"}));
    EXPECT_EQ(descricoes(service.getProdutosVendidoCatalogo()), QStringList({"Catalogo", "Pizza"}));
    EXPECT_EQ(service.countProdutosVendidoCatalogo(), 2);
    EXPECT_EQ(service.countProdutosExibidosNoMenuDigital(), 1);
    EXPECT_EQ(descricoes(service.getProdutosBalancaEtiquetadora()), QStringList({"Catalogo"}));
    // Five products were saved and Pizza is the only multi-flavour one, which leaves four.
    EXPECT_EQ(descricoes(service.getProdutosTipoNormal()).size(), 4);
    EXPECT_EQ(descricoes(service.getMultissaboresIFood()), QStringList({"Pizza"}));
    // The ids are a restriction, not an exclusion: Pizza is absent from the given list and so is
    // not returned.
    EXPECT_TRUE(service.getMultissaboresIFood(QStringList{comEstoque}).isEmpty());
    EXPECT_EQ(descricoes(service.getByListIds({comEstoque, negativo})), QStringList({"Com estoque", "Negativo"}));
}

// Covers the local path: nothing reaches the fake, a batch with one bad product writes none of it,
// and the marketplace update touches only its own column.
TEST_F(ProdutoServiceTest, InactiveBaseWritesLocallyAndNcmUpdatesAreAllOrNothing) {
    const QString a = salvo("A");
    const QString b = salvo("B");
    EXPECT_TRUE(sinc->enviados.isEmpty());
    // The first product saved locally gets number 1; compare the 901 that arrives when the base is
    // active.
    EXPECT_EQ(service.getById(a)->codigoProduto, 1);

    // The unsaved product comes last on purpose: if the service wrote as it went, A and B would
    // already carry the new NCM when the third one failed.
    QList<ProdutoDto> produtos = {*service.getById(a), *service.getById(b), novoProduto("Nunca salvo")};
    for (ProdutoDto& p : produtos) p.ncm = "10063021";
    try {
        service.updateNcm(produtos);
        // Reached only when no exception was thrown, which would otherwise let the test pass
        // unnoticed.
        ADD_FAILURE();
    } catch (const AppException& e) {
        EXPECT_EQ(e.message(), "É necessário salvar o produto primeiro.");
    }
    EXPECT_TRUE(service.getById(a)->ncm.isNull());
    produtos.removeLast();
    service.updateNcm(produtos);
    EXPECT_EQ(service.getById(b)->ncm, "10063021");

    ProdutoDto marketplace = *service.getById(a);
    marketplace.idProdutoIFood = "ifood-a";
    // Set on the object only, to show further down that updateIdIFood stores the id and ignores
    // this flag while the base is inactive.
    marketplace.vendidoNoIFood = true;
    service.updateIdIFood(marketplace);
    const ProdutoDto lido = *service.getById(a);
    EXPECT_EQ(lido.idProdutoIFood, "ifood-a");
    EXPECT_FALSE(lido.vendidoNoIFood);
    EXPECT_TRUE(sinc->patches.isEmpty());
}

// Checks the layout of the fiscal patch: operations are grouped by product, products are sorted by
// id, and positions run on through the whole document.
TEST_F(ProdutoServiceTest, FiscalPatchSendsTwelveOperationsPerProductInIdOrder) {
    ProdutoDto depois = *service.getById(salvo("Depois"));
    ProdutoDto antes = *service.getById(salvo("Antes"));
    // The ids are replaced by ones with a known order, and the objects in memory are changed to
    // match, since the service finds the rows by them.
    db()->execute("UPDATE produto SET id_produto = 'zz' WHERE id_produto = ?", {depois.base->id});
    db()->execute("UPDATE produto SET id_produto = 'aa' WHERE id_produto = ?", {antes.base->id});
    depois.base->id = "zz";
    antes.base->id = "aa";
    depois.ncm = "22021000";
    depois.sitTribIcms = SituacaoTributariaIcmsDto::getByCodigo("102");
    // The fake answers with the products in the order opposite to their ids. The lambda holds
    // references to both, so they must outlive the send.
    sinc->respostaPatch = [&](const JsonPatchDocument&) { return QList<ProdutoDto>{depois, antes}; };
    setBaseCentralizada(true);

    // Two steps: the first sends the patch and returns the answered products, the second writes
    // them locally in the caller's transaction. The single patch counted afterwards shows that the
    // second step sends nothing.
    const QList<ProdutoDto> enviados = service.enviarDadosFiscais({depois, antes});
    db()->transaction([&](Transaction& txn) { service.updateDadosFiscaisInTransaction(enviados, txn); });
    ASSERT_EQ(sinc->patches.size(), 1);
    const JsonPatchDocument& doc = sinc->patches.first();
    // Two products with twelve operations each. ASSERT stops the test here on a wrong size, before
    // the indexing below could run past the end.
    ASSERT_EQ(doc.operations().size(), 24);
    ASSERT_EQ(doc.ids().size(), 24);
    EXPECT_EQ(doc.ids().first(), "aa");
    EXPECT_EQ(doc.ids().last(), "zz");
    for (int i = 0; i < 24; ++i) EXPECT_EQ(doc.operations()[i].position(), i);
    // Operations 0 to 11 belong to "aa" and 12 to 23 to "zz", although "zz" was passed first.
    // Index 12 is thus the first field of "zz", 14 its third and 23 its last.
    EXPECT_EQ(doc.operations()[12].fieldName(), "Ncm");
    EXPECT_EQ(doc.operations()[12].value(), "22021000");
    EXPECT_EQ(doc.operations()[14].value(), "102");
    EXPECT_EQ(doc.operations()[23].fieldName(), "PIbsUf");
    EXPECT_EQ(service.getById("zz")->ncm, "22021000");
}

// Covers the active path for whole products: a save stores what the exchange answers, and a delete
// is sent as a product whose children are marked deleted too.
TEST_F(ProdutoServiceTest, ActiveBaseSendsWholeProductsFirstAndStoresTheAnswer) {
    setBaseCentralizada(true);
    ProdutoDto novo = novoProduto("Nuvem");
    ProdCodBarrasDto codigo;
    codigo.base = BaseDtoFields();
    codigo.codigoBarra = "123";
    // Two barcodes, so that the delete below has to mark the whole list and not just its first
    // entry.
    novo.codigosBarras = {codigo, codigo};
    novo.codigosBarras[1].codigoBarra = "456";
    const ProdutoDto salvoNaNuvem = service.saveOrUpdate(novo);
    EXPECT_EQ(salvoNaNuvem.codigoProduto, 901);
    // Read back from the database: the number stored is the answered one, not the 1 a first local
    // save would give.
    EXPECT_EQ(service.getById(salvoNaNuvem.base->id)->codigoProduto, 901);

    ProdutoDto lido = *service.getById(salvoNaNuvem.base->id);
    ProdComplementoDto complemento;
    complemento.base = BaseDtoFields{"c", BaseDtoTime::now(), BaseDtoTime::now(), {}};
    ProdComplementoItemDto item;
    item.base = BaseDtoFields{"i", BaseDtoTime::now(), {}, {}};
    complemento.itens = {item};
    // The add-on is attached to the object only, so the delete must work on the product it is
    // handed.
    lido.complementos = {complemento};
    service.deleteRecord(lido);
    // A reference into the fake's list; a further send could invalidate it, so none may come
    // before the last use of enviado.
    const ProdutoDto& enviado = sinc->enviados.last();
    ASSERT_EQ(enviado.codigosBarras.size(), 2);
    for (const ProdCodBarrasDto& c : enviado.codigosBarras)
        EXPECT_EQ(c.base->dataHoraDeletado, enviado.base->dataHoraDeletado);
    EXPECT_FALSE(enviado.base->dataHoraDeletado.isNull());
    // The item is compared with the add-on built above, not with the product: its deletion time
    // follows its direct parent.
    EXPECT_EQ(enviado.complementos[0].itens[0].base->dataHoraDeletado, complemento.base->dataHoraDeletado);
    EXPECT_FALSE(service.getById(salvoNaNuvem.base->id).has_value());
}

// Bound without its cloud exchange, the service refuses every write under the central base
// with a message before anything is written here, so no product lives on this device only.
TEST_F(ProdutoServiceTest, WithoutItsCloudExchangeEveryWriteUnderTheCentralBaseIsRefusedUntouched) {
    // Saved by the complete service while the base is inactive; both services work on the same
    // tables, so semNuvem finds this row.
    const QString id = salvo("Local");
    ProdutoService semNuvem(std::make_shared<ProdutoRepositoryLocal>(), nullptr, composicaoItens,
                            std::make_shared<ProdComplementoService>(std::make_shared<ProdComplementoRepositoryLocal>()), grupos);
    setBaseCentralizada(true);
    const QString indisponivel =
        QStringLiteral("A sincronização com a base centralizada não está disponível nesta versão do aplicativo.");
    ProdutoDto alterado = *semNuvem.getById(id);
    alterado.descricao = "Alterado";
    // New product, change, delete and batch update are run one after another on the same row, and
    // the checks that follow prove that none of the four left a trace.
    const std::function<void()> escritas[] = {
        [&] { semNuvem.saveOrUpdate(novoProduto("Novo")); },
        [&] { semNuvem.saveOrUpdate(alterado); },
        [&] { semNuvem.deleteRecord(alterado); },
        [&] { semNuvem.updateNcm({alterado}); },
    };
    for (const auto& escrita : escritas) EXPECT_EQ(appExceptionMessage(escrita), indisponivel);
    EXPECT_EQ(count("SELECT COUNT(*) FROM produto"), 1);
    const std::optional<ProdutoDto> guardado = semNuvem.getById(id);
    ASSERT_TRUE(guardado.has_value());
    EXPECT_EQ(guardado->descricao, "Local");
}

// With the base active, one product's marketplace id travels as a small patch, while the mass
// removal sends whole products.
TEST_F(ProdutoServiceTest, MarketplaceIdsGoAsPatchesWhileTheBaseIsActive) {
    const QString a = salvo("A", [](ProdutoDto& p) {
        p.vendidoNoIFood = true;
        p.idProdutoIFood = "ifood-a";
    });
    setBaseCentralizada(true);
    ProdutoDto p = *service.getById(a);
    service.updateIdIFood(p);
    ASSERT_EQ(sinc->patches.size(), 1);
    ASSERT_EQ(sinc->patches[0].operations().size(), 2);
    // Both operations have position 0, unlike the fiscal patch, where positions count up. The
    // second carries the sold flag, which the local path leaves alone.
    EXPECT_EQ(sinc->patches[0].operations()[0].position(), 0);
    EXPECT_EQ(sinc->patches[0].operations()[1].position(), 0);
    EXPECT_EQ(sinc->patches[0].operations()[1].value(), true);

    service.removerTodosIdIFood();
    // The product was saved before the base became active, so whatever is in this list was sent by
    // the removal.
    ASSERT_FALSE(sinc->enviados.isEmpty());
    EXPECT_TRUE(sinc->enviados.last().idProdutoIFood.isNull());
    EXPECT_TRUE(service.getById(a)->idProdutoIFood.isNull());
}

// Two pizza subgroups published on the marketplace, each with one multi-flavour product
// whose topping carries its marketplace id: "Tradicionais" still sells on the marketplace,
// "Doces" does not any more.
class ProdutoServicePizzaTest : public ProdutoServiceTest {
protected:
    void SetUp() override {
        // Must run first, because the queries below need the database and a group row already in
        // it.
        ProdutoServiceTest::SetUp();
        const QString grupo = db()->rawQuery("SELECT id_prod_grupo FROM prod_grupo").first()["id_prod_grupo"].toString();
        for (const char* id : {"tradicionais", "doces"})
            db()->execute("INSERT INTO prod_subgrupo (id_prod_subgrupo, data_hora_criado, id_prod_grupo, descricao, "
                          "id_prod_subgrupo_ifood, id_item_pizza_ifood, id_item_product_pizza_ifood, "
                          "id_grupo_opcoes_tamanhos_pizza_ifood, id_grupo_opcoes_massas_pizza_ifood, "
                          "id_grupo_opcoes_bordas_pizza_ifood, id_grupo_opcoes_sabores_pizza_ifood) "
                          "VALUES (?, '2025-01-01T10:00:00.000', ?, ?, 'c', 'i', 'ip', 't', 'm', 'b', 's')",
                          {QString(id), grupo, QString(id)});
        // The flavour comes before the pizzas because their composition rows refer to its id.
        sabor = salvo("Calabresa");
        vendida = pizza("Pizza tradicional", "tradicionais", true);
        parada = pizza("Pizza doce", "doces", false);
    }

    // Saves the product through the service, then writes the marketplace ids by SQL. They are
    // built from the product's own id, so a test can tell exactly which value a row should still
    // hold.
    QString pizza(const QString& descricao, const QString& subgrupo, bool vendidaNoIFood) {
        const QString id = salvo(descricao, [&](ProdutoDto& p) {
            p.prodSubgrupo.base->id = subgrupo;
            p.tipoProdutoComposicao = EnumTipoProdutoComposicao::multissabor;
            p.multissabor = ProdMultissaborDto();
            p.vendidoNoIFood = vendidaNoIFood;
        });
        db()->execute("UPDATE produto SET id_produto_ifood = ? WHERE id_produto = ?", {"ifood-" + id, id});
        db()->execute("INSERT INTO prod_composicao_item (id_prod_composicao_item, data_hora_criado, id_produto_composto, "
                      "id_produto_item, qtd, id_topping_pizza_ifood) VALUES (?, '2025-01-01T10:00:00.000', ?, ?, 1, ?)",
                      {"item-" + id, id, sabor, "topping-" + id});
        return id;
    }

    // The seven marketplace ids of a subgroup, joined.
    QString idsSubgrupo(const QString& id) {
        // In SQL, joining with NULL gives NULL, so without COALESCE one cleared column would make
        // the whole result look empty. This way an empty result means that none of the seven holds
        // any text.
        return db()->rawQuery("SELECT COALESCE(id_prod_subgrupo_ifood, '') || COALESCE(id_item_pizza_ifood, '') || "
                              "COALESCE(id_item_product_pizza_ifood, '') || COALESCE(id_grupo_opcoes_tamanhos_pizza_ifood, '') || "
                              "COALESCE(id_grupo_opcoes_massas_pizza_ifood, '') || COALESCE(id_grupo_opcoes_bordas_pizza_ifood, '') || "
                              "COALESCE(id_grupo_opcoes_sabores_pizza_ifood, '') AS ids FROM prod_subgrupo WHERE id_prod_subgrupo = ?",
                              {id})
            .first()["ids"]
            .toString();
    }
    QVariant idIFood(const QString& produto) {
        return db()->rawQuery("SELECT id_produto_ifood FROM produto WHERE id_produto = ?", {produto}).first()["id_produto_ifood"];
    }
    // Reads the first item only, which is enough because pizza() gives each product exactly one.
    QVariant topping(const QString& produto) {
        return db()->rawQuery("SELECT id_topping_pizza_ifood FROM prod_composicao_item WHERE id_produto_composto = ?", {produto})
            .first()["id_topping_pizza_ifood"];
    }

    QString sabor;
    QString vendida;
    QString parada;
};

// A subgroup counts as used while a product in it is still sold on the marketplace; clearing
// reaches the subgroup, its product and the topping together.
TEST_F(ProdutoServicePizzaTest, UnusedPizzaIdsAreClearedAndUsedOnesKept) {
    service.limparIdsPizzaInutilizados();

    EXPECT_EQ(idsSubgrupo("doces"), "");
    EXPECT_TRUE(idIFood(parada).isNull());
    EXPECT_TRUE(topping(parada).isNull());
    // Only the marketplace columns are emptied; the subgroup row and its description remain.
    EXPECT_EQ(db()->rawQuery("SELECT descricao FROM prod_subgrupo WHERE id_prod_subgrupo = 'doces'").first()["descricao"], "doces");

    // The seven inserted values c, i, ip, t, m, b and s joined in column order.
    EXPECT_EQ(idsSubgrupo("tradicionais"), "ciiptmbs");
    EXPECT_EQ(idIFood(vendida), "ifood-" + vendida);
    EXPECT_EQ(topping(vendida), "topping-" + vendida);
}

// Unlike the selective cleanup, this one also clears the pizza still being sold, along with the
// add-on's id. The base is inactive, so no patch goes out.
TEST_F(ProdutoServicePizzaTest, RemovingEveryPizzaIdClearsProductsToppingsAndAddOnsHere) {
    db()->execute("INSERT INTO prod_complemento (id_prod_complemento, nome, id_prod_subgrupo, id_prod_complemento_ifood) "
                  "VALUES ('borda', 'Borda', 'doces', 'ifood-borda')");
    service.removerTodosIdPizzaIFood();

    for (const QString& produto : {vendida, parada}) {
        EXPECT_TRUE(idIFood(produto).isNull()) << produto.toStdString();
        EXPECT_TRUE(topping(produto).isNull()) << produto.toStdString();
    }
    EXPECT_TRUE(db()->rawQuery("SELECT id_prod_complemento_ifood FROM prod_complemento").first()["id_prod_complemento_ifood"].isNull());
    EXPECT_TRUE(sinc->patches.isEmpty());
}

}  // namespace produto_service_test
