/*
 * Runs the controller against a real database, from loading through filtering and bulk change to
 * saving. The fixture fills the NCM table and stores five products, some with codes outside it,
 * and each test then loads a controller through the same two calls the screen needs: fetch, then
 * apply. The second test loads another controller after saving, so its expectations come from what
 * was stored and not from rows still in memory.
 */
#include "app/modules/administrativo/ncm_config/controllers/ncm_produtos_invalidos_controller.h"

#include <gtest/gtest.h>

#include "app/modules/administrativo/ncm_config/repositories/ncm_config_repository_local.h"
#include "app/modules/administrativo/ncm_config/services/ncm_config_service.h"
#include "app/modules/produto/services/produto_service.h"
#include "app/modules/produto/testdata/produto_database_test.h"

namespace ncm_produtos_invalidos_controller_test {

// Products against an NCM table of two codes, on a real database.
class NcmProdutosInvalidosControllerTest : public ProdutoDatabaseTest {
protected:
    // The base fixture goes first because the inserts need its database. Only 09012100 and
    // 10063021 are known codes, so the rice, the beans without a code and the sugar are the
    // products to be listed.
    void SetUp() override {
        ProdutoDatabaseTest::SetUp();
        db()->execute("INSERT INTO ncm_config (id_ncm_config, sigla_estado, codigo_ncm, excecao, "
                      "valor_tributos_nacional_federal, valor_tributos_importados_federal, valor_tributos_estadual, "
                      "valor_tributos_municipal) VALUES ('n1', 'SP', '09012100', '', 1, 2, 3, 0), "
                      "('n2', 'SP', '10063021', '', 1, 2, 3, 0)");
        produto("Café Torrado", QStringLiteral("09012100"));
        produto("Arroz Branco", QStringLiteral("10069999"));
        produto("Feijão Preto", QString());
        produto("Açúcar Cristal", QStringLiteral("17019900"), QStringLiteral("7891000100103"));
        db()->execute("UPDATE produto SET data_hora_deletado = '2026-01-01T00:00:00' WHERE descricao = 'Café Torrado'");
        // This product is live and has a known code, so its absence from the list shows that the
        // table is consulted.
        produto("Café Moído", QStringLiteral("09012100"));
    }

    // Within this method `ncm` is the product's code and hides the service member of the same
    // name.
    void produto(const char* descricao, const QString& ncm, const QString& codigoBarras = QString()) {
        ProdutoDto p = novoProduto(QString::fromUtf8(descricao));
        // Ids run p1, p2 and so on in order of insertion. The id is set before the barcode is
        // built, since the barcode refers to it.
        p.base->id = QStringLiteral("p%1").arg(++produtos);
        p.ncm = ncm;
        // The default argument is a null string, which means the product gets no barcode.
        if (!codigoBarras.isNull()) {
            p.codigosBarras = {ProdCodBarrasDto(codigoBarras, p.base->id)};
            p.codigosBarras.last().base = BaseDtoFields();
        }
        salvar(p);
    }

    // Each call makes a new controller with its own rows, all of them unselected and unchanged.
    std::shared_ptr<NcmProdutosInvalidosController> carregado() {
        auto controller = std::make_shared<NcmProdutosInvalidosController>(ncm);
        controller->aplicarCarregados(controller->buscar());
        return controller;
    }

    static QStringList descricoes(const NcmProdutosInvalidosController::Stores& linhas) {
        QStringList nomes;
        for (const auto& linha : linhas) nomes << linha->produto().descricao;
        return nomes;
    }

    int produtos = 0;
    // Members are initialised in the order they are declared, so this service must stay above
    // `ncm`, which receives it.
    std::shared_ptr<ProdutoService> service = std::make_shared<ProdutoService>(
        std::make_shared<ProdutoRepositoryLocal>(), nullptr, nullptr, nullptr, nullptr);
    std::shared_ptr<NcmConfigService> ncm =
        std::make_shared<NcmConfigService>(std::make_shared<NcmConfigRepositoryLocal>(), nullptr, nullptr, service);
};

TEST_F(NcmProdutosInvalidosControllerTest, ListsTheLiveProductsOutsideTheTableAndFiltersByWordsOrABarcode) {
    auto controller = carregado();
    EXPECT_EQ(descricoes(controller->produtosDisplayed()),
              (QStringList{"Açúcar Cristal", "Arroz Branco", "Feijão Preto"}))
        << "sorted without accents; a deleted product and one in the table are left out";
    struct Case {
        const char* nome;
        std::optional<QString> busca;
        QStringList mostrados;
    };
    // The searches run in turn on one controller. Each starts again from all loaded rows, so the
    // case that matches nothing does not affect those after it.
    const std::vector<Case> cases = {
        {"a whole barcode", QStringLiteral("7891000100103"), {"Açúcar Cristal"}},
        {"either of two words", QStringLiteral("arroz feijao"), {"Arroz Branco", "Feijão Preto"}},
        {"a word with accents matches nothing", QStringLiteral("feijão"), {}},
        {"part of a word, any case", QStringLiteral("CRIST"), {"Açúcar Cristal"}},
        {"blank shows all", QStringLiteral("  "), {"Açúcar Cristal", "Arroz Branco", "Feijão Preto"}},
        {"closed search shows all", std::nullopt, {"Açúcar Cristal", "Arroz Branco", "Feijão Preto"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.nome);
        controller->search(c.busca);
        EXPECT_EQ(descricoes(controller->produtosDisplayed()), c.mostrados);
    }
}

TEST_F(NcmProdutosInvalidosControllerTest, ANewNcmReachesHiddenSelectedRowsAndOnlyValidCodesLeaveTheList) {
    auto controller = carregado();
    // The sugar and the rice are selected while every row is shown; the beans stay out.
    for (const auto& linha : controller->produtos())
        if (linha->produto().descricao != QStringLiteral("Feijão Preto")) linha->setSelecionado(true);
    // The filter hides the sugar but keeps its selection, which is what the count of two further
    // down relies on.
    controller->search(QStringLiteral("arroz"));
    ASSERT_EQ(controller->produtosDisplayed().size(), 1);
    // Two rows are selected here, so only the blank code can be the reason that nothing changes.
    controller->alterarNcmProdutosSelecionados(QStringLiteral("   "));
    EXPECT_FALSE(controller->changed()) << "a blank code changes nothing";
    controller->alterarNcmProdutosSelecionados(QStringLiteral("10063021"));
    EXPECT_TRUE(controller->changed());
    // Counted over the loaded rows, because the displayed list holds just the rice.
    int alterados = 0;
    for (const auto& linha : controller->produtos()) alterados += linha->alterado() ? 1 : 0;
    EXPECT_EQ(alterados, 2) << "the hidden selected row too";
    // One of them gets a code the table does not have: it stays listed with it.
    for (const auto& linha : controller->produtos())
        if (linha->produto().descricao == QStringLiteral("Açúcar Cristal")) linha->setNcm(QStringLiteral("17019999"));
    controller->salvar();
    // Both rows had taken 10063021, but the sugar was given another code before saving, so only
    // the rice is stored with it.
    EXPECT_EQ(count("SELECT COUNT(*) FROM produto WHERE ncm = '10063021'"), 1);

    // The rice now has a known code and drops out. The sugar stays with its new unknown code, and
    // the beans were not touched.
    auto depois = carregado();
    EXPECT_EQ(descricoes(depois->produtosDisplayed()), (QStringList{"Açúcar Cristal", "Feijão Preto"}));
    EXPECT_EQ(depois->produtosDisplayed().first()->ncm(), QStringLiteral("17019999"));
    // After a reload the stored code is the starting point, so a row saved with a new code no
    // longer counts as changed.
    EXPECT_FALSE(depois->changed());
}

}  // namespace ncm_produtos_invalidos_controller_test
