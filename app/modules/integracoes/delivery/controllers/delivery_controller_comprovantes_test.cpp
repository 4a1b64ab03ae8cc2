/*
 * Drives printing and sharing through a real sale service, with the company data, the instalments
 * and the receipt choice replaced by members of the fixture. Each test sets empresa to decide
 * whether the company is registered, awaits the controller, then looks at what escolhas and
 * contasLidas recorded. The cases cover the refusals, the data handed to the choice and the
 * removal of accents.
 */
#include <gtest/gtest.h>

#include "app/modules/integracoes/delivery/controllers/delivery_controller.h"
#include "app/modules/integracoes/delivery/pages/pedido/delivery_pedido_controller.h"
#include "app/modules/integracoes/delivery/testdata/delivery_controller_fixture.h"
#include "app/modules/pdv/submodules/venda/factories/venda_store_factory.h"
#include "app/modules/pdv/submodules/venda/services/testdata/venda_service_fixture.h"
#include "app/modules/pdv/submodules/venda/stores/venda_store.h"
#include "testing/app_exception_message.h"
#include "testing/flow_testing.h"
#include "testing/screen_testing.h"

namespace delivery_controller_comprovantes_test {

// The print and share actions of the order page over the sale service, the receipt choice
// answered by the test.
class DeliveryComprovantesTest : public VendaServiceTest {
protected:
    void SetUp() override {
        VendaServiceTest::SetUp();
        DeliveryController::Servicos s = DeliveryControllerFixture::servicos(std::make_shared<VendaService>(dependencias()));
        // Reads empresa when called, so a test can register the company after SetUp has already
        // built the controller.
        s.dadosEmpresa = [this] { return empresa; };
        s.contasDaVenda = [this](const QString& idVenda) {
            contasLidas << idVenda;
            return QList<ContaPagarReceberDto>();
        };
        // Stands in for the dialog: it keeps the data it was given and finishes at once, so
        // awaiting the print needs no user.
        s.escolherComprovantes = [this](QWidget*, ImpressaoComprovantesDialog::Dados dados) -> QCoro::Task<> {
            escolhas << dados;
            co_return;
        };
        controller = std::make_shared<DeliveryController>(std::move(s));
    }

    // Starts empty, which means a company not yet registered.
    std::optional<DadosEmpresaDto> empresa;
    QStringList contasLidas;
    QList<ImpressaoComprovantesDialog::Dados> escolhas;
    std::shared_ptr<DeliveryController> controller;
};

TEST_F(DeliveryComprovantesTest, PrintingOpensTheReceiptChoiceOverTheOrderWithTheCompanysData) {
    const std::shared_ptr<VendaStore> p = VendaStoreFactory::fromDto(venda(EnumTipoVenda::delivery));
    // The order is checked before anything is read, so this message comes first even though the
    // company is missing too.
    EXPECT_EQ(appExceptionMessage([&] { ScreenTest::await(controller->imprimirComprovantes(nullptr, nullptr)); }),
              QStringLiteral("É necessário selecionar o pedido."));
    // The context is null here as well, yet the company error wins, because the widget is looked
    // at only after the reading.
    EXPECT_EQ(appExceptionMessage([&] { ScreenTest::await(controller->imprimirComprovantes(nullptr, p)); }),
              QStringLiteral("Não foi possível carregar os dados da empresa."));
    EXPECT_TRUE(escolhas.isEmpty());

    empresa = DadosEmpresaDto();
    empresa->nome = QStringLiteral("Mercado Exemplo");
    // Now the reading succeeds and the null context is what stops the flow, without an exception.
    ScreenTest::await(controller->imprimirComprovantes(nullptr, p));
    EXPECT_TRUE(escolhas.isEmpty()) << "no screen left to open it over";
    QWidget tela;
    ScreenTest::showAt(&tela, QSize(400, 300));
    ScreenTest::await(controller->imprimirComprovantes(&tela, p));
    ASSERT_EQ(escolhas.size(), 1);
    EXPECT_EQ(escolhas[0].venda->base->id, p->base().id);
    EXPECT_EQ(escolhas[0].dadosEmpresa->nome, QStringLiteral("Mercado Exemplo"));
    // The last entry is the one that counts: the run with no screen had already read the
    // instalments once, while the run without company data threw before reaching them.
    EXPECT_EQ(contasLidas.last(), p->base().id) << "the order's instalments";
    EXPECT_FALSE(escolhas[0].notaFiscal.has_value());
}

// The receipt choice gets the order's printed texts without diacritics: live lines with their
// add-ons and groups, and live multi-flavour items with their flavours; a cancelled line keeps
// its own.
TEST_F(DeliveryComprovantesTest, TheReceiptChoiceGetsTheOrdersTextsWithoutAccents) {
    // A default record is enough, since the controller checks only that one is present.
    empresa = DadosEmpresaDto();
    VendaDto v = venda(EnumTipoVenda::delivery);
    v.itens.first().descricao = QStringLiteral("Pão de queijo");
    VendaItemComplementoItemDto adicional;
    adicional.descricao = QStringLiteral("Requeijão");
    adicional.descricaoComplemento = QStringLiteral("Adicionais à parte");
    v.itens.first().vendaItemComplementoItems << adicional;
    // Becomes index 1 of the sale, between the bread at 0 and the flavour at 2. The expectations
    // below rely on that order.
    VendaItemDto cancelado = item(1);
    cancelado.descricao = QStringLiteral("Açaí");
    cancelado.cancelado = true;
    v.itens << cancelado;
    VendaItemComposicaoDto pizza;
    pizza.base = novo();
    pizza.descricao = QStringLiteral("Pizza média");
    VendaItemDto sabor = item(0.5);
    sabor.descricao = QStringLiteral("Calabresa à moda");
    // Ties the flavour to the pizza. The line is added only to v.itens, and the store conversion
    // is what makes it appear in the composition's own itens as well.
    sabor.idVendaItemComposicao = pizza.base.id;
    v.itens << sabor;
    v.composicoes << pizza;
    QWidget tela;
    ScreenTest::showAt(&tela, QSize(400, 300));
    ScreenTest::await(controller->imprimirComprovantes(&tela, VendaStoreFactory::fromDto(v)));
    ASSERT_EQ(escolhas.size(), 1);
    const VendaDto& impressa = *escolhas[0].venda;
    EXPECT_EQ(impressa.itens[0].descricao, "Pao de queijo");
    ASSERT_EQ(impressa.itens[0].vendaItemComplementoItems.size(), 1);
    EXPECT_EQ(impressa.itens[0].vendaItemComplementoItems[0].descricao, "Requeijao");
    EXPECT_EQ(impressa.itens[0].vendaItemComplementoItems[0].descricaoComplemento, "Adicionais a parte");
    // Unchanged because the line is cancelled, which also shows that the stripping goes line by
    // line and not over the whole sale.
    EXPECT_EQ(impressa.itens[1].descricao, "Açaí");
    EXPECT_EQ(impressa.itens[2].descricao, "Calabresa a moda");
    ASSERT_EQ(impressa.composicoes.size(), 1);
    EXPECT_EQ(impressa.composicoes[0].descricao, "Pizza media");
    // Without this check, an empty list would let the loop below pass without comparing anything.
    ASSERT_FALSE(impressa.composicoes[0].itens.isEmpty());
    for (const VendaItemDto& daPizza : impressa.composicoes[0].itens) EXPECT_EQ(daPizza.descricao, "Calabresa a moda");
}

TEST_F(DeliveryComprovantesTest, SharingNeedsAnOrderAndTheCompanysData) {
    EXPECT_EQ(appExceptionMessage([&] { ScreenTest::await(controller->compartilharComprovantes(nullptr)); }),
              QStringLiteral("É necessário selecionar o pedido."));
    const std::shared_ptr<VendaStore> p = VendaStoreFactory::fromDto(venda(EnumTipoVenda::delivery));
    // The exception is thrown inside the background work and still reaches whoever awaits the
    // share. Its wording differs from the one printing uses for the same lack.
    EXPECT_EQ(appExceptionMessage([&] { ScreenTest::await(controller->compartilharComprovantes(p)); }),
              QStringLiteral("Dados empresa não cadastrado."));
}

}  // namespace delivery_controller_comprovantes_test
