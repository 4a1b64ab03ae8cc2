/*
 * Holds the catalogue contracts to one set of rules: key order, round trips, defaults and
 * refusals. The small builders at the top make linked sample records, which a table then runs
 * through each contract's writer and reader. The later tests feed hand-made or altered JSON to
 * single readers, where the contracts differ from one another in what they default, ignore or
 * refuse. Many checks depend on the JSON type of a number and not just its value, so they compare
 * dumped text or pass integers and floating numbers apart.
 */
#include <gtest/gtest.h>

#include "app/modules/administrativo/sincronizacao/contracts/contract_type_exception.h"
#include "app/modules/administrativo/sincronizacao/submodules/complemento/contracts/complemento_contract.h"
#include "app/modules/administrativo/sincronizacao/submodules/complemento_item/contracts/complemento_item_contract.h"
#include "app/modules/administrativo/sincronizacao/submodules/grupo/contracts/grupo_contract.h"
#include "app/modules/administrativo/sincronizacao/submodules/grupo/contracts/subgrupo_contract.h"
#include "app/modules/administrativo/sincronizacao/submodules/prod_ajuste_estoque/contracts/prod_ajuste_estoque_contract.h"
#include "app/modules/administrativo/sincronizacao/submodules/prod_composicao_item/contracts/prod_composicao_item_contract.h"
#include "app/modules/administrativo/sincronizacao/submodules/prod_foto/contracts/prod_foto_contract.h"
#include "app/modules/administrativo/sincronizacao/submodules/taxa_delivery/contracts/taxa_delivery_contract.h"
#include "app/modules/administrativo/sincronizacao/submodules/unidade/contracts/unidade_contract.h"
#include "app/modules/administrativo/sincronizacao/testdata/contrato_casos.h"
#include "app/modules/produto/dtos/produto_dto.h"

namespace catalogo_contracts_test {

using contrato_casos::Json;

BaseDtoFields base(const char* id) { return BaseDtoFields{QString::fromLatin1(id), QDateTime(QDate(2026, 12, 1), QTime(9, 0)), {}, {}}; }

// An add-on group with one item, whose idProdComplemento repeats the group's own id "c1"; its
// idProdSubgrupo "s1" is the subgroup that grupo() builds.
ProdComplementoDto complemento() {
    ProdComplementoDto c;
    c.base = base("c1");
    c.nome = QStringLiteral("Bordas");
    c.limiteMinimo = 0;
    c.limiteMaximo = 2;
    c.idProdSubgrupo = QStringLiteral("s1");
    c.tipoComplemento = EnumTipoComplemento::borda;
    ProdComplementoItemDto item;
    item.base = base("i1");
    item.descricao = QStringLiteral("Catupiry");
    item.preco = 4.5;
    item.idProdComplemento = QStringLiteral("c1");
    c.itens << item;
    return c;
}

// The argument decides how the subgroup's add-on groups look: std::nullopt means they were not
// loaded and is written as null, while a list is written out in full.
ProdGrupoDto grupo(std::optional<QList<ProdComplementoDto>> complementos) {
    ProdGrupoDto g;
    g.base = base("g1");
    g.descricao = QStringLiteral("Pizzas");
    ProdSubgrupoDto s;
    s.base = base("s1");
    s.idProdGrupo = QStringLiteral("g1");
    s.descricao = QStringLiteral("Salgadas");
    s.idProdSubgrupoIFood = QStringLiteral("cat-7");
    s.complementos = std::move(complementos);
    g.prodSubgrupos << s;
    return g;
}

// Every object in the centralised base's key order, read back and written again unchanged.
TEST(CatalogoContractsTest, EachObjectWritesItsKeysInOrderAndReadsThemBack) {
    ProdUnidadeDto unidade;
    unidade.base = base("un");
    unidade.descricao = QStringLiteral("KG");
    unidade.numeroCasasDecimais = 3;
    unidade.pesadaNoCaixa = true;
    ProdFotoDto foto;
    foto.base = base("f1");
    foto.idProduto = QStringLiteral("p1");
    foto.principal = true;
    // The explicit length keeps exactly these six bytes, without relying on a terminator; binary
    // photo data may hold zero bytes.
    foto.foto = QByteArray("\x89PNG\r\n", 6);
    ProdAjusteEstoqueDto ajuste;
    ajuste.base = base("aj");
    ajuste.idProduto = QStringLiteral("p1");
    // Adjustments are signed, so the sample uses a negative one.
    ajuste.qtdAjuste = -2.5;
    ajuste.idEntrada = QStringLiteral("e1");
    ProdComposicaoItemDto composicao;
    composicao.base = base("ci");
    composicao.idProdutoComposto = QStringLiteral("pizza");
    // The composition points to a whole product, but the id is the part of it that is written.
    auto sabor = std::make_shared<ProdutoDto>(ProdutoDto::novo());
    sabor->base = base("calabresa");
    composicao.produtoItem = sabor;
    composicao.qtd = 0.5;

    TaxaDeliveryDto taxa;
    taxa.base = base("tx");
    taxa.nome = QStringLiteral("Centro");
    taxa.valor = 7;

    const std::vector<std::string> b{"id", "dataHoraCriado", "dataHoraDeletado", "idDispositivo"};
    // Puts a contract's own keys after the four common ones. It works on a copy, so the common
    // list stays the same for the next case.
    const auto com = [&](std::vector<std::string> proprias) {
        std::vector<std::string> todas = b;
        todas.insert(todas.end(), proprias.begin(), proprias.end());
        return todas;
    };
    const QString d = QStringLiteral("disp");
    struct Caso {
        const char* contrato;
        Json json;
        std::vector<std::string> chaves;
        // The contract type is a template argument of the round-trip check, so each case wraps its
        // own call; the loop can then treat them all alike.
        std::function<void(const Json&)> idaEVolta;
    };
    // The order of the cases matters: the checks after the loop pick them by position, 1 for the
    // group, 2 for the subgroup, 5 for the photo and 7 for the composition.
    const std::vector<Caso> casos{
        {"unidade", UnidadeContract(unidade, d).toJson(), com({"descricao", "numeroCasasDecimais", "pesadaNoCaixa"}),
         [](const Json& j) { contrato_casos::esperarIdaEVolta<UnidadeContract>(j); }},
        {"grupo", GrupoContract(grupo(QList<ProdComplementoDto>{complemento()}), d).toJson(),
         com({"descricao", "subgrupos", "idGrupoIFood"}),
         // The subgroups' add-on groups are not read back: they arrive as records of their own.
         [](const Json& j) { contrato_casos::esperarIdaEVolta<GrupoContract>(j, {{"subgrupos", GrupoContract(grupo(std::nullopt), QStringLiteral("disp")).toJson()["subgrupos"]}}); }},
        {"subgrupo", SubgrupoContract(grupo(std::nullopt).prodSubgrupos.first(), d).toJson(),
         com({"descricao", "idGrupo", "complementos", "idSubgrupoIFood", "idItemPizzaIFood", "idItemProductPizzaIFood",
              "idGrupoOpcoesTamanhosPizzaIFood", "idGrupoOpcoesMassasPizzaIFood", "idGrupoOpcoesBordasPizzaIFood",
              "idGrupoOpcoesSaboresPizzaIFood"}),
         [](const Json& j) { contrato_casos::esperarIdaEVolta<SubgrupoContract>(j); }},
        {"complemento", ComplementoContract(complemento(), d).toJson(),
         com({"nome", "limiteMinimo", "limiteMaximo", "idSubgrupo", "itens", "idComplementoIFood", "tipoComplemento"}),
         [](const Json& j) { contrato_casos::esperarIdaEVolta<ComplementoContract>(j); }},
        {"item", ComplementoItemContract(complemento().itens.first(), d).toJson(),
         com({"descricao", "preco", "idComplemento", "idComplementoItemIFood"}),
         [](const Json& j) { contrato_casos::esperarIdaEVolta<ComplementoItemContract>(j); }},
        {"foto", ProdFotoContract(foto, d).toJson(), com({"foto", "principal", "idProduto"}),
         // The reader keeps the device id the contract was made with: none here.
         [](const Json& j) { contrato_casos::esperarIdaEVolta<ProdFotoContract>(j, {{"idDispositivo", Json()}}); }},
        {"ajuste", ProdAjusteEstoqueContract(ajuste, d).toJson(), com({"idProduto", "qtdAjuste", "idEntrada"}),
         [](const Json& j) { contrato_casos::esperarIdaEVolta<ProdAjusteEstoqueContract>(j); }},
        {"composição", ProdComposicaoItemContract(composicao, d).toJson(),
         com({"idProdutoComposto", "idProdutoItem", "qtd", "idToppingPizzaIFood"}),
         [](const Json& j) { contrato_casos::esperarIdaEVolta<ProdComposicaoItemContract>(j); }},
        {"taxa de entrega", TaxaDeliveryContract(taxa, d).toJson(), com({"nome", "valor"}),
         [](const Json& j) {
             contrato_casos::esperarIdaEVolta<TaxaDeliveryContract>(j);
             // The fee is read only as a floating number: 7.0 passes, while an integer in its
             // place is refused.
             contrato_casos::esperarInteiroRecusado<TaxaDeliveryContract>(j, {"valor"});
         }},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.contrato);
        EXPECT_EQ(contrato_casos::chaves(caso.json), caso.chaves);
        EXPECT_EQ(caso.json["idDispositivo"], "disp");
        caso.idaEVolta(caso.json);
    }
    // Follows the nesting to its end: the group's JSON carries its subgroups, their add-on groups
    // and those groups' items, down to the price.
    EXPECT_EQ(casos[1].json["subgrupos"][0]["complementos"][0]["itens"][0]["preco"].dump(), "4.5");
    EXPECT_TRUE(casos[2].json["complementos"].is_null()) << "a subgroup read without its add-on groups";
    // The photo travels as Base64 text: the six bytes form two groups of three, giving eight
    // characters and no padding.
    EXPECT_EQ(casos[5].json["foto"], "iVBORw0K");
    EXPECT_EQ(casos[7].json["idProdutoItem"], "calabresa");
}

// A unit's decimal places from the feed reach the product and its quantities' texts: only 0 to 6.
TEST(CatalogoContractsTest, AUnitsDecimalPlacesOutOfRangeAreRefused) {
    // Just below and above the range, then two large values. 4294967298 is 2^32 + 2, so cutting it
    // to 32 bits before the check would turn it into an acceptable 2.
    for (const Json& casas : {Json(-3), Json(7), Json(2147483647), Json(4294967298LL)}) {
        SCOPED_TRACE(casas.dump());
        EXPECT_THROW(UnidadeContract().fromJson(Json{{"descricao", "UN"}, {"numeroCasasDecimais", casas}}), ContractTypeException);
    }
    // Both ends of the range are themselves allowed.
    for (const int casas : {0, 6})
        EXPECT_EQ(UnidadeContract().fromJson(Json{{"descricao", "KG"}, {"numeroCasasDecimais", casas}}).record()->numeroCasasDecimais,
                  casas);
}

// Goes through the readers one by one, first with little or altered input to see the defaults,
// then with a required key missing or of the wrong type.
TEST(CatalogoContractsTest, ReadersFillTheirDefaultsAndRefuseWhatTheyRequire) {
    const UnidadeContract unidade = UnidadeContract().fromJson(Json{{"descricao", "UN"}});
    EXPECT_FALSE(unidade.record()->pesadaNoCaixa);
    EXPECT_FALSE(unidade.record()->numeroCasasDecimais);

    // The writer includes the add-on groups here, yet the subgroup read back has no list at all
    // rather than an empty one. That keeps "not carried by this record" distinct from "has none".
    const Json subgrupoComComplementos = SubgrupoContract(grupo(QList<ProdComplementoDto>{complemento()}).prodSubgrupos.first(),
                                                          QStringLiteral("disp")).toJson();
    EXPECT_FALSE(SubgrupoContract().fromJson(subgrupoComComplementos).record()->complementos);
    // Absent subgroups, by contrast, read as an empty list.
    EXPECT_TRUE(GrupoContract().fromJson(Json{{"descricao", "Bebidas"}}).record()->prodSubgrupos.isEmpty());

    // The marketplace's "no limit" is the integer 0; any other limit is a floating number.
    Json c = ComplementoContract(complemento(), QStringLiteral("disp")).toJson();
    c["limiteMaximo"] = 0;
    // With the key gone the kind must read as outro; the value 8 set further down, which is no
    // known kind, must give the same result.
    c.erase("tipoComplemento");
    const ProdComplementoDto lido = *ComplementoContract().fromJson(c).record();
    EXPECT_EQ(lido.limiteMaximo, 0.0);
    EXPECT_EQ(lido.tipoComplemento, EnumTipoComplemento::outro);
    c["tipoComplemento"] = 8;
    EXPECT_EQ(ComplementoContract().fromJson(c).record()->tipoComplemento, EnumTipoComplemento::outro);
    // A null limit, an integer 2 and the text "0" are all refused. Only the integer 0, accepted
    // above for the maximum, escapes the rule that a limit is floating.
    for (const auto& [chave, valor] : std::vector<std::pair<const char*, Json>>{
             {"limiteMinimo", Json()}, {"limiteMaximo", Json(2)}, {"limiteMinimo", Json("0")}}) {
        Json recusado = c;
        recusado[chave] = valor;
        EXPECT_THROW(ComplementoContract().fromJson(recusado), ContractTypeException) << chave << valor.dump();
    }
    // An absent minimum is refused just as a null one is; it has no default.
    Json semLimite = c;
    semLimite.erase("limiteMinimo");
    EXPECT_THROW(ComplementoContract().fromJson(semLimite), ContractTypeException);

    // The device id "outro" in the JSON is ignored by this reader, and a photo record without its
    // image is accepted with null image bytes.
    const ProdFotoContract foto = ProdFotoContract().fromJson(
        Json{{"idDispositivo", "outro"}, {"principal", false}, {"idProduto", "p1"}});
    EXPECT_TRUE(foto.idDispositivo().isNull());
    EXPECT_TRUE(foto.record()->foto.isNull());
    // Starts from a complete record on each pass and removes one key, so a refusal can only come
    // from that key.
    for (const char* chave : {"principal", "idProduto"}) {
        Json recusado{{"principal", true}, {"idProduto", "p1"}};
        recusado.erase(chave);
        EXPECT_THROW(ProdFotoContract().fromJson(recusado), ContractTypeException) << chave;
    }

    for (const char* chave : {"nome", "valor"}) {
        Json recusado{{"nome", "Centro"}, {"valor", 7.0}};
        recusado.erase(chave);
        EXPECT_THROW(TaxaDeliveryContract().fromJson(recusado), ContractTypeException) << chave;
    }

    // Only an id arrives for the component product, so the reader makes a placeholder around it
    // with the values of ProdutoDto::novo(). Its description and kind are defaults, not the stored
    // product's data. A null quantity is accepted.
    const ProdComposicaoItemDto composicao =
        *ProdComposicaoItemContract().fromJson(Json{{"idProdutoItem", "calabresa"}, {"qtd", nullptr}}).record();
    ASSERT_TRUE(composicao.produtoItem);
    EXPECT_EQ(composicao.idProdutoItem(), QStringLiteral("calabresa"));
    EXPECT_EQ(composicao.produtoItem->descricao, ProdutoDto::novo().descricao);
    EXPECT_EQ(composicao.produtoItem->tipoProdutoComposicao, EnumTipoProdutoComposicao::normal);
    EXPECT_FALSE(composicao.qtd);
}

// A quantity within a thousandth of zero travels as 0; the reader takes any number or numeric
// text, and the device it carries becomes the adjustment's own.
TEST(CatalogoContractsTest, StockAdjustmentsRoundNearZeroAndReadAnyNumericForm) {
    // The limit is strict: 0.0004 and -0.0009 lie within it and become 0.0, while 0.001 and -0.001
    // are written as they are. The negative case also shows that the sign is dropped, since a
    // negative zero would dump as "-0.0". The last pair shows that a whole quantity stays
    // floating, 7.0 and not 7.
    for (const auto& [quantidade, escrita] : std::vector<std::pair<double, std::string>>{
             {0.0004, "0.0"}, {-0.0009, "0.0"}, {0.001, "0.001"}, {-0.001, "-0.001"}, {7.0, "7.0"}}) {
        ProdAjusteEstoqueDto ajuste;
        ajuste.qtdAjuste = quantidade;
        EXPECT_EQ(ProdAjusteEstoqueContract(ajuste, QStringLiteral("d")).toJson()["qtdAjuste"].dump(), escrita) << quantidade;
    }
    const Json base{{"idProduto", "p1"}, {"idDispositivo", "outro"}, {"qtdAjuste", 1.5}};
    // An integer, a numeric text and a floating number all end as the same kind of value: 5
    // becomes 5.0 and "-2.25" becomes -2.25.
    for (const auto& [valor, lido] : std::vector<std::pair<Json, double>>{{Json(5), 5.0}, {Json("-2.25"), -2.25}, {Json(1.5), 1.5}}) {
        Json json = base;
        json["qtdAjuste"] = valor;
        ProdAjusteEstoqueContract contrato;
        contrato.fromJson(json);
        EXPECT_EQ(contrato.record()->qtdAjuste, lido) << valor.dump();
        // The device id is kept twice, in the record and in the contract, and both must come from
        // the JSON.
        EXPECT_EQ(contrato.record()->idDispositivo, QStringLiteral("outro"));
        EXPECT_EQ(contrato.idDispositivo(), QStringLiteral("outro"));
    }
    // The leniency ends here: null, text that is no number, and a boolean are refused as
    // quantities, and neither the device nor the product may be null.
    for (const auto& [chave, valor] : std::vector<std::pair<const char*, Json>>{
             {"qtdAjuste", Json()}, {"qtdAjuste", Json("muito")}, {"qtdAjuste", Json(true)}, {"idDispositivo", Json()},
             {"idProduto", Json()}}) {
        Json json = base;
        json[chave] = valor;
        EXPECT_THROW(ProdAjusteEstoqueContract().fromJson(json), ContractTypeException) << chave << valor.dump();
    }
}

}  // namespace catalogo_contracts_test
