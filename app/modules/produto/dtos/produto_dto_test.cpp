/*
 * Exercises the product record and its small companions in memory, with neither database nor
 * screen. The record's tests fill fields by hand and read back what it derives from them: decimal
 * places of the stock, price per platform, defaults and the independence of a clone. The remaining
 * tests pin the fixed list of merchandise origins, the numbers the sales platforms are read from
 * and the exact texts. Every test builds its own records, so they can run in any order.
 */
#include <gtest/gtest.h>

#include "app/modules/produto/dtos/produto_dto.h"
#include "app/modules/produto/enums/enum_origem_calculo_preco_venda.h"
#include "app/modules/produto/exceptions/cadastro_automatico_produto_nao_encontrado_exception.h"

namespace produto_dto_test {

TEST(ProdutoDtoTest, StockDecimalPlacesTakeTheLargerOfQuantityAndUnitUpToFour) {
    struct Case {
        double estoque;
        std::optional<int> casasDaUnidade;
        int esperado;
    };
    // A stock of 2.5 needs one place but its unit asks for 3, so 3 wins; 1.25 needs two and beats
    // a unit of 0. The ceiling of 4 cuts both sides: the five places of 1.23456 and the 6 of the
    // last unit. A unit without a count adds nothing, so 10 gives 0.
    const Case cases[] = {{2.5, 3, 3}, {1.23456, 0, 4}, {10, std::nullopt, 0}, {1.25, 0, 2}, {3, 2, 2}, {0.1, 6, 4}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.estoque);
        ProdutoDto p;
        p.qtdEstoque = c.estoque;
        p.prodUnidade.numeroCasasDecimais = c.casasDaUnidade;
        EXPECT_EQ(p.numeroCasasDecimaisEstoque(), c.esperado);
    }
}

TEST(ProdutoDtoTest, PlatformPriceIsTheFirstEntryOfThePlatformElseTheSalePrice) {
    ProdutoDto p;
    p.precoVenda = 20;
    ProdPrecoPlataformaDto catalogo;
    catalogo.plataformaVenda = EnumPlataformaVenda::catalogoOnline;
    catalogo.precoVenda = 18;
    catalogo.base = BaseDtoFields();
    catalogo.base->dataHoraDeletado = QDateTime::currentDateTime();  // the record does not look at it
    // Same platform, other price: were the last or the lowest entry taken, the look-up below would
    // give 1 instead of 18.
    ProdPrecoPlataformaDto segundo = catalogo;
    segundo.precoVenda = 1;
    p.precosPlataformas = {catalogo, segundo};
    EXPECT_DOUBLE_EQ(p.precoCatalogoOnline(), 18);
    // Neither this platform nor the next has an entry, so both fall back to the sale price of 20.
    EXPECT_DOUBLE_EQ(p.precoIFood(), 20);
    EXPECT_DOUBLE_EQ(p.precoMenuDigital(), 20);
}

TEST(ProdutoDtoTest, NewProductIsEmptyAndNormal) {
    const ProdutoDto p = ProdutoDto::novo();
    EXPECT_TRUE(p.descricao.isEmpty());
    // isEmpty() is also true of a null QString, so this check is what tells an empty text from a
    // null one.
    EXPECT_FALSE(p.descricao.isNull());
    EXPECT_EQ(p.tipoProdutoComposicao, EnumTipoProdutoComposicao::normal);
    EXPECT_FALSE(p.multissabor.has_value());
    EXPECT_EQ(p.numeroCasasDecimaisEstoque(), 0);
    EXPECT_TRUE(p.codigosBarras.isEmpty() && p.precosPlataformas.isEmpty() && p.ajustesEstoques.isEmpty());
    EXPECT_FALSE(p.vendidoNoIFood || p.exibidoNoAutoatendimento || p.codigoProdutoBalancaEtiquetadoraHabilitado);
}

TEST(ProdutoDtoTest, CloneHoldsItsOwnBaseFields) {
    ProdutoDto p;
    p.base = BaseDtoFields{"id", QDateTime::currentDateTime(), {}, {}};
    ProdutoDto copia = p.clone();
    EXPECT_EQ(copia.base, p.base);
    // Written after the comparison above, which needs equal fields; the original must still have
    // no deletion time afterwards.
    copia.base->dataHoraDeletado = QDateTime::currentDateTime();
    EXPECT_TRUE(p.base->dataHoraDeletado.isNull());
}

TEST(OrigemMercadoriaDtoTest, FixedListLookUpAndNationalCodes) {
    EXPECT_EQ(OrigemMercadoriaDto::values().size(), 9);
    EXPECT_FALSE(OrigemMercadoriaDto::getByCodigo(std::nullopt).has_value());
    // A missing code gives an empty result, but a code outside the list throws; 9 is the first
    // number past the highest code, 8.
    try {
        OrigemMercadoriaDto::getByCodigo(9);
        // Reached only when nothing was thrown; without it the test would pass in silence.
        ADD_FAILURE();
    } catch (const AppException& e) {
        EXPECT_EQ(e.message(), "Nenhuma origem da mercadoria encontrada com o código 9.");
    }
    // Equality and hash go by the code alone, so another description still compares equal. The two
    // must agree, or hashed containers would hold one origin twice.
    EXPECT_EQ(*OrigemMercadoriaDto::getByCodigo(0), (OrigemMercadoriaDto{0, "outra descrição"}));
    EXPECT_EQ(qHash(*OrigemMercadoriaDto::getByCodigo(0)), qHash(OrigemMercadoriaDto{0, "x"}));
    QList<int> nacionais;
    for (const OrigemMercadoriaDto& o : OrigemMercadoriaDto::values())
        if (o.isNacional()) nacionais << o.codigo;
    EXPECT_EQ(nacionais, QList<int>({0, 3, 4, 5, 8}));
    EXPECT_TRUE(OrigemMercadoriaDto::getByCodigo(3)->display().startsWith("3 - Nacional, mercadoria"));
}

TEST(ProdutoEnumsTest, StoredValuesAndTexts) {
    EXPECT_EQ(EnumPlataformaVendaHelper::getByValue(0), EnumPlataformaVenda::catalogoOnline);
    EXPECT_EQ(EnumPlataformaVendaHelper::getByValue(1), EnumPlataformaVenda::menuDigital);
    EXPECT_EQ(EnumPlataformaVendaHelper::getByValue(2), EnumPlataformaVenda::iFood);
    // Unlike an unknown origin code, an unknown platform number gives an empty result and does not
    // throw.
    EXPECT_FALSE(EnumPlataformaVendaHelper::getByValue(3).has_value());
    EXPECT_FALSE(EnumPlataformaVendaHelper::getByValue(std::nullopt).has_value());
    EXPECT_EQ(EnumPlataformaVendaHelper::toString(EnumPlataformaVenda::iFood), "EnumPlataformaVenda.iFood");
    EXPECT_EQ(EnumOrigemCalculoPrecoVendaHelper::toString(EnumOrigemCalculoPrecoVenda::Margem),
              "EnumOrigemCalculoPrecoVenda.Margem");
    EXPECT_EQ(CadastroAutomaticoProdutoNaoEncontradoException("789").message(),
              "Nenhum produto encontrado com o código de barras: 789");
}

}  // namespace produto_dto_test
