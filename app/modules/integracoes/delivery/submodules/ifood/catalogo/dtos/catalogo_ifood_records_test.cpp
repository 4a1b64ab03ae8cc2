/*
 * Pins the JSON that the catalogue records produce and the way Price reads an answer. The first
 * test builds product, category and add-on inputs around the edge cases, converts each through its
 * record and compares the dumped text with a literal. The second feeds Price::fromJson values of
 * the wrong type or none at all.
 */
#include <gtest/gtest.h>

#include "app/modules/integracoes/delivery/submodules/ifood/catalogo/dtos/categoria_ifood.h"
#include "app/modules/integracoes/delivery/submodules/ifood/catalogo/dtos/complemento_ifood.h"
#include "app/modules/integracoes/delivery/submodules/ifood/catalogo/dtos/item_complemento_ifood.h"
#include "app/modules/integracoes/delivery/submodules/ifood/catalogo/dtos/item_ifood.h"
#include "app/modules/integracoes/delivery/submodules/ifood/catalogo/dtos/produto_ifood.h"
#include "app/modules/integracoes/delivery/submodules/ifood/catalogo/dtos/vinculo_produto_complemento.h"
#include "app/modules/integracoes/delivery/submodules/ifood/catalogo/services/item_complemento_ifood_service.h"

namespace catalogo_ifood_records_test {

using json = nlohmann::ordered_json;

// The shift expected for products and category items alike: the whole day, on all seven days.
const std::string kShift =
    R"({"startTime":[0,0,0],"endTime":[23,59,59],"monday":true,"tuesday":true,"wednesday":true,"thursday":true,"friday":true,"saturday":true,"sunday":true})";

BaseDtoFields base(const QString& id) { return BaseDtoFields{id, {}, {}, {}}; }

// The plain product that the cases start from; with no marketplace id, description or photo, those
// keys are expected as null.
ProdutoDto produto() {
    ProdutoDto p;
    p.base = base("p1");
    p.descricao = "X-Salada";
    p.precoVenda = 25;
    return p;
}

// Each record as the marketplace reads it, byte for byte: the keys in their order, blanks as
// null, the limits of its texts, reals written as reals.
TEST(CatalogoIFoodRecords, SerialiseAsTheMarketplaceReadsThem) {
    ProdutoDto comTudo = produto();
    // Five characters over the limit: 70 go in and 65 are expected in "name".
    comTudo.descricao = QString(70, u'a');
    // Likewise 2500 characters go in and 2000 are expected in "description".
    comTudo.descricaoDetalhada = QString(2500, u'd');
    comTudo.idProdutoIFood = "ifood-9";
    ProdPrecoPlataformaDto plataforma;
    plataforma.plataformaVenda = EnumPlataformaVenda::iFood;
    // Differs from the product's own price of 25, so the expected 19.9 shows that the iFood price
    // takes precedence.
    plataforma.precoVenda = 19.9;
    comTudo.precosPlataformas << plataforma;
    ProdutoDto espacos = produto();
    // Blank texts must serialise like absent ones, which is why this case shares its expected
    // string with the plain product.
    espacos.descricaoDetalhada = "   ";
    espacos.idProdutoIFood = "  ";
    ProdFotoDto foto;
    // The explicit length fixes the array at the four bytes 89 50 4E 47, which encode in Base64 as
    // "iVBORw==".
    foto.foto = QByteArray("\x89PNG", 4);

    ProdGrupoDto grupo;
    grupo.base = base("g1");
    // 120 characters, of which the category keeps 100.
    grupo.descricao = QString(120, u'g');
    ProdGrupoDto publicado = grupo;
    publicado.descricao = "Lanches";
    publicado.idProdGrupoIFood = "cat-1";

    ProdComplementoItemDto bacon;
    bacon.base = base("i7");
    bacon.descricao = "Bacon";
    bacon.preco = 4.5;
    ProdComplementoDto semLimite;
    semLimite.nome = "Molhos";
    semLimite.idProdComplementoIFood = "  ";
    semLimite.limiteMinimo = 0;
    semLimite.limiteMaximo = 0;
    // With limiteMaximo at 0, the link's "max" falls back to the number of items, so these three
    // give 3.0.
    semLimite.itens = {bacon, bacon, bacon};
    ProdComplementoDto limitado = semLimite;
    // A limit above zero is used as it stands: "max" becomes 2.0 although the group has three
    // items.
    limitado.limiteMaximo = 2;
    limitado.idProdComplementoIFood = "og-1";

    const std::string produtoSimples =
        R"({"id":null,"name":"X-Salada","description":null,"externalCode":"Pp1","image":null,"shifts":[)" + kShift +
        R"(],"serving":"NOT_APPLICABLE","dietaryRestrictions":[],"price":{"value":25.0,"originalValue":null},"ean":null})";
    // External codes differ by origin: "P" before a product's id, "C" before an add-on item's, and
    // a group's id with no prefix. A Price without a value writes "value" as an empty string,
    // whereas a missing original value is null.
    const struct {
        const char* caso;
        json obtido;
        std::string esperado;
    } casos[] = {
        {"produto sem id nem descrição", ProdutoIFood::fromProdutoDto(produto(), std::nullopt).toJson(), produtoSimples},
        {"brancos como null", ProdutoIFood::fromProdutoDto(espacos, std::nullopt).toJson(), produtoSimples},
        {"cortes e preço da plataforma", ProdutoIFood::fromProdutoDto(comTudo, std::nullopt).toJson(),
         R"({"id":"ifood-9","name":")" + std::string(65, 'a') + R"(","description":")" + std::string(2000, 'd') +
             R"(","externalCode":"Pp1","image":null,"shifts":[)" + kShift +
             R"(],"serving":"NOT_APPLICABLE","dietaryRestrictions":[],"price":{"value":19.9,"originalValue":null},"ean":null})"},
        {"foto", json(ProdutoIFood::fromProdutoDto(produto(), foto).toJson()["image"]), R"("data:image/png;base64,iVBORw==")"},
        {"complemento como produto",
         ProdutoIFood::fromProdutoDto(ItemComplementoIFoodService::produtoDtoFromComplementoItem(bacon), std::nullopt, true).toJson(),
         R"({"id":null,"name":"Bacon","description":null,"externalCode":"Ci7","image":null,"shifts":[)" + kShift +
             R"(],"serving":"NOT_APPLICABLE","dietaryRestrictions":[],"price":{"value":4.5,"originalValue":null},"ean":null})"},
        {"categoria nova", CategoriaIFood::fromCategoriaDto(grupo).toJson(),
         R"({"id":null,"name":")" + std::string(100, 'g') + R"(","externalCode":"g1","status":"AVAILABLE","template":"DEFAULT"})"},
        {"categoria publicada", CategoriaIFood::fromCategoriaDto(publicado).toJson(),
         R"({"id":"cat-1","name":"Lanches","externalCode":"g1","status":"AVAILABLE","template":"DEFAULT"})"},
        {"item na categoria", ItemIFood::fromItemIFood(produto()).toJson(),
         R"({"status":"AVAILABLE","price":{"value":25.0,"originalValue":null},"shifts":[)" + kShift + "]}"},
        {"grupo de opções novo", ComplementoIFood::fromComplemento(semLimite).toJson(), R"({"id":null,"name":"Molhos"})"},
        {"opção", ItemComplementoIFood::fromItemComplemento(bacon).toJson(),
         R"({"status":"AVAILABLE","price":{"value":4.5,"originalValue":null},"externalCode":"Ci7"})"},
        {"vínculo sem limite", VinculoProdutoComplemento::fromComplemento(semLimite).toJson(), R"({"min":0.0,"max":3.0,"sequence":1.0})"},
        {"vínculo limitado", VinculoProdutoComplemento::fromComplemento(limitado).toJson(), R"({"min":0.0,"max":2.0,"sequence":1.0})"},
        {"preço sem valor", Price{}.toJson(), R"({"value":"","originalValue":null})"},
    };
    // Compares the dumped text rather than JSON values, so key order counts, and so does 25.0
    // against 25.
    for (const auto& c : casos) EXPECT_EQ(c.obtido.dump(), c.esperado) << c.caso;
    // The id holds two spaces, which counts as not yet published.
    EXPECT_FALSE(ComplementoIFood::fromComplemento(semLimite).sincronizadoComIFood());
    EXPECT_TRUE(ComplementoIFood::fromComplemento(limitado).sincronizadoComIFood());
}

TEST(CatalogoIFoodRecords, AnAnswersPriceIsAlwaysANumber) {
    // An integer is read as a real, 12 giving 12.0. Text is not parsed, so "12" gives 0, as do
    // null and a missing key.
    const struct {
        json answer;
        double value, originalValue;
    } casos[] = {
        {json{{"value", 12}, {"originalValue", 15.5}}, 12.0, 15.5},
        {json{{"value", "12"}}, 0, 0},
        {json{{"value", nullptr}}, 0, 0},
        {json::object(), 0, 0},
    };
    for (const auto& c : casos) {
        const Price price = Price::fromJson(c.answer);
        EXPECT_EQ(price.value, c.value) << c.answer.dump();
        EXPECT_EQ(price.originalValue, c.originalValue) << c.answer.dump();
    }
}

}  // namespace catalogo_ifood_records_test
