/*
 * Drives the closing screen by keyboard over the real repository and services on the fixture's
 * database. One service is saved on tab 7 while tab 12 is left without any, then both numbers are
 * typed with the focus on the page itself. The gathered lines and the state of the close button
 * show the result.
 */
#include "app/modules/mesas_comandas/submodules/finalizar_atendimentos/pages/finalizar_atendimentos_page.h"

#include <QPushButton>

#include "app/modules/pdv/submodules/venda/factories/venda_store_factory.h"
#include "app/modules/pdv/submodules/venda/services/testdata/venda_service_fixture.h"
#include "app/modules/pdv/submodules/venda/stores/venda_store.h"
#include "pkg_utils/extensions/double_extension.h"
#include "testing/screen_testing.h"

namespace finalizar_atendimentos_page_test {

class FinalizarAtendimentosPageTest : public VendaServiceTest {};

TEST_F(FinalizarAtendimentosPageTest, KeysTypedOutsideTheBoxGatherTabsAndAnEmptyOneIsMarked) {
    for (int numero : {7, 12})
        VendaBancoFixture::inserir(*db(), "comanda_config",
                                   {{"id_comanda_config", QStringLiteral("c%1").arg(numero)}, {"numero", numero}});
    auto vendas = std::make_shared<VendaService>(dependencias());
    VendaDto sete = venda(EnumTipoVenda::atendimento, 0);
    // Two units at 10 make the 20 expected on the line of tab 7.
    sete.itens = {item(2, 10)};
    sete.atendimento->idComanda = QStringLiteral("c7");
    sete.atendimento->identificador = QStringLiteral("7");
    // The round trip through the store works out the totals, which the saved sale then carries to
    // the search.
    VendaDto calculada = VendaStoreFactory::fromDto(sete)->toDto();
    vendas->saveOrUpdate(calculada);

    auto* page = new FinalizarAtendimentosPage(std::make_shared<FinalizarAtendimentosController>(
        std::make_shared<FinalizarAtendimentosService>(std::make_shared<FinalizarAtendimentosRepository>(), vendas)));
    ScreenTest::showAt(page, ScreenTest::kLandscape);
    auto* finalizar = ScreenTest::find<QPushButton>(QStringLiteral("BtnFinalizarAtendimentos"));
    EXPECT_FALSE(finalizar->isEnabled()) << "nothing gathered";
    page->setFocus();
    // The search compares the text with the start of the number, so "007" can reach tab 7 just
    // when its leading zeros are dropped first.
    ScreenTest::type(page, QStringLiteral("007"));
    ScreenTest::press(page, Qt::Key_Return);
    // Backspace takes the 3 off "13" and the 2 then makes "12", so keys typed outside the box can
    // be corrected.
    ScreenTest::type(page, QStringLiteral("13"));
    ScreenTest::press(page, Qt::Key_Backspace);
    ScreenTest::type(page, QStringLiteral("2"));
    ScreenTest::press(page, Qt::Key_Return);
    EXPECT_EQ(page->linhas(), (QStringList{"Comanda 7 " + DoubleExtension::money(20), "Comanda 12 (vazia) " + DoubleExtension::money(0)}));
    EXPECT_TRUE(finalizar->isEnabled());
    ScreenTest::saveScreenshot(QStringLiteral("finalizar_atendimentos"));
    delete page;
}

}  // namespace finalizar_atendimentos_page_test
