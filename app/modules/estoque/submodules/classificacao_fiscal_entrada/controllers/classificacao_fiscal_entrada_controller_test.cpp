/*
 * Drives the classification through a failure, a success and a repeated call on one controller,
 * checking the status, the kept exception or result, and how many requests reached the tax-data
 * double.
 */
#include "app/modules/estoque/submodules/classificacao_fiscal_entrada/controllers/classificacao_fiscal_entrada_controller.h"

#include <gtest/gtest.h>

#include "app/modules/dorvak/testdata/dorvak_service_local.h"
#include "app/modules/estoque/submodules/estoque_finalizacao/services/estoque_finalizacao_entrada_service.h"
#include "app/modules/produto/testdata/produto_database_test.h"
#include "app/shared/api/testdata/dorvak_stand_in.h"
#include "testing/flow_testing.h"

namespace {

// The step as cost management opens it: a stored product, a shop without the service's
// settings (so a demonstration) and the tax-data double.
class ClassificacaoFiscalEntradaControllerTest : public ProdutoDatabaseTest {
protected:
    void SetUp() override {
        ProdutoDatabaseTest::SetUp();
        standIn.emplace();
        produto = salvar(novoProduto(QStringLiteral("Feijão")));
        // No test here finishes an entry, so the finishing service gets empty repositories and no
        // operator.
        controller = std::make_unique<ClassificacaoFiscalEntradaController>(
            dorvakServiceDeLojaEmMinas(),
            std::make_shared<EstoqueFinalizacaoEntradaService>(EstoqueFinalizacaoEntradaService::Repositorios{}, [] { return std::optional<OperadorSimple>(); }));
    }
    // Undone in the reverse order of SetUp: the controller goes before the double it talks to, and
    // the base class comes last.
    void TearDown() override {
        controller.reset();
        standIn.reset();
        ProdutoDatabaseTest::TearDown();
    }

    qsizetype pedidos() { return standIn->dorvak.requestsTo(QStringLiteral("ClassificacoesFiscais/NotaEntrada/Demonstracao")).size(); }

    std::optional<DorvakStandIn> standIn;
    ProdutoDto produto;
    std::unique_ptr<ClassificacaoFiscalEntradaController> controller;
};

TEST_F(ClassificacaoFiscalEntradaControllerTest, AFailureIsKeptAndASuccessIsNotAskedAgain) {
    using Status = EnumClassificacaoFiscalEntradaStatus;
    EntradaDto entrada;
    entrada.dataHora = QDateTime::currentDateTime();
    // An entry without items fails, and the failure ends up in the controller instead of being
    // thrown out of the awaited task.
    ScreenTest::await(controller->classificar(entrada));
    EXPECT_EQ(controller->status(), Status::erro);
    ASSERT_TRUE(controller->excecao());
    try {
        std::rethrow_exception(controller->excecao());
    } catch (const AppException& e) {
        EXPECT_EQ(e.text(), QStringLiteral("A entrada não possui produtos."));
    }
    EXPECT_FALSE(controller->resultado());

    EntradaItemDto item;
    item.produto = produto;
    entrada.itens << item;
    ScreenTest::await(controller->classificar(entrada));
    ASSERT_EQ(controller->status(), Status::sucesso) << "a failed run is tried again";
    // The new run cleared the exception of the first one before asking.
    EXPECT_FALSE(controller->excecao());
    ASSERT_TRUE(controller->resultado());
    ASSERT_EQ(controller->resultado()->itens.size(), 1);
    // Two runs but one request: the entry without products was refused before anything was sent.
    EXPECT_EQ(pedidos(), 1);

    // The status is already `sucesso`, so this call returns at once and the count stays at 1.
    ScreenTest::await(controller->classificar(entrada));
    EXPECT_EQ(pedidos(), 1) << "a success is not asked again";
    EXPECT_EQ(controller->status(), Status::sucesso);
}

}  // namespace
