#include "app/modules/relatorios/submodules/totais_por_forma_pagamento/pages/totais_por_forma_pagamento_rel_page.h"

#include <gtest/gtest.h>

#include <QLabel>

#include "app/app_controller.h"
#include "app/modules/administrativo/dispositivo_cliente/services/dispositivo_cliente_service.h"
#include "app/modules/pdv/submodules/fechamento_caixa/components/total_por_forma_pagamento_list_tile.h"
#include "app/modules/pdv/submodules/fechamento_caixa/testdata/caixa_database_test.h"
#include "app/shared/components/filtros/filtro_periodo/filtro_periodo_controller.h"
#include "app/shared/components/filtros/testdata/consulta_retida.h"
#include "app/shared/components/info/nenhum_registro_widget.h"

namespace totais_por_forma_pagamento_rel_page_test {

using caixa_database_test::dia;
using F = EnumFormaPagamento;

QString semNbsp(QString texto) { return texto.replace(QChar(0xA0), u' '); }

class TotaisPorFormaPagamentoRelPageTest : public caixa_database_test::CaixaTelaTest,
                                          public ::testing::WithParamInterface<QSize> {
protected:
    QSize tamanho() const override { return GetParam(); }

    TotaisPorFormaPagamentoRelPage* abrir() {
        auto* page = new TotaisPorFormaPagamentoRelPage(
            controller, &AppController::instance(),
            std::make_shared<DispositivoClienteService>(std::make_shared<DispositivoClienteRepositoryLocal>()));
        janela->pushPage(page, QStringLiteral("/relatorios/totais_por_forma_pagamento"));
        EXPECT_TRUE(ScreenTest::waitFor([page] { return page->isVisible(); }));
        return page;
    }
    static TotalPorFormaPagamentoListTile* linha(const QString& forma) {
        return ScreenTest::find<TotalPorFormaPagamentoListTile>(QStringLiteral("FormaPagamento ") + forma);
    }
    static QString nome(const char* caso) {
        return QStringLiteral("totais_forma_pagamento_%1_%2x%3")
            .arg(QLatin1String(caso))
            .arg(GetParam().width())
            .arg(GetParam().height());
    }

    ConsultaRetida consulta;
    std::shared_ptr<TotaisPorFormaPagamentoRelController> controller = std::make_shared<TotaisPorFormaPagamentoRelController>(
        TotaisPorFormaPagamentoRelController::Servicos{
            std::make_shared<TotaisPorFormaPagamentoRelService>(TotaisPorFormaPagamentoRelService::Fontes{
                std::make_shared<SuprimentoRepositoryLocal>(), std::make_shared<SangriaRepositoryLocal>(),
                std::make_shared<VendaRepositoryLocal>()}),
            &AppController::instance(), consulta.executor()});
};

// "Filtrar" lists the eight methods; a method's row shows its totals and, while its operations
// have no page, opens nothing and shows no arrow.
TEST_P(TotaisPorFormaPagamentoRelPageTest, FilteringListsEveryMethodAndARowOpensNothing) {
    venda("v1", F::dinheiro, 100, dia(3, 10), 50);
    sangria(-30, dia(3, 9));
    TotaisPorFormaPagamentoRelPage* page = abrir();
    ASSERT_TRUE(ScreenTest::settle());
    bool pedeFiltragem = false;
    for (auto* w : page->findChildren<NenhumRegistroWidget*>())
        pedeFiltragem |= w->isVisible() && w->message() == QStringLiteral("Aplique o filtro para exibir os resultados desejados.");
    EXPECT_TRUE(pedeFiltragem);
    EXPECT_FALSE(page->findChild<QWidget*>(QStringLiteral("BtnExportarPdf"))->isVisible());
    ScreenTest::click(ScreenTest::find(QStringLiteral("BtnFiltrosWidget")));
    ASSERT_TRUE(ScreenTest::waitFor([this] { return controller->filtrado() && !controller->loading(); }));
    ASSERT_EQ(controller->totaisPorFormaPagamento().size(), 8);
    EXPECT_EQ(semNbsp(ScreenTest::find<QLabel>(QStringLiteral("TotalFormasPagamento"))->text()), QStringLiteral("R$ 20,00"));
    ASSERT_TRUE(ScreenTest::waitFor([] { return linha(QStringLiteral("Dinheiro")) != nullptr; }));
    EXPECT_TRUE(linha(QStringLiteral("Dinheiro"))->habilitado());
    EXPECT_FALSE(linha(QStringLiteral("Pix"))->habilitado());
    EXPECT_TRUE(page->findChild<QWidget*>(QStringLiteral("BtnExportarPdf"))->isVisible());
    ASSERT_TRUE(ScreenTest::settle());
    ScreenTest::saveScreenshot(nome("filtrado"));

    EXPECT_EQ(linha(QStringLiteral("Dinheiro"))->findChild<QLabel*>(QStringLiteral("Seta")), nullptr) << "no arrow to nowhere";
    ScreenTest::click(linha(QStringLiteral("Dinheiro")));
    ASSERT_TRUE(ScreenTest::settle());
    EXPECT_EQ(janela->currentPage(), page) << "no page opened over the totals";
}

INSTANTIATE_TEST_SUITE_P(Tamanhos, TotaisPorFormaPagamentoRelPageTest,
                         ::testing::Values(ScreenTest::kLandscape, QSize(1024, 768), QSize(768, 1366)));

}  // namespace totais_por_forma_pagamento_rel_page_test
