/*
 * Pins down the JSON form in which a product travels to the centralised base and what reading that
 * form gives back. Two builders supply a filled product and its multi-flavour variant; the tests
 * write one with ProdutoContract, then look at the keys, read the JSON back, or spoil one value
 * and expect a refusal. The builders' ids and figures reappear as literals in the expectations, so
 * changing one means changing both. Refusals come in two sorts: ContractTypeException for a
 * missing key or an enum number out of range, AppException with a readable message for a code the
 * lookups do not know.
 */
#include <gtest/gtest.h>

#include "app/modules/administrativo/sincronizacao/submodules/produto/contracts/codigo_barras_contract.h"
#include "app/modules/administrativo/sincronizacao/submodules/produto/contracts/preco_plataforma_contract.h"
#include "app/modules/administrativo/sincronizacao/submodules/produto/contracts/produto_contract.h"
#include "app/modules/administrativo/sincronizacao/testdata/contrato_casos.h"
#include "pkg_utils/exceptions/app_exception.h"

namespace produto_contract_test {

using contrato_casos::Json;

// The creation time is fixed, so the written JSON is the same on each run; the two fields after it
// stay empty.
BaseDtoFields base(const char* id) { return BaseDtoFields{QString::fromLatin1(id), QDateTime(QDate(2026, 12, 1), QTime(9, 0)), {}, {}}; }

// A product with every part filled: two barcodes, a platform price, a stock adjustment and an
// add-on group with one item.
ProdutoDto produto() {
    ProdutoDto p = ProdutoDto::novo();
    p.base = base("p1");
    p.descricao = QStringLiteral("Pizza");
    p.prodUnidade.base = base("un");
    p.prodGrupo.base = base("g1");
    p.prodSubgrupo.base = base("s1");
    p.precoCusto = 10;
    p.outrosCustos = 5;
    p.margem = 40;
    p.precoVenda = 21;
    p.qtdEstoqueMinimo = 2;
    // Not zero, so that its loss shows: the key is absent from the JSON and the product read back
    // has 0.
    p.qtdEstoque = 37;
    p.sitTribIcms = SituacaoTributariaIcmsDto::getByCodigo(QStringLiteral("102"));
    p.sitTribPisCofins = SituacaoTributariaPisCofinsDto::getByCodigo(QStringLiteral("49"));
    p.ncm = QStringLiteral("21069090");
    p.pCbs = 0.9;
    p.origemMercadoria = OrigemMercadoriaDto::getByCodigo(0);
    p.codigoProduto = 12;
    // The code doubles as the barcode's id, which gives the two entries distinct ids.
    for (const char* codigo : {"789100", "789200"}) {
        ProdCodBarrasDto c(QString::fromLatin1(codigo), QStringLiteral("p1"));
        c.base = base(codigo);
        p.codigosBarras << c;
    }
    ProdAjusteEstoqueDto ajuste;
    ajuste.base = base("aj");
    ajuste.idProduto = QStringLiteral("p1");
    ajuste.qtdAjuste = 3;
    p.ajustesEstoques << ajuste;
    // An add-on group hangs on the subgroup (s1), not on the product, and its item points back at
    // the group through c1.
    ProdComplementoDto complemento;
    complemento.base = base("c1");
    complemento.nome = QStringLiteral("Bordas");
    complemento.idProdSubgrupo = QStringLiteral("s1");
    ProdComplementoItemDto item;
    item.base = base("i1");
    item.descricao = QStringLiteral("Catupiry");
    item.preco = 4;
    item.idProdComplemento = QStringLiteral("c1");
    complemento.itens << item;
    p.complementos << complemento;
    ProdPrecoPlataformaDto preco;
    preco.base = base("pp");
    preco.plataformaVenda = EnumPlataformaVenda::iFood;
    preco.precoVenda = 25;
    preco.idProduto = QStringLiteral("p1");
    p.precosPlataformas << preco;
    PontoImpressaoConfigDto ponto;
    // The print point's base is a plain value, unlike the optional base of the unit or group, so
    // its id can be set directly.
    ponto.base.id = QStringLiteral("cozinha");
    p.pontoImpressao = ponto;
    p.producaoPropria = true;
    return p;
}

// Starts from the filled product, so the two differ in nothing but the composition kind and its
// settings. The settings get no id of their own here; they name the product through idProduto.
ProdutoDto multissabor() {
    ProdutoDto p = produto();
    p.tipoProdutoComposicao = EnumTipoProdutoComposicao::multissabor;
    ProdMultissaborDto m;
    m.idProduto = QStringLiteral("p1");
    m.limiteSabores = 3;
    m.formaCalculoMultissabor = EnumFormaCalculoMultissabor::maiorPreco;
    p.multissabor = m;
    return p;
}

TEST(ProdutoContractTest, WritesItsFiftyKeysInOrderWithTheChildrensDeviceLast) {
    const Json json = ProdutoContract(produto(), QStringLiteral("disp")).toJson();
    // The whole list is compared, so a key added, dropped or moved in toJson fails here. The
    // service test counts the same keys (50, plus one its double stamps), so a new key changes
    // both.
    EXPECT_EQ(contrato_casos::chaves(json),
              (std::vector<std::string>{
                  "id", "dataHoraCriado", "dataHoraDeletado", "idDispositivo", "descricao", "idUnidade", "idGrupo",
                  "idSubgrupo", "precoCusto", "outrosCustos", "margem", "precoVenda", "qtdEstoqueMinimo", "cstIcms",
                  "pRedBcEfetIcms", "pAliqEfetIcms", "cstPisCofins", "ncm", "exTipi", "cest", "cBenef", "cClassTrib",
                  "pIbsUf", "pRedAliqIbsUf", "pCbs", "pRedAliqCbs", "origemMercadoria", "codigo", "codigosBarras",
                  "ajustesEstoques", "vendidoNoIFood", "idProdutoIFood", "vendidoNoCatalogo", "descricaoDetalhada",
                  "multissabor", "tipoProdutoComposicao", "complementos", "precosPlataforma", "exibidoNoMenuDigital",
                  "exibidoNoAutoatendimento", "codigoProdutoBalancaEtiquetadora",
                  "codigoProdutoBalancaEtiquetadoraHabilitado", "idConfigPontoImpressao", "producaoPropria",
                  "produtoFinanceiro", "ingredientes", "modoPreparo", "controleEstoqueProdutoCatalogoOnlineHabilitado",
                  "avisoEscassezProdutoCatalogoOnlineHabilitado", "controleEstoqueProdutoMenuDigitalHabilitado"}));
    // The product has idDispositivo fourth, right after the dates, while a child ends with it.
    EXPECT_EQ(contrato_casos::chaves(json["codigosBarras"][0]),
              (std::vector<std::string>{"id", "dataHoraCriado", "dataHoraDeletado", "codigoBarra", "idProduto", "idDispositivo"}));
    EXPECT_EQ(contrato_casos::chaves(json["precosPlataforma"][0]),
              (std::vector<std::string>{"id", "dataHoraCriado", "dataHoraDeletado", "precoVenda", "plataformaVenda",
                                        "idProduto", "idDispositivo"}));
    // The fixture gives no child a device: "disp" is the contract's constructor argument, handed
    // down to the children and, below, to the items of an add-on group.
    for (const char* lista : {"codigosBarras", "ajustesEstoques", "complementos", "precosPlataforma"})
        EXPECT_EQ(json[lista][0]["idDispositivo"], "disp") << lista;
    EXPECT_EQ(json["complementos"][0]["itens"][0]["idDispositivo"], "disp");
    EXPECT_EQ(json["idUnidade"], "un");
    EXPECT_EQ(json["cstIcms"], "102");
    EXPECT_EQ(json["codigo"], 12);
    // Compared as text because nlohmann holds 21 and 21.0 to be equal numbers; only the dump shows
    // that the price keeps its decimal form.
    EXPECT_EQ(json["precoVenda"].dump(), "21.0");
    EXPECT_EQ(json["idConfigPontoImpressao"], "cozinha");
    EXPECT_FALSE(json.contains("qtdEstoque")) << "the stock on hand never travels";
    // The key stays and holds null for a product left at its starting kind, which is written as 1.
    // The multi-flavour kind is written as 2 and brings the object.
    EXPECT_TRUE(json["multissabor"].is_null());
    EXPECT_EQ(json["tipoProdutoComposicao"], 1);
}

TEST(ProdutoContractTest, AProductReadBackIsWrittenTheSameAndItsReferencesHoldOnlyTheirIds) {
    // The first has a null multissabor and the second a filled object, so both forms make the
    // trip.
    for (const ProdutoDto& p : {produto(), multissabor()}) {
        const Json json = ProdutoContract(p, QStringLiteral("disp")).toJson();
        contrato_casos::esperarIdaEVolta<ProdutoContract>(json);
        // Named rather than temporary because fromJson fills this same object, and its device id
        // is asked for after the read.
        ProdutoContract contrato;
        const ProdutoDto lido = *contrato.fromJson(json).record();
        EXPECT_EQ(contrato.idDispositivo(), QStringLiteral("disp"));
        EXPECT_EQ(lido.prodUnidade.base->id, QStringLiteral("un"));
        // The unit was written as its id alone, so its description comes back null, just as the
        // group comes back without subgroups.
        EXPECT_TRUE(lido.prodUnidade.descricao.isNull());
        EXPECT_TRUE(lido.prodGrupo.prodSubgrupos.isEmpty());
        // The fixture leaves the subgroup's group unset; the g1 found here was read from the
        // product's own idGrupo.
        EXPECT_EQ(lido.prodSubgrupo.idProdGrupo, QStringLiteral("g1"));
        EXPECT_EQ(lido.qtdEstoque, 0.0);
        EXPECT_EQ(lido.ajustesEstoques.first().idDispositivo, QStringLiteral("disp"));
    }
    const Json json = ProdutoContract(multissabor(), QStringLiteral("disp")).toJson();
    // The highest-price rule goes out as 2, and the composition kind is repeated inside the
    // object. The composed products have no key in it, which is why that list is empty after the
    // read.
    EXPECT_EQ(json["multissabor"].dump(),
              R"({"limiteSabores":3,"formaCalculoMultissabor":2,"idProduto":"p1","tipoProdutoComposicao":2})");
    const ProdutoDto lido = *ProdutoContract().fromJson(json).record();
    // Asserted, not just expected, because the lines below dereference the optional.
    ASSERT_TRUE(lido.multissabor);
    EXPECT_EQ(lido.multissabor->formaCalculoMultissabor, EnumFormaCalculoMultissabor::maiorPreco);
    EXPECT_TRUE(lido.multissabor->produtosComposicao.isEmpty());
}

// A multi-flavour product without settings still gets the object, all null; a product with
// nothing hanging on it writes four empty lists.
TEST(ProdutoContractTest, EmptyPartsAreWrittenAsEmptyListsAndAMissingFlavourSettingAsNulls) {
    ProdutoDto p = ProdutoDto::novo();
    p.descricao = QStringLiteral("Água");
    p.tipoProdutoComposicao = EnumTipoProdutoComposicao::multissabor;
    const Json json = ProdutoContract(p, QStringLiteral("disp")).toJson();
    // Compared as text so that a null cannot pass for an empty list.
    for (const char* lista : {"codigosBarras", "ajustesEstoques", "complementos", "precosPlataforma"})
        EXPECT_EQ(json[lista].dump(), "[]") << lista;
    // The inner kind is null too, though the product itself is multi-flavour: it follows the
    // missing settings, not the product.
    EXPECT_EQ(json["multissabor"].dump(),
              R"({"limiteSabores":null,"formaCalculoMultissabor":null,"idProduto":null,"tipoProdutoComposicao":null})");
    for (const char* chave : {"id", "idUnidade", "idConfigPontoImpressao", "cstIcms", "origemMercadoria", "codigo", "pIbsUf"})
        EXPECT_TRUE(json[chave].is_null()) << chave;
}

TEST(ProdutoContractTest, AbsentFlagsNumbersAndListsReadAsTheirDefaults) {
    // The three required keys plus two odd values. Kind 7 matches no known one and is expected to
    // read as normal, so the object is skipped and its 99 goes unread; in a multi-flavour product
    // a 9 under that same key is refused, as the next test shows.
    const Json minimo{{"descricao", "Água"}, {"producaoPropria", false}, {"produtoFinanceiro", true},
                      {"tipoProdutoComposicao", 7}, {"multissabor", {{"formaCalculoMultissabor", 99}}}};
    const ProdutoDto p = *ProdutoContract().fromJson(minimo).record();
    EXPECT_TRUE(p.produtoFinanceiro);
    for (bool flag : {p.vendidoNoIFood, p.vendidoNoCatalogo, p.exibidoNoMenuDigital, p.exibidoNoAutoatendimento,
                      p.codigoProdutoBalancaEtiquetadoraHabilitado, p.controleEstoqueProdutoCatalogoOnlineHabilitado,
                      p.avisoEscassezProdutoCatalogoOnlineHabilitado, p.controleEstoqueProdutoMenuDigitalHabilitado})
        EXPECT_FALSE(flag);
    for (double valor : {p.precoCusto, p.outrosCustos, p.margem, p.precoVenda, p.qtdEstoqueMinimo, p.pRedBcEfetIcms, p.pAliqEfetIcms})
        EXPECT_EQ(valor, 0.0);
    // An optional rate stays empty, which keeps "not given" apart from a rate of 0; the plain
    // numbers above have no such state and fall to 0.
    EXPECT_FALSE(p.pIbsUf);
    EXPECT_EQ(p.tipoProdutoComposicao, EnumTipoProdutoComposicao::normal);
    EXPECT_FALSE(p.multissabor) << "only a multi-flavour product reads the object";
    EXPECT_FALSE(p.sitTribIcms || p.origemMercadoria || p.pontoImpressao);
    EXPECT_TRUE(p.codigosBarras.isEmpty() && p.complementos.isEmpty() && p.precosPlataformas.isEmpty());
    // Reading lets a product without its unit through; the refusal comes later, when
    // ProdutoSincService::antesDeSalvar finds an empty id and throws.
    EXPECT_TRUE(p.prodUnidade.base == std::nullopt) << "the download hook refuses it";
}

// Each of these fails the whole product: nothing of it is kept.
TEST(ProdutoContractTest, AProductWithARequiredKeyMissingOrAValueTheSystemLacksIsRefused) {
    // The multi-flavour product is needed here: with the normal kind the multissabor object would
    // go unread and the cases that spoil it would not fail.
    const Json escrito = ProdutoContract(multissabor(), QStringLiteral("disp")).toJson();
    // Copies the accepted JSON and changes one thing in the copy, so a refusal can be put down to
    // that change and the cases do not affect one another.
    const auto com = [&](const std::function<void(Json&)>& mudar) {
        Json json = escrito;
        mudar(json);
        return json;
    };
    // A required key fails the reading whether it is missing or null, and so does a number outside
    // its enumeration. The fault may lie deep in a child: one add-on item without a price refuses
    // the whole product.
    const std::vector<std::pair<const char*, Json>> recusados{
        {"sem descricao", com([](Json& j) { j.erase("descricao"); })},
        {"producaoPropria nula", com([](Json& j) { j["producaoPropria"] = nullptr; })},
        {"sem produtoFinanceiro", com([](Json& j) { j.erase("produtoFinanceiro"); })},
        {"multissabor ausente", com([](Json& j) { j["multissabor"] = nullptr; })},
        {"sem formaCalculoMultissabor", com([](Json& j) { j["multissabor"].erase("formaCalculoMultissabor"); })},
        {"forma fora da enumeração", com([](Json& j) { j["multissabor"]["formaCalculoMultissabor"] = 9; })},
        {"plataforma fora da enumeração", com([](Json& j) { j["precosPlataforma"][0]["plataformaVenda"] = 5; })},
        {"preço de plataforma ausente", com([](Json& j) { j["precosPlataforma"][0].erase("precoVenda"); })},
        {"item de complemento sem preço", com([](Json& j) { j["complementos"][0]["itens"][0].erase("preco"); })},
        {"ajuste sem dispositivo", com([](Json& j) { j["ajustesEstoques"][0].erase("idDispositivo"); })},
    };
    for (const auto& [caso, json] : recusados) EXPECT_THROW(ProdutoContract().fromJson(json), ContractTypeException) << caso;

    // These values have the right type but name nothing the lookups hold: 102 is a known ICMS
    // code, 101 is not. The origin's message carries the number that was looked for, 12.
    const std::vector<std::tuple<const char*, Json, QString>> desconhecidos{
        {"ICMS", com([](Json& j) { j["cstIcms"] = "101"; }), QStringLiteral("Situação tributária de ICMS não encontrada")},
        {"PIS/COFINS", com([](Json& j) { j["cstPisCofins"] = "50"; }), QStringLiteral("Situação tributária não encontrada")},
        {"origem", com([](Json& j) { j["origemMercadoria"] = 12; }),
         QStringLiteral("Nenhuma origem da mercadoria encontrada com o código 12.")},
    };
    for (const auto& [caso, json, mensagem] : desconhecidos) {
        // Caught by hand because the message is compared too; without the failure recorded after
        // the call, a reading that did not throw would pass unnoticed.
        try {
            ProdutoContract().fromJson(json);
            ADD_FAILURE() << caso;
        } catch (const AppException& e) {
            EXPECT_EQ(e.message(), mensagem) << caso;
        }
    }
    // These are decimal fields, written like the "21.0" above. Of the optional rates, pCbs is the
    // one listed because the fixture fills it (0.9), while pIbsUf is left unset there.
    contrato_casos::esperarInteiroRecusado<ProdutoContract>(
        escrito, {"precoCusto", "outrosCustos", "margem", "precoVenda", "qtdEstoqueMinimo", "pRedBcEfetIcms",
                  "pAliqEfetIcms", "pCbs"});
}

}  // namespace produto_contract_test
