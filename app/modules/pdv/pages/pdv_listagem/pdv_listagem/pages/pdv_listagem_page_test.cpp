#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMenu>

#include "app/app_controller.h"
#include "app/modules/administrativo/config_mesas_comandas/services/config_mesas_comandas_service.h"
#include "app/modules/administrativo/dispositivo_cliente/repositories/dispositivo_cliente_repository_local.h"
#include "app/modules/administrativo/operadores/testdata/operador_logado.h"
#include "app/modules/pdv/components/listagem_filtrada/testdata/espera_da_listagem.h"
#include "app/modules/pdv/pages/pdv_listagem/pdv_listagem/components/vendas_listagem_model.h"
#include "app/modules/pdv/pages/pdv_listagem/pdv_listagem/pages/pdv_listagem_page.h"
#include "app/modules/pdv/submodules/fechamento_caixa/testdata/caixa_database_test.h"
#include "app/modules/pdv/submodules/venda/services/venda_service.h"
#include "app/modules/relatorios/components/exportar_button_widget.h"
#include "testing/flow_testing.h"

namespace pdv_listagem_page_test {

using caixa_database_test::dia;

// Amounts come with a no-break space after the currency sign; turning it into a plain one lets the
// tests write "R$ 42,00" literally.
QString semNbsp(QString texto) { return texto.replace(QChar(0xA0), u' '); }

class PdvListagemPageTest : public caixa_database_test::CaixaTelaTest {
protected:
    // The operator lives in the AppController singleton, which outlasts a test. Left set, the
    // cashier of one test would restrict the searches of the next.
    void TearDown() override {
        AppController::instance().setOperador(std::nullopt);
        CaixaTelaTest::TearDown();
    }

    // A finished sale of `total` paid with one method; `cancelada`: by the user.
    void vendaDe(const QString& id, EnumFormaPagamento forma, double total, const QDateTime& quando,
                 bool cancelada = false, const QString& operador = {}) {
        venda(id, forma, total, quando);
        // The inserted sale is completed with its totals and operator. A null QVariant binds as
        // SQL NULL, so a sale without an operator stores NULL and not an empty text.
        db()->execute("UPDATE venda SET valor_total = ?, valor_total_liquido = ?, id_operador = ? WHERE id_venda = ?",
                      {total, total, operador.isEmpty() ? QVariant() : QVariant(operador), id});
        if (cancelada)
            db()->execute("UPDATE venda SET data_hora_deletado = ?, cancelada_pelo_usuario = 1 WHERE id_venda = ?",
                          {BaseDtoTime::toColumn(quando), id});
    }

    // Sales, permissions and the logged operator have to be in place before this call, because the
    // page reads them as it opens.
    PdvListagemPage* abrir() {
        PdvListagemPage::Fontes fontes{std::make_shared<DispositivoClienteRepositoryLocal>(),
                                       std::make_shared<ConfigMesasComandasService>(),
                                       [this](const QString& rota, const QVariantMap& dados) {
                                           // Kept as route, blank, id, for instance
                                           // "/pdv/pdv_venda_resumo v1", so one comparison checks
                                           // both.
                                           rotas << rota + QLatin1Char(' ') + dados.value("idVenda").toString();
                                           return resumo;
                                       }};
        auto* page = new PdvListagemPage(listagem, std::move(fontes), &AppController::instance());
        janela->pushPage(page, QStringLiteral("/pdv/buscar/"));
        // The first search runs a turn after the page shows.
        ScreenTest::waitFor([] { return false; }, 300);
        // The condition is already true before the first search begins, so waiting for it alone
        // could return too early. The fixed wait above lets the search start.
        EXPECT_TRUE(ScreenTest::waitFor([this] { return !listagem->filtrando() && !listagem->isLoading(); }));
        return page;
    }

    QString total() const { return semNbsp(ScreenTest::find<QLabel>(QStringLiteral("TotalNegociacoes"))->text()); }
    // A widget that does not exist counts as not visible, so a false answer covers both a hidden
    // and an absent one.
    static bool visivel(const QString& chave) {
        QWidget* w = ScreenTest::find(chave);
        return w && w->isVisible();
    }

    QStringList rotas;
    RouteResult resumo;
    ConsultaRetida consulta;
    // Members are initialised in declaration order, and this one asks `consulta` for its executor,
    // so it must stay below it.
    std::shared_ptr<PdvListagemController> listagem = std::make_shared<PdvListagemController>(
        PdvListagemController::Servicos{std::make_shared<VendaService>(VendaService::Dependencias{
                                            .repository = std::make_shared<VendaRepositoryLocal>()}),
                                        &AppController::instance(), recibos.comprovantes, permissoes,
                                        consulta.executor()});
};

TEST_F(PdvListagemPageTest, TodaysSalesWithTheirTotalTheCancelledOneMarkedAndTheSummaryOnATap) {
    // The clock of these tests stands at day 3. Of the three sales, "ontem" falls outside today's
    // period and v2 is cancelled, which leaves two rows and a total of 42.
    vendaDe("v1", EnumFormaPagamento::dinheiro, 42, dia(3, 9));
    vendaDe("v2", EnumFormaPagamento::pix, 10, dia(3, 10), true);
    vendaDe("ontem", EnumFormaPagamento::pix, 500, dia(2, 10));
    abrir();
    ASSERT_EQ(listagem->vendas().size(), 2);
    EXPECT_EQ(total(), "R$ 42,00") << "the cancelled sale is listed, not totalled";
    EXPECT_TRUE(visivel(QStringLiteral("ExportarButtonWidget")));
    EXPECT_FALSE(visivel(QStringLiteral("IconBtnVisualizarTotaisCaixa")));
    auto* lista = ScreenTest::find<QListView>(QStringLiteral("Lista Negociacoes"));
    ASSERT_TRUE(lista && lista->isVisible());
    // The latest sale comes first: v2, of 10:00, is row 0 and v1, of 9:00, is row 1.
    const QString cancelada = lista->model()->index(0, 0).data().toString();
    EXPECT_TRUE(cancelada.contains("Nº 001.2 | Cancelada")) << cancelada.toStdString();
    EXPECT_TRUE(cancelada.contains("03/01/2026 10:00")) << cancelada.toStdString();
    ScreenTest::saveScreenshot(QStringLiteral("negociacoes_1366x768"));
    janela->resize(1024, 768);
    ASSERT_TRUE(ScreenTest::settle());
    ScreenTest::saveScreenshot(QStringLiteral("negociacoes_1024x768"));
    // Narrow and tall, the filters wait behind their button.
    janela->resize(768, 1366);
    ASSERT_TRUE(ScreenTest::settle());
    EXPECT_FALSE(visivel(QStringLiteral("FiltrosWidget")));
    EXPECT_TRUE(visivel(QStringLiteral("BtnFiltros")));
    ScreenTest::saveScreenshot(QStringLiteral("negociacoes_768x1366"));
    janela->resize(ScreenTest::kLandscape);
    ASSERT_TRUE(ScreenTest::settle());

    // The summary of the tapped sale, and the list read again when it closes: the sale that was
    // cancelled meanwhile comes back marked.
    ScreenTest::clickRow(lista, lista->model()->index(1, 0));
    ASSERT_TRUE(ScreenTest::waitFor([this] { return rotas.size() == 1; }));
    EXPECT_EQ(rotas.first(), "/pdv/pdv_venda_resumo v1");
    // Written while the summary is still open, so the page can only learn of it by searching again
    // after the route closes.
    db()->execute("UPDATE venda SET data_hora_deletado = ?, cancelada_pelo_usuario = 1 WHERE id_venda = 'v1'",
                  {BaseDtoTime::toColumn(dia(3, 11))});
    // Ends the await inside abrirResumo, which then runs the search.
    resumo.give(std::nullopt);
    ASSERT_TRUE(ScreenTest::waitFor([this] { return !listagem->vendas().isEmpty() && listagem->vendas()[1].vendaCancelada; }));

    // A search that finds nothing: the placeholder and no export.
    ScreenTest::click(ScreenTest::find(QStringLiteral("Chip Situação Ativa")));
    ScreenTest::click(ScreenTest::find(QStringLiteral("BtnFiltrosWidget")));
    ASSERT_TRUE(ScreenTest::waitFor([this] { return listagem->vendas().isEmpty() && !listagem->filtrando(); }));
    EXPECT_TRUE(visivel(QStringLiteral("NenhumRegistroWidget")));
    EXPECT_FALSE(visivel(QStringLiteral("ExportarButtonWidget")));
}

TEST_F(PdvListagemPageTest, SearchingAndExportingWaitOverTheWholePageWithTheRowsFoundBefore) {
    vendaDe("v1", EnumFormaPagamento::dinheiro, 42, dia(3, 9));
    PdvListagemPage* page = abrir();
    // Goes through the button's own menu, whose first action is the PDF, so the page's callback is
    // exercised as well.
    const auto exportarPdf = [] {
        auto* botao = ScreenTest::find<ExportarButtonWidget>(QStringLiteral("ExportarButtonWidget"));
        botao->opcoes()->actions().at(0)->trigger();
    };
    verificarEsperaDaListagem(page, consulta, QStringLiteral("Lista Negociacoes"),
                              QStringLiteral("Buscando negociações"), exportarPdf, QStringLiteral("negociacoes"));
}

TEST_F(PdvListagemPageTest, ACashierSearchesHisOwnSalesWithTheTotalMasked) {
    AppController::instance().setOperador(operadorLogado("Caixa", EnumFuncaoOperador::caixa, "op1"));
    VendaBancoFixture::inserir(*db(), "operador", {{"id_operador", "op1"}, {"nome", "Caixa"}, {"login", "caixa"}});
    VendaBancoFixture::inserir(*db(), "operador", {{"id_operador", "op2"}, {"nome", "Outro"}, {"login", "outro"}});
    PermissoesDto p;
    p.validarVisualizacaoTotaisCaixa = true;
    // Set before the page opens: with this permission in force the total starts masked.
    permissoes->permissoes = p;
    // One sale for each operator, so a search that ignored the operator would find two rows and
    // not one.
    vendaDe("v1", EnumFormaPagamento::dinheiro, 42, dia(3, 9), false, "op1");
    vendaDe("v2", EnumFormaPagamento::pix, 10, dia(3, 10), false, "op2");
    abrir();
    auto* operador = ScreenTest::find<QLineEdit>(QStringLiteral("OperadorBuscaWidget"));
    ASSERT_TRUE(operador);
    EXPECT_FALSE(operador->isEnabled());
    EXPECT_EQ(operador->text(), "Caixa");
    EXPECT_EQ(listagem->vendas().size(), 1);
    EXPECT_EQ(total(), "R$ •••••");
    EXPECT_TRUE(visivel(QStringLiteral("IconBtnVisualizarTotaisCaixa")));
    EXPECT_FALSE(visivel(QStringLiteral("ExportarButtonWidget")));
    ScreenTest::saveScreenshot(QStringLiteral("negociacoes_caixa_mascarado"));
    // Shown (after the authorisation the eye asks for), the total and the export come back.
    listagem->toggleValoresTotaisNegociacoes();
    EXPECT_EQ(total(), "R$ 42,00");
    EXPECT_TRUE(visivel(QStringLiteral("ExportarButtonWidget")));
}

}  // namespace pdv_listagem_page_test
