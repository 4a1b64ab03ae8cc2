/*
 * Checks the pizza records from end to end: the JSON of a first and a repeated publication, the
 * flavour products sent ahead, the cutting of long texts, and the reading or refusal of answers.
 * Small builders make products, flavours and add-ons, and `Cardapio` joins them into one menu that
 * each building test copies and alters. Because new ids are random, `semUuids` swaps them for
 * numbered marks before texts are compared. Fixed ids such as "sf1" do not have the shape of a
 * UUID and stay readable.
 */
#include <gtest/gtest.h>

#include <QRegularExpression>

#include "app/modules/integracoes/delivery/submodules/ifood/catalogo/dtos/pizza_ifood.h"
#include "pkg_utils/exceptions/app_exception.h"

namespace pizza_ifood_records_test {

using json = nlohmann::ordered_json;

// Only the id matters to these tests, since the codes sent are made from it.
BaseDtoFields base(const QString& id) { return BaseDtoFields{id, {}, {}, {}}; }

// The new ids the records draw, named by their first appearance ("<1>", "<2>", …), so the
// text stays exact and shows where one id is used twice.
std::string semUuids(const json& valor) {
    // Matches random UUIDs in lower case without braces, the form the builders draw: the third
    // block starts with 4 and the fourth with 8, 9, a or b.
    static const QRegularExpression uuid(QStringLiteral("[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}"));
    QString texto = QString::fromStdString(valor.dump());
    QStringList vistos;
    QRegularExpressionMatch m;
    // Each pass takes the first UUID left in the text and replaces all its occurrences, so the
    // search ends once every distinct id has a mark. Marks follow the order of the dumped text,
    // not the order in which ids were drawn, so moving a key or list entry can renumber them.
    while ((m = uuid.match(texto)).hasMatch()) {
        if (!vistos.contains(m.captured())) vistos << m.captured();
        texto.replace(m.captured(), QStringLiteral("<%1>").arg(vistos.indexOf(m.captured()) + 1));
    }
    return texto.toStdString();
}

// The price set here is the sale price; with nothing else set, the expected texts show it as the
// marketplace price too, 40 becoming 40.0.
ProdutoDto sabor(const QString& id, const QString& nome, double preco, const QString& detalhe = {}) {
    ProdutoDto p;
    p.base = base(id);
    p.descricao = nome;
    p.precoVenda = preco;
    p.descricaoDetalhada = detalhe;
    return p;
}

ProdComposicaoItemDto composicao(const QString& id, const ProdutoDto& produto) {
    ProdComposicaoItemDto item;
    item.base = base(id);
    // The item holds its own copy of the product, so changing the product afterwards does not
    // reach it. A test that needs another flavour has to replace the composition item.
    item.produtoItem = std::make_shared<const ProdutoDto>(produto);
    return item;
}

// The builders treat a product as holding flavours when `multissabor` is set; the composition type
// is not what they look at. An empty limit stays distinct from 0: the first gives the fractions
// [1], the second [].
ProdutoDto tamanho(const QString& id, const QString& nome, std::optional<int> limite, QList<ProdComposicaoItemDto> sabores) {
    ProdutoDto p;
    p.base = base(id);
    p.descricao = nome;
    p.tipoProdutoComposicao = EnumTipoProdutoComposicao::multissabor;
    ProdMultissaborDto m;
    m.limiteSabores = limite;
    m.produtosComposicao = std::move(sabores);
    p.multissabor = m;
    return p;
}

ProdComplementoDto complemento(EnumTipoComplemento tipo, const QList<std::pair<QString, double>>& itens) {
    ProdComplementoDto c;
    c.tipoComplemento = tipo;
    int n = 0;
    for (const auto& [nome, preco] : itens) {
        ProdComplementoItemDto item;
        // Items are numbered from 1 within each complement, as "m1", "m2" for doughs and "b1" for
        // edges, which the option prefixes turn into the codes "Mm1", "Mm2" and "Bb1".
        item.base = base(QStringLiteral("%1%2").arg(tipo == EnumTipoComplemento::massa ? "m" : "b").arg(++n));
        item.descricao = nome;
        item.preco = preco;
        c.itens << item;
    }
    return c;
}

// The menu shared by the building tests: two sizes, two flavours, two doughs and one edge. It
// stores no marketplace ids, so a pizza built from it unchanged is a first publication.
struct Cardapio {
    // The flavours must be declared before `produtos`, because members are initialised in
    // declaration order and the sizes copy them.
    ProdutoDto calabresa = sabor("f1", "Calabresa", 40, "Calabresa e cebola");
    ProdutoDto mussarela = sabor("f2", "Mussarela", 35);
    // Calabresa is in both sizes through separate composition items, c1 and c3, which makes three
    // flavour options out of two products. The second size has no flavour limit, to cover the
    // default of one.
    QList<ProdutoDto> produtos{tamanho("p1", "Grande", 3, {composicao("c1", calabresa), composicao("c2", mussarela)}),
                               tamanho("p2", "Broto", std::nullopt, {composicao("c3", calabresa)})};
    // The second dough has a null name, so the expected text shows the fallback "Massa".
    ProdComplementoDto massa = complemento(EnumTipoComplemento::massa, {{"Tradicional", 0}, {QString(), 5}});
    ProdComplementoDto borda = complemento(EnumTipoComplemento::borda, {{"Catupiry", 8}});
    ProdSubgrupoDto subgrupo;
    Cardapio() { subgrupo.base = base("s1"); subgrupo.descricao = "Pizzas"; }
};

// The pizza as the marketplace's items endpoint reads it, byte for byte: the keys in their
// order, the groups' indexes (sizes and doughs 0, edges 1, flavours 2, options null), each
// flavour sold in its own size only, at its product's price.
TEST(PizzaIFoodRecords, APizzaIsSentAsTheMarketplaceReadsIt) {
    Cardapio c;
    // The three ids pair with c1, c2 and c3, counting through the first size's flavours and then
    // the second's.
    const json primeira = PizzaIFood::montarPizza({"sf1", "sf2", "sf3"}, c.borda, c.massa, c.produtos, c.subgrupo).toJson();
    // Marks <1> to <5> are the pizza's product and its four groups, <6> to <10> the products of
    // sizes, doughs and edge, and <11> to <15> their options. A mark seen twice proves a link: <6>
    // is both the product "Tp1" and the product id of option <11>. The flavours' modifiers must
    // name <11> and <12>, the same ids the size group lists. The products list holds no sf1, sf2
    // or sf3, as flavour products are not sent again.
    EXPECT_EQ(semUuids(primeira),
              R"({"item":{"id":null,"type":"PIZZA","status":"AVAILABLE","externalCode":"Cs1","index":0,"productId":"<1>",)"
              R"("categoryId":null},"products":[{"id":"<1>","externalCode":"Cs1","name":"Pizzas","serving":"NOT_APPLICABLE",)"
              R"("description":"","additionalInformation":"","imagePath":null,"optionGroups":[{"id":"<2>","min":1,"max":1},)"
              R"({"id":"<3>","min":1,"max":1},{"id":"<4>","min":1,"max":1},{"id":"<5>","min":1,"max":1}]},{"id":"<6>",)"
              R"("externalCode":"Tp1","name":"Grande","serving":"NOT_APPLICABLE","description":null,)"
              R"("additionalInformation":null,"imagePath":null,"optionGroups":null},{"id":"<7>","externalCode":"Tp2",)"
              R"("name":"Broto","serving":"NOT_APPLICABLE","description":null,"additionalInformation":null,"imagePath":null,)"
              R"("optionGroups":null},{"id":"<8>","externalCode":"Mm1","name":"Tradicional","serving":"NOT_APPLICABLE",)"
              R"("description":null,"additionalInformation":null,"imagePath":null,"optionGroups":null},{"id":"<9>",)"
              R"("externalCode":"Mm2","name":"Massa","serving":"NOT_APPLICABLE","description":null,)"
              R"("additionalInformation":null,"imagePath":null,"optionGroups":null},{"id":"<10>","externalCode":"Bb1",)"
              R"("name":"Catupiry","serving":"NOT_APPLICABLE","description":null,"additionalInformation":null,"imagePath":null,)"
              R"("optionGroups":null}],"optionGroups":[{"id":"<2>","name":"Tamanhos","externalCode":"TAMANHOS",)"
              R"("status":"AVAILABLE","index":0,"optionGroupType":"SIZE","optionIds":["<11>","<12>"]},{"id":"<3>",)"
              R"("name":"Sabores","externalCode":"SABORES","status":"AVAILABLE","index":2,"optionGroupType":"TOPPING",)"
              R"("optionIds":["sf1","sf2","sf3"]},{"id":"<4>","name":"Massas","externalCode":"MASSAS","status":"AVAILABLE",)"
              R"("index":0,"optionGroupType":"CRUST","optionIds":["<13>","<14>"]},{"id":"<5>","name":"Bordas",)"
              R"("externalCode":"BORDAS","status":"AVAILABLE","index":1,"optionGroupType":"EDGE","optionIds":["<15>"]}],)"
              R"("options":[{"id":"<11>","status":"AVAILABLE","productId":"<6>","price":{"value":0.0,"originalValue":null},)"
              R"("fractions":[1,2,3],"externalCode":"Tp1","index":null},{"id":"<12>","status":"AVAILABLE","productId":"<7>",)"
              R"("price":{"value":0.0,"originalValue":null},"fractions":[1],"externalCode":"Tp2","index":null},{"id":"sf1",)"
              R"("status":"AVAILABLE","productId":"sf1","fractions":null,"externalCode":"Sc1","index":null,)"
              R"("contextModifiers":[{"parentOptionId":"<11>","catalogContext":"DEFAULT","status":"AVAILABLE",)"
              R"("externalCode":null,"price":{"value":40.0,"originalValue":null}},{"parentOptionId":"<12>",)"
              R"("catalogContext":"DEFAULT","status":"UNAVAILABLE","externalCode":null,"price":{"value":40.0,)"
              R"("originalValue":null}}]},{"id":"sf2","status":"AVAILABLE","productId":"sf2","fractions":null,)"
              R"("externalCode":"Sc2","index":null,"contextModifiers":[{"parentOptionId":"<11>","catalogContext":"DEFAULT",)"
              R"("status":"AVAILABLE","externalCode":null,"price":{"value":35.0,"originalValue":null}},)"
              R"({"parentOptionId":"<12>","catalogContext":"DEFAULT","status":"UNAVAILABLE","externalCode":null,)"
              R"("price":{"value":35.0,"originalValue":null}}]},{"id":"sf3","status":"AVAILABLE","productId":"sf3",)"
              R"("fractions":null,"externalCode":"Sc3","index":null,"contextModifiers":[{"parentOptionId":"<11>",)"
              R"("catalogContext":"DEFAULT","status":"UNAVAILABLE","externalCode":null,"price":{"value":40.0,)"
              R"("originalValue":null}},{"parentOptionId":"<12>","catalogContext":"DEFAULT","status":"AVAILABLE",)"
              R"("externalCode":null,"price":{"value":40.0,"originalValue":null}}]},{"id":"<13>","status":"AVAILABLE",)"
              R"("productId":"<8>","price":{"value":0.0,"originalValue":null},"fractions":null,"externalCode":"Mm1",)"
              R"("index":null},{"id":"<14>","status":"AVAILABLE","productId":"<9>","price":{"value":5.0,"originalValue":null},)"
              R"("fractions":null,"externalCode":"Mm2","index":null},{"id":"<15>","status":"AVAILABLE","productId":"<10>",)"
              R"("price":{"value":8.0,"originalValue":null},"fractions":null,"externalCode":"Bb1","index":null}]})");

    // The second case is a subgroup that already has its marketplace ids, all of which must come
    // back unchanged.
    Cardapio publicado;
    publicado.subgrupo.idItemPizzaIFood = "item-1";
    publicado.subgrupo.idItemProductPizzaIFood = "prod-item-1";
    publicado.subgrupo.idProdSubgrupoIFood = "cat-9";
    publicado.subgrupo.idGrupoOpcoesTamanhosPizzaIFood = "og-t";
    publicado.subgrupo.idGrupoOpcoesSaboresPizzaIFood = "og-s";
    publicado.subgrupo.idGrupoOpcoesMassasPizzaIFood = "og-m";
    publicado.subgrupo.idGrupoOpcoesBordasPizzaIFood = "og-b";
    // A null description makes the pizza's product take the name "Pizza".
    publicado.subgrupo.descricao = QString();
    // Keeps just the second size, with its single flavour c3, so one flavour id is enough below.
    publicado.produtos = {publicado.produtos[1]};
    // A limit of 0 is a set value, so the default of 1 does not apply and the size gets no
    // fractions.
    publicado.produtos[0].multissabor->limiteSabores = 0;
    const PizzaIFood segunda = PizzaIFood::montarPizza({"sf3"}, publicado.borda, publicado.massa, publicado.produtos, publicado.subgrupo);
    // Compares only the parts the stored ids affect. The one mark left, <1>, is the size option:
    // its group keeps "og-t", but the option itself gets a new id at each build.
    EXPECT_EQ(semUuids(json{{"item", segunda.item.toJson()}, {"products", json::array({segunda.products[0].toJson()})},
                            {"optionGroups", json::array({segunda.optionGroups[0].toJson(), segunda.optionGroups[1].toJson()})}}),
              
              R"({"item":{"id":"item-1","type":"PIZZA","status":"AVAILABLE","externalCode":"Cs1","index":0,)"
              R"("productId":"prod-item-1","categoryId":"cat-9"},"products":[{"id":"prod-item-1","externalCode":"Cs1",)"
              R"("name":"Pizza","serving":"NOT_APPLICABLE","description":"","additionalInformation":"","imagePath":null,)"
              R"("optionGroups":[{"id":"og-t","min":1,"max":1},{"id":"og-s","min":1,"max":1},{"id":"og-m","min":1,"max":1},)"
              R"({"id":"og-b","min":1,"max":1}]}],"optionGroups":[{"id":"og-t","name":"Tamanhos","externalCode":"TAMANHOS",)"
              R"("status":"AVAILABLE","index":0,"optionGroupType":"SIZE","optionIds":["<1>"]},{"id":"og-s","name":"Sabores",)"
              R"("externalCode":"SABORES","status":"AVAILABLE","index":2,"optionGroupType":"TOPPING","optionIds":["sf3"]}]})");
    // The first option is the size, since options follow the order of the groups. Its fractions
    // must be an empty list and not null.
    EXPECT_EQ(segunda.options[0].toJson()["fractions"].dump(), "[]");
}

// Calabresa appears twice, as "Sc1" and "Sc3" with different ids, because there is a product for
// each composition item and not for each distinct flavour.
TEST(PizzaIFoodRecords, TheFlavourProductsGoFirstWithoutOptionGroups) {
    Cardapio c;
    const PizzaIFood sabores = PizzaIFood::montarProdutosPizza(c.produtos, c.subgrupo);
    json lista = json::array();
    for (const ProductPizzaIFood& p : sabores.products) lista.push_back(p.toJson(false));
    EXPECT_EQ(semUuids(lista),
              R"([{"id":"<1>","externalCode":"Sc1","name":"Calabresa","serving":"NOT_APPLICABLE",)"
              R"("description":"Calabresa e cebola","additionalInformation":null,"imagePath":null,"optionGroups":null},)"
              R"({"id":"<2>","externalCode":"Sc2","name":"Mussarela","serving":"NOT_APPLICABLE","description":"",)"
              R"("additionalInformation":null,"imagePath":null,"optionGroups":null},{"id":"<3>","externalCode":"Sc3",)"
              R"("name":"Calabresa","serving":"NOT_APPLICABLE","description":"Calabresa e cebola","additionalInformation":null,)"
              R"("imagePath":null,"optionGroups":null}])");
    // Groups and options stay empty: this step is for creating products and nothing else.
    EXPECT_TRUE(sabores.optionGroups.isEmpty());
    EXPECT_TRUE(sabores.options.isEmpty());
}

// A flavour, size or pizza named beyond what the marketplace takes would have the whole pizza
// refused: names go cut to 65 characters and descriptions to 2,000.
TEST(PizzaIFoodRecords, LongNamesAndDescriptionsGoCut) {
    Cardapio c;
    // Both texts exceed their limits, 70 characters against 65 and 2500 against 2000, so an uncut
    // text would fail the comparison.
    const QString nome = QString(70, u'n');
    const QString detalhe = QString(2500, u'd');
    c.subgrupo.descricao = nome;
    c.produtos[0].descricao = nome;
    // The whole composition item is replaced because it holds a copy of its product that cannot be
    // changed in place.
    c.produtos[0].multissabor->produtosComposicao[0] = composicao("c1", sabor("f1", nome, 40, detalhe));
    // The builders pass names on at full length, so the check is made on the JSON and not on the
    // record. The first product here is the flavour c1.
    const json sabores = PizzaIFood::montarProdutosPizza(c.produtos, c.subgrupo).products[0].toJson(false);
    EXPECT_EQ(sabores["name"], QString(65, u'n').toStdString());
    EXPECT_EQ(sabores["description"], QString(2000, u'd').toStdString());
    // Three flavours remain in the menu, so three ids are still given.
    const json pizza = PizzaIFood::montarPizza({"sf1", "sf2", "sf3"}, c.borda, c.massa, c.produtos, c.subgrupo).toJson();
    // Product 0 is the pizza's own, named after the subgroup, and product 1 is the first size.
    // Together with the flavour above, this covers the three sources of long names.
    EXPECT_EQ(pizza["products"][0]["name"], QString(65, u'n').toStdString());
    EXPECT_EQ(pizza["products"][1]["name"], QString(65, u'n').toStdString());
}

// An answer is read key by key: the group's kind in any letter case, unknown kinds as none,
// missing lists as empty; a pizza without one of its four keys, or a key of the wrong kind, is
// refused rather than half read.
TEST(PizzaIFoodRecords, AnAnswerIsReadOrRefusedWhole) {
    // The answer is sparse on purpose: a null product id, a kind in lower case, an unknown kind, a
    // group with nothing but an id, a whole number as price and a modifier without a price.
    const json resposta = json::parse(R"({"item":{"id":"i1","externalCode":"Cs1","productId":null,"categoryId":"cat-1"},
        "products":[{"id":"p","optionGroupIds":["a","b"]}],
        "optionGroups":[{"id":"g1","optionGroupType":"size","index":0,"optionIds":["o1"]},{"id":"g2","optionGroupType":"CRUSTY"},
                        {"id":"g3"}],
        "options":[{"id":"o1","price":{"value":12},"fractions":[1,2],"contextModifiers":[{"parentOptionId":"o1","status":"AVAILABLE"}]}]})");
    const PizzaIFood pizza = PizzaIFood::fromJson(resposta);
    EXPECT_EQ(pizza.item.id, "i1");
    EXPECT_EQ(pizza.item.categoryId, "cat-1");
    // The null product id was replaced by a new UUID, whose 32 digits and 4 hyphens make 36
    // characters.
    EXPECT_EQ(pizza.item.productId.size(), 36);
    EXPECT_EQ(pizza.products[0].optionGroupIds, (QStringList{"a", "b"}));
    // "size" was matched in upper case, so the group can be found by its kind.
    EXPECT_EQ(pizza.grupo(TypeGroupPizzaIFood::size)->id, "g1");
    EXPECT_EQ(pizza.optionGroups[1].optionGroupType, std::nullopt);
    EXPECT_TRUE(pizza.optionGroups[2].optionIds.isEmpty());
    // Neither the unknown kind of g2 nor the missing one of g3 may pass for another kind, so the
    // search for flavours finds nothing.
    EXPECT_EQ(pizza.grupo(TypeGroupPizzaIFood::topping), nullptr);
    EXPECT_EQ(pizza.options[0].price->value, 12.0);
    EXPECT_EQ(pizza.options[0].fractions, (QList<int>{1, 2}));
    EXPECT_EQ((*pizza.options[0].contextModifiers)[0].parentOptionId, "o1");
    // A modifier without a price stays without one and is not read as costing 0.
    EXPECT_EQ((*pizza.options[0].contextModifiers)[0].price, std::nullopt);

    // The first two texts each lack a key, "item" and then "options". The others have all four
    // keys but a wrong value in one: a number as the item's id, a number among the option ids, the
    // fraction 1.5, and an object where the products list belongs. An empty item is accepted, so
    // in the last three the refusal comes from the faulty key alone. The text is printed on
    // failure to show which case got through.
    for (const char* recusada : {R"({"products":[],"optionGroups":[],"options":[]})",
                                 R"({"item":{},"products":[],"optionGroups":[]})",
                                 R"({"item":{"id":5},"products":[],"optionGroups":[],"options":[]})",
                                 R"({"item":{},"products":[],"optionGroups":[{"optionIds":[1]}],"options":[]})",
                                 R"({"item":{},"products":[],"optionGroups":[],"options":[{"fractions":[1.5]}]})",
                                 R"({"item":{},"products":{},"optionGroups":[],"options":[]})"})
        EXPECT_THROW(PizzaIFood::fromJson(json::parse(recusada)), AppException) << recusada;
}

}  // namespace pizza_ifood_records_test
