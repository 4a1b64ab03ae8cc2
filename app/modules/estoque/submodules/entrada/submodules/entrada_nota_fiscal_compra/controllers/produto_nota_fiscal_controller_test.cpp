#include "app/modules/estoque/submodules/entrada/submodules/entrada_nota_fiscal_compra/controllers/produto_nota_fiscal_controller.h"

#include <gtest/gtest.h>

#include "app/modules/estoque/submodules/entrada/factories/entrada_factory.h"
#include "app/modules/estoque/submodules/entrada/submodules/entrada_nota_fiscal_compra/controllers/produtos_nota_fiscal_controller.h"
#include "app/modules/estoque/submodules/nota_fiscal_compra/testdata/nfe_proc_fornecedor.h"
#include "app/modules/produto/testdata/produto_database_test.h"
#include "testing/flow_testing.h"

namespace produto_nota_fiscal_controller_test {

const QString kFornecedor = QStringLiteral("11222333000181");
const QString kGtin = QStringLiteral("7891000100103");

// The supplier's invoice, its line 3 carrying line 1's GTIN, as the invoice screen builds its
// entry on a real database where a product carries that GTIN.
class ProdutoNotaFiscalControllerTest : public ProdutoDatabaseTest {
protected:
    void SetUp() override {
        ProdutoDatabaseTest::SetUp();
        setBaseCentralizada(false);
        refrigerante = salvar(novoProduto(QStringLiteral("Refrigerante lata"), {kGtin}));
    }

    void abrirEntrada() {
        QByteArray xml = kNfeProcFornecedor;
        xml.replace("<cEANTrib></cEANTrib>", "<cEANTrib>" + kGtin.toUtf8() + "</cEANTrib>");
        NFeProc proc;
        proc.parse(XmlElement::fromXml(xml));
        NotaFiscalCompraDto nota = NotaFiscalCompraDto::fromNfeProc(proc, xml);
        NotaFiscalCompraService::compactarXML(nota);
        notas->save(nota, false);
        lista = std::make_shared<ProdutosNotaFiscalController>(service, notaService, nullptr);
        ScreenTest::await(lista->load(nota.base->id));
    }
    std::shared_ptr<ProdutoNotaFiscalController> card(int linha) {
        auto c = std::make_shared<ProdutoNotaFiscalController>(
            service, std::make_shared<ProdUnidadeService>(std::make_shared<ProdUnidadeRepositoryLocal>(), nullptr),
            std::make_shared<ProdGrupoService>(std::make_shared<ProdGrupoRepositoryLocal>(), nullptr),
            std::make_shared<ProdutoFornecedorService>(links));
        c->setEntradaItemStore(item(linha));
        return c;
    }
    std::shared_ptr<EntradaItemStore> item(int linha) const { return lista->entrada()->itens().at(linha); }
    void vinculo(double fator) {
        ProdutoFornecedorDto link;
        link.base = BaseDtoFields{QStringLiteral("pf-cx"), {}, {}, {}};
        link.cpfCnpjFornecedor = kFornecedor;
        link.idProduto = refrigerante.base->id;
        link.unidadeNota = QStringLiteral("CX");
        link.quantidadeProduto = fator;
        link.codigoProdutoFornecedor = QStringLiteral("REF-350");
        links->save(link, false);
    }

    std::shared_ptr<ProdutoFornecedorRepositoryLocal> links = std::make_shared<ProdutoFornecedorRepositoryLocal>();
    std::shared_ptr<NotaFiscalCompraRepositoryLocal> notas = std::make_shared<NotaFiscalCompraRepositoryLocal>();
    std::shared_ptr<EntradaRepositoryLocal> entradas = std::make_shared<EntradaRepositoryLocal>();
    std::shared_ptr<EntradaNotaFiscalCompraService> service =
        std::make_shared<EntradaNotaFiscalCompraService>(entradas, std::make_shared<ProdutoRepositoryLocal>(), links, nullptr);
    std::shared_ptr<NotaFiscalCompraService> notaService =
        std::make_shared<NotaFiscalCompraService>(notas, entradas, std::make_shared<ProdAjusteEstoqueRepositoryLocal>());
    std::shared_ptr<ProdutosNotaFiscalController> lista;
    ProdutoDto refrigerante;
};

// A quantity saved on a line passes to the other line of its GTIN: the same product, and the
// line's own invoice quantity converted by the first line's link (cut to the product's stock
// decimals), or left as it is when the first line had no link.
TEST_F(ProdutoNotaFiscalControllerTest, ASavedQuantityPassesToTheOtherLinesOfItsGtin) {
    struct Caso {
        const char* nome;
        std::optional<double> fator;
        double recebida;
        double outraLinha;
        bool outraComLink;
    };
    for (const Caso& caso : {Caso{"without a link", std::nullopt, 540, 2, false}, Caso{"with a link", 7.0 / 5, 90, 4, true}}) {
        SCOPED_TRACE(caso.nome);
        db()->execute("DELETE FROM produto_fornecedor");
        db()->execute("DELETE FROM nota_fiscal_compra");
        if (caso.fator) vinculo(*caso.fator);
        abrirEntrada();
        ASSERT_EQ(item(0)->produto()->base().id, refrigerante.base->id);
        ASSERT_EQ(item(2)->produto()->base().id, refrigerante.base->id);
        if (caso.fator) EXPECT_EQ(item(0)->quantidade(), 63.0) << "45 boxes at 7/5, cut on whole millionths";
        const std::shared_ptr<ProdutoNotaFiscalController> c = card(0);
        c->setQuantidade(caso.recebida);
        ScreenTest::await(c->salvar());
        lista->updateEntradaItens(*item(0));
        EXPECT_EQ(item(0)->quantidade(), caso.recebida);
        EXPECT_EQ(item(2)->produto(), item(0)->produto());
        EXPECT_EQ(item(2)->quantidade(), caso.outraLinha);
        EXPECT_EQ(item(2)->produtoFornecedor.has_value(), caso.outraComLink);
        const std::optional<ProdutoFornecedorDto> salvo = links->getProdutoFornecedor(kFornecedor, refrigerante.base->id, "CX");
        ASSERT_TRUE(salvo);
        EXPECT_DOUBLE_EQ(salvo->quantidadeProduto, caso.recebida / 45);
    }
}

// Selecting a product by hand finds the supplier's link for the line's unit whatever the
// letter case it was written in, as the automatic matching does: line 2 ("un", 0.58) takes the
// link's factor of 1/2 and no second link of that product and unit is written.
TEST_F(ProdutoNotaFiscalControllerTest, SelectingAProductFindsItsLinkInAnyLetterCase) {
    ProdutoDto b = novoProduto(QStringLiteral("Biscoito a granel"));
    b.prodUnidade = unidade(QStringLiteral("MT"));
    const ProdutoDto biscoito = salvar(b);
    for (const char* unidadeDoLink : {"un", "UN"}) {
        SCOPED_TRACE(unidadeDoLink);
        db()->execute("DELETE FROM produto_fornecedor");
        db()->execute("DELETE FROM nota_fiscal_compra");
        ProdutoFornecedorDto link;
        link.base = BaseDtoFields{QStringLiteral("pf-bis"), {}, {}, {}};
        link.cpfCnpjFornecedor = kFornecedor;
        link.idProduto = biscoito.base->id;
        link.unidadeNota = QString::fromLatin1(unidadeDoLink);
        link.quantidadeProduto = 0.5;
        link.codigoProdutoFornecedor = QStringLiteral("OUTRO");
        links->save(link, false);
        abrirEntrada();
        ASSERT_FALSE(item(1)->produtoVinculado());
        ScreenTest::await(card(1)->vincularProduto(biscoito));
        ASSERT_TRUE(item(1)->produtoFornecedor);
        EXPECT_EQ(item(1)->produtoFornecedor->base->id, QStringLiteral("pf-bis"));
        EXPECT_EQ(item(1)->quantidade(), 0.29);
        EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM produto_fornecedor WHERE id_produto = ? "
                                       "AND data_hora_deletado IS NULL"),
                        {biscoito.base->id}),
                  1);
    }
}

// A line keeps one link of its supplier, product and unit: saving its card again after the
// save wrote the link (the line itself holds none: it was tied by its GTIN), or selecting the
// product it already shows, finds that link and writes no second one.
TEST_F(ProdutoNotaFiscalControllerTest, SavingAgainOrReselectingTheProductKeepsOneLink) {
    const QString vinculos = QStringLiteral("SELECT COUNT(*) FROM produto_fornecedor WHERE id_produto = ? AND data_hora_deletado IS NULL");
    abrirEntrada();
    ASSERT_FALSE(item(0)->produtoFornecedor);
    for (const double recebida : {540.0, 270.0}) {
        const std::shared_ptr<ProdutoNotaFiscalController> c = card(0);
        c->setQuantidade(recebida);
        ScreenTest::await(c->salvar());
        EXPECT_EQ(count(vinculos, {refrigerante.base->id}), 1) << recebida;
    }
    const std::optional<ProdutoFornecedorDto> salvo = links->getProdutoFornecedor(kFornecedor, refrigerante.base->id, "CX");
    ASSERT_TRUE(salvo);
    EXPECT_DOUBLE_EQ(salvo->quantidadeProduto, 6) << "the second save's factor, 270 over 45 boxes";

    db()->execute("DELETE FROM produto_fornecedor");
    db()->execute("DELETE FROM nota_fiscal_compra");
    vinculo(7.0 / 5);
    abrirEntrada();
    ScreenTest::await(card(0)->vincularProduto(refrigerante));
    EXPECT_EQ(count(vinculos, {refrigerante.base->id}), 1);
    ASSERT_TRUE(item(0)->produtoFornecedor);
    EXPECT_EQ(item(0)->produtoFornecedor->base->id, QStringLiteral("pf-cx"));
    EXPECT_EQ(item(0)->quantidade(), 63.0) << "the line's quantity as its link converted it";
}

// Untying a line whose GTIN the product carries takes the GTIN off the product and the line
// back to its taxable quantity, untied, the card on a new product made from the line.
TEST_F(ProdutoNotaFiscalControllerTest, UntyingTakesTheGtinOffTheProduct) {
    abrirEntrada();
    const std::shared_ptr<ProdutoNotaFiscalController> c = card(0);
    ASSERT_FALSE(c->produtoNaoEncontradoVisible());
    ScreenTest::await(c->desvincularProduto());
    EXPECT_FALSE(item(0)->produtoVinculado());
    EXPECT_EQ(item(0)->quantidade(), 45.0);
    EXPECT_TRUE(c->produtoNaoEncontradoVisible());
    EXPECT_EQ(c->produto()->descricao(), QStringLiteral("Refrigerante lata 350 ml cx 12"));
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM prod_cod_barras WHERE id_produto = ? AND codigo_barra = ? "
                                   "AND data_hora_deletado IS NULL"),
                    {refrigerante.base->id, kGtin}),
              0);
}

}  // namespace produto_nota_fiscal_controller_test
