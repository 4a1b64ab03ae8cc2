#include "app/modules/conta_pagar_receber/submodules/recebimento_pagamento/pages/recebimento_pagamento_page.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QFontInfo>
#include <QLabel>
#include <QScrollArea>
#include <QScopeGuard>
#include <QScrollBar>

#include "app/modules/conta_pagar_receber/submodules/recebimento_pagamento/controllers/recebimento_pagamento_controller.h"
#include "app/modules/conta_pagar_receber/submodules/recebimento_pagamento/recebimento_pagamento_module.h"
#include "app/modules/administrativo/financeiro_config/services/financeiro_config_service.h"
#include "app/modules/conta_pagar_receber/services/conta_pagar_receber_service.h"
#include "app/modules/pdv/components/menu_lateral_widget.h"
#include "app/modules/pdv/submodules/venda/stores/venda_cliente_store.h"
#include "app/modules/pdv/testdata/pdv_tela_fixture.h"
#include "app/shared/components/widgets/load_widget.h"
#include "testing/screen_testing.h"

namespace recebimento_pagamento_page_test {

// "Recebimentos" opened from the counter's menu for Ana, on the counter's real database at
// 2 January 2026 10:00, the register open. Ana owes two instalments of a finished sale: R$ 100,00
// due on 1 December (32 days late under 2 % a month and a 2 % fine) and R$ 50,00 due on
// 1 February.
class RecebimentoPagamentoPageTest : public PdvTelaTest {
protected:
    void SetUp() override {
        PdvTelaTest::SetUp();
        rotasAlemDoPdv = {ModuleRoute::mount(QStringLiteral("/recebimento_pagamento"),
                                             std::make_shared<RecebimentoPagamentoModule>())};
        abrirCaixaNoBanco();
        db()->execute("UPDATE financeiro_config SET tipo_juros = 0, juros_percentual = 2, multa_percentual = 2, carencia = 0");
        VendaBancoFixture::inserir(*db(), "cliente", {{"id_cliente", "ana"}, {"nome", "Ana"}});
        VendaBancoFixture::inserir(*db(), "venda", {{"id_venda", "v0"}, {"tipo_venda", 1}, {"id_cliente", "ana"},
                                                    {"data_hora_finalizada", "2025-11-01T10:00:00.000"}});
        conta("atrasada", "001.5-1/2", 100, "2025-12-01T00:00:00.000");
        conta("em-dia", "001.5-2/2", 50, "2026-02-01T00:00:00.000");
    }

    void conta(const QString& id, const QString& documento, double valor, const QString& vencimento) {
        VendaBancoFixture::inserir(*db(), "conta_pagar_receber",
                                   {{"id_conta_pagar_receber", id}, {"data_hora_criado", "2025-11-01T10:00:00.000"},
                                    {"tipo_conta", 0}, {"id_cliente", "ana"}, {"id_venda", "v0"},
                                    {"positiva_negativa", 1}, {"valor", valor}, {"vencimento", vencimento},
                                    {"documento", documento}});
    }

    // The counter for Ana in a window of `size`, its menu's "Recebimentos" pressed.
    RecebimentoPagamentoPage* abrirRecebimentos(QSize size) {
        pdv = abrir(size);
        if (!pdv) return nullptr;
        ClienteDto ana;
        ana.base = BaseDtoFields{QStringLiteral("ana"), QDateTime(QDate(2025, 1, 1), QTime(8, 0)), {}, {}};
        ana.nome = QStringLiteral("Ana");
        pdv->controller()->venda()->setCliente(VendaClienteStoreFactory::fromClienteDto(ana, QString()));
        const bool paisagem = size.width() > size.height();
        ScreenTest::click(ScreenTest::shownWhen(paisagem ? QStringLiteral("BtnMenuPdvLandScape") : QStringLiteral("BtnMenuPdvPortrait")));
        QWidget* menu = ScreenTest::shownWhen(QStringLiteral("MenuLateralWidget"));
        if (!menu) return nullptr;
        ScreenTest::click(menu->findChild<QWidget*>(QStringLiteral("MenuLateral Recebimentos")));
        return carregada();
    }

    // The receipt page once its lines are read and shown.
    static RecebimentoPagamentoPage* carregada() {
        auto* page = ScreenTest::shownWhen<RecebimentoPagamentoPage>(QStringLiteral("RecebimentoPagamentoPage"));
        const auto mostrada = [page] {
            auto* confirmar = page->findChild<QWidget*>(QStringLiteral("Confirmar"));
            return !page->controller()->isLoading() && confirmar && confirmar->isVisible();
        };
        return page && ScreenTest::waitFor(mostrada) ? page : nullptr;
    }

    static QString texto(QWidget* page, const QString& chave) {
        auto* label = page->findChild<QLabel*>(chave);
        // Money is written with a no-break space after "R$".
        return label ? label->text().replace(QChar(0xA0), QLatin1Char(' ')) : QStringLiteral("(sem %1)").arg(chave);
    }

    static QString totais(QWidget* page) {
        return QStringList{texto(page, "Subtotal"), texto(page, "Juros"), texto(page, "Multa"), texto(page, "Total")}.join(" | ");
    }

    static QWidget* linha(QWidget* page, const QString& id) {
        return page->findChild<QWidget*>(QStringLiteral("Recebimento ") + id);
    }

    // Where `widget` lies on the page.
    static QRect naPagina(QWidget* page, QWidget* widget) {
        return QRect(widget->mapTo(page, QPoint(0, 0)), widget->size());
    }

    // Ana's instalments 3 to 30, R$ 10,00 each: enough to scroll in portrait.
    void maisVinteEOitoContas() {
        for (int i = 3; i <= 30; ++i)
            conta(QStringLiteral("mais-%1").arg(i), QStringLiteral("001.5-%1/30").arg(i), 10,
                  QDate(2026, 2, 1).addMonths(i - 2).toString(Qt::ISODate) + QStringLiteral("T00:00:00.000"));
    }

    // Scrolled to the end in portrait, the last row stands clear of the totals lying over the
    // list's foot, with 172 or more free under it, and a tap on its box reaches it.
    static void ultimaLinhaLivreDosTotais(QWidget* page) {
        auto* lista = page->findChild<QScrollArea*>(QStringLiteral("RecebimentosPagamentosListWidget"));
        QWidget* cartao = page->findChild<QWidget*>(QStringLiteral("TotaisWidget"));
        ASSERT_TRUE(lista && cartao);
        ASSERT_GT(lista->verticalScrollBar()->maximum(), 0) << "enough rows to scroll";
        lista->verticalScrollBar()->setValue(lista->verticalScrollBar()->maximum());
        ScreenTest::settle(1000);
        auto* ultima = page->findChild<QCheckBox*>(QStringLiteral("Selecionar 001.5-30/30"));
        ASSERT_NE(ultima, nullptr);
        const QRect areaUltima = naPagina(page, linha(page, "mais-30"));
        EXPECT_LE(areaUltima.bottom(), naPagina(page, cartao).top()) << "the last row scrolls clear of the totals";
        EXPECT_GE(page->height() - areaUltima.bottom() - 1, 172);
        const QPoint meio = ultima->mapTo(page, ultima->rect().center());
        EXPECT_EQ(page->childAt(meio), ultima) << "nothing lies over the last row's box";
    }

    PdvPage* pdv = nullptr;
};

// In portrait the list fills the page and the totals and "Confirmar" lie over its foot; the
// list keeps 172 free under its last row, so scrolled to the end that row stands clear of the
// totals and a tap on its box reaches it.
TEST_F(RecebimentoPagamentoPageTest, InPortraitTheTotalsLieOverTheListWhoseLastRowScrollsClearOfThem) {
    maisVinteEOitoContas();
    RecebimentoPagamentoPage* page = abrirRecebimentos(QSize(768, 1366));
    ASSERT_NE(page, nullptr);
    auto* lista = page->findChild<QScrollArea*>(QStringLiteral("RecebimentosPagamentosListWidget"));
    QWidget* cartao = page->findChild<QWidget*>(QStringLiteral("TotaisWidget"));
    auto* confirmar = page->findChild<QAbstractButton*>(QStringLiteral("Confirmar"));
    ASSERT_TRUE(lista && cartao && confirmar);
    const QRect areaLista = naPagina(page, lista);
    EXPECT_EQ(areaLista.width(), page->width()) << "the list takes the whole width";
    EXPECT_EQ(areaLista.bottom(), page->rect().bottom()) << "and reaches the foot of the page";
    for (QWidget* peca : {cartao, static_cast<QWidget*>(confirmar)}) {
        SCOPED_TRACE(peca->objectName().toStdString());
        EXPECT_TRUE(areaLista.contains(naPagina(page, peca))) << "over the list, not under it";
        EXPECT_GE(naPagina(page, peca).top(), page->height() - 172) << "within the foot the list keeps free";
    }
    EXPECT_LT(naPagina(page, cartao).bottom(), naPagina(page, confirmar).top()) << "the card above the button";

    ultimaLinhaLivreDosTotais(page);
    if (HasFatalFailure()) return;
    ScreenTest::click(page->findChild<QCheckBox*>(QStringLiteral("Selecionar 001.5-30/30")));
    EXPECT_EQ(totais(page), "R$ 10,00 | R$ 0,00 | R$ 0,00 | R$ 10,00");
    EXPECT_TRUE(confirmar->isEnabled());
    ScreenTest::saveScreenshot(QStringLiteral("recebimento_pagamento_768x1366"));
}

// Where the theme's font is missing, a taller stand-in makes the totals taller than the 172 the
// list keeps free under its last row; the list then keeps their whole height, or the last row
// would stay under the card.
TEST_F(RecebimentoPagamentoPageTest, InPortraitTallerTotalsKeepTheLastRowClearOfThem) {
    maisVinteEOitoContas();
    const QFont tema = QApplication::font();
    const auto deVolta = qScopeGuard([tema] { QApplication::setFont(tema); });
    QFont maior = tema;
    maior.setPixelSize(tema.pixelSize() + 5);
    QApplication::setFont(maior);
    RecebimentoPagamentoPage* page = abrirRecebimentos(QSize(768, 1366));
    ASSERT_NE(page, nullptr);
    QWidget* totais = page->findChild<QWidget*>(QStringLiteral("TotaisWidget"))->parentWidget();
    ASSERT_GT(totais->height(), 172) << "the stand-in font does make the totals taller";
    ultimaLinhaLivreDosTotais(page);
}

// Without instalments the empty notice stays clear of the totals lying over the foot.
TEST_F(RecebimentoPagamentoPageTest, InPortraitTheEmptyNoticeStaysClearOfTheTotals) {
    db()->execute("DELETE FROM conta_pagar_receber");
    RecebimentoPagamentoPage* page = abrirRecebimentos(QSize(768, 1366));
    ASSERT_NE(page, nullptr);
    auto* aviso = page->findChild<QLabel*>(QStringLiteral("NenhumRegistroMessage"));
    QWidget* cartao = page->findChild<QWidget*>(QStringLiteral("TotaisWidget"));
    ASSERT_TRUE(aviso && cartao);
    EXPECT_EQ(aviso->text(), QStringLiteral("Nenhum registro encontrado."));
    EXPECT_LE(naPagina(page, aviso).bottom(), page->height() - 172);
    EXPECT_FALSE(page->findChild<QAbstractButton*>(QStringLiteral("Confirmar"))->isEnabled());
}

TEST_F(RecebimentoPagamentoPageTest, TheOverdueInstalmentShowsItsChargesAndTickedGoesToTheSale) {
    for (const QSize size : {ScreenTest::kLandscape, QSize(1024, 768)}) {
        SCOPED_TRACE(size.width());
        RecebimentoPagamentoPage* page = abrirRecebimentos(size);
        ASSERT_NE(page, nullptr);
        ASSERT_NE(linha(page, "atrasada"), nullptr);
        ASSERT_NE(linha(page, "em-dia"), nullptr);
        EXPECT_NE(linha(page, "atrasada")->findChild<QLabel*>("Vencido"), nullptr);
        EXPECT_EQ(linha(page, "em-dia")->findChild<QLabel*>("Vencido"), nullptr);
        EXPECT_EQ(texto(linha(page, "atrasada"), "Valor recebimento"), "R$ 104,13");
        EXPECT_EQ(texto(linha(page, "em-dia"), "Valor recebimento"), "R$ 50,00");
        auto* confirmar = ScreenTest::find<QAbstractButton>(QStringLiteral("Confirmar"));
        ASSERT_NE(confirmar, nullptr);
        EXPECT_FALSE(confirmar->isEnabled()) << "nothing changed yet";
        EXPECT_EQ(totais(page), "R$ 0,00 | R$ 0,00 | R$ 0,00 | R$ 0,00");
        const QFont subtotal = page->findChild<QLabel*>("Subtotal")->font();
        const QFont total = page->findChild<QLabel*>("Total")->font();
        EXPECT_TRUE(total.bold());
        EXPECT_FALSE(subtotal.bold());
        EXPECT_EQ(QFontInfo(total).pixelSize(), QFontInfo(subtotal).pixelSize()) << "the total no smaller than the rows above";

        ScreenTest::click(page->findChild<QCheckBox*>("Selecionar 001.5-1/2"));
        EXPECT_EQ(totais(page), "R$ 100,00 | R$ 2,13 | R$ 2,00 | R$ 104,13");
        EXPECT_TRUE(confirmar->isEnabled());
        ScreenTest::saveScreenshot(QStringLiteral("recebimento_pagamento_%1x%2").arg(size.width()).arg(size.height()));

        ScreenTest::click(confirmar);
        ASSERT_TRUE(ScreenTest::waitFor([this] { return !pdv->controller()->venda()->recebimentos().isEmpty(); }));
        EXPECT_EQ(ScreenTest::find(QStringLiteral("RecebimentoPagamentoPage")), nullptr);
        const auto& recebimentos = pdv->controller()->venda()->recebimentos();
        ASSERT_EQ(recebimentos.size(), 1);
        EXPECT_EQ(recebimentos.first()->contaPagarReceber.documento, "001.5-1/2");
        EXPECT_DOUBLE_EQ(recebimentos.first()->valorLiquido(), 104.13);
        EXPECT_DOUBLE_EQ(pdv->controller()->venda()->valorTotalLiquidoRecebimentos(), 104.13);
        EXPECT_EQ(ScreenTest::find(QStringLiteral("MenuLateralWidget")), nullptr) << "the menu closes with the choice";
        fecharBalcao();
        abrirCaixaNoBanco();
    }
}

// The received instalment is paid with the sale in cash on the payment page; the finished sale
// writes its receipt with the charges of the moment it was prepared, and the instalment is no
// longer open.
TEST_F(RecebimentoPagamentoPageTest, TheTickedInstalmentIsPaidWithTheSaleAndSettled) {
    RecebimentoPagamentoPage* page = abrirRecebimentos(ScreenTest::kLandscape);
    ASSERT_NE(page, nullptr);
    ScreenTest::click(page->findChild<QCheckBox*>("Selecionar 001.5-1/2"));
    ScreenTest::click(ScreenTest::find(QStringLiteral("Confirmar")));
    ASSERT_TRUE(ScreenTest::waitFor([this] { return !pdv->controller()->venda()->recebimentos().isEmpty(); }));
    ScreenTest::settle(2000);

    std::optional<QCoro::Task<>> pagamento = pdv->controller()->pagamento();
    QWidget* pagina = ScreenTest::shownWhen(QStringLiteral("PdvPagamentoPage"));
    ASSERT_NE(pagina, nullptr);
    // The payment page takes keys once its first 400 ms have passed.
    relogio.advance(400);
    ScreenTest::settle(2000);
    ScreenTest::press(QApplication::focusWidget() ? QApplication::focusWidget() : pagina, Qt::Key_F9);
    ASSERT_TRUE(ScreenTest::waitFor([this] {
        relogio.advance(100);
        return !Navigator::instance().topDialog() && !ScreenTest::find(QStringLiteral("PdvPagamentoPage"));
    }));
    const QList<SqlRow> recebidos = db()->rawQuery(
        "SELECT id_conta_pagar_receber, valor, juros_reais, multa_reais, valor_liquido, valor_liquidado "
        "FROM recebimento_pagamento WHERE data_hora_deletado IS NULL");
    ASSERT_EQ(recebidos.size(), 1);
    EXPECT_EQ(recebidos.first().value("id_conta_pagar_receber").toString(), "atrasada");
    EXPECT_DOUBLE_EQ(recebidos.first().value("juros_reais").toDouble(), 2.13);
    EXPECT_DOUBLE_EQ(recebidos.first().value("multa_reais").toDouble(), 2.00);
    EXPECT_DOUBLE_EQ(recebidos.first().value("valor_liquido").toDouble(), 104.13);
    EXPECT_DOUBLE_EQ(recebidos.first().value("valor_liquidado").toDouble(), 104.13);
    ContaPagarReceberService contas(std::make_shared<ContaPagarReceberRepositoryLocal>());
    const QList<ContaPagarReceberDto> abertas = contas.get(QStringLiteral("ana"), QString());
    ASSERT_EQ(abertas.size(), 1);
    EXPECT_EQ(abertas.first().documento, "001.5-2/2");
}

// Opened again for a sale that already carries Ana's February instalment: it comes first and
// ticked, the other follows unticked, and nothing is to confirm until the ticks change;
// unticking it and confirming takes the receipt off the sale.
TEST_F(RecebimentoPagamentoPageTest, TheSalesOwnReceiptsComeFirstTickedAndUntickedLeaveTheSale) {
    RecebimentoPagamentoPage* page = abrirRecebimentos(ScreenTest::kLandscape);
    ASSERT_NE(page, nullptr);
    ScreenTest::click(page->findChild<QCheckBox*>("Selecionar 001.5-2/2"));
    ScreenTest::click(ScreenTest::find(QStringLiteral("Confirmar")));
    ASSERT_TRUE(ScreenTest::waitFor([this] { return !pdv->controller()->venda()->recebimentos().isEmpty(); }));
    ScreenTest::settle(2000);

    ScreenTest::click(ScreenTest::find(QStringLiteral("BtnMenuPdvLandScape")));
    QWidget* menu = ScreenTest::shownWhen(QStringLiteral("MenuLateralWidget"));
    ASSERT_NE(menu, nullptr);
    ScreenTest::click(menu->findChild<QWidget*>(QStringLiteral("MenuLateral Recebimentos")));
    page = carregada();
    ASSERT_NE(page, nullptr);
    const RecebimentoPagamentoStores& linhas = page->controller()->recebimentosPagamentos();
    ASSERT_EQ(linhas.size(), 2);
    EXPECT_EQ(linhas[0]->contaPagarReceber.documento, "001.5-2/2");
    EXPECT_TRUE(linhas[0]->selecionado());
    EXPECT_EQ(linhas[1]->contaPagarReceber.documento, "001.5-1/2");
    EXPECT_FALSE(linhas[1]->selecionado());
    auto* confirmar = ScreenTest::find<QAbstractButton>(QStringLiteral("Confirmar"));
    EXPECT_FALSE(confirmar->isEnabled());
    EXPECT_EQ(totais(page), "R$ 50,00 | R$ 0,00 | R$ 0,00 | R$ 50,00");

    ScreenTest::click(page->findChild<QCheckBox*>("Selecionar 001.5-2/2"));
    ASSERT_TRUE(confirmar->isEnabled());
    ScreenTest::click(confirmar);
    ASSERT_TRUE(ScreenTest::waitFor([this] { return pdv->controller()->venda()->recebimentos().isEmpty(); }));
}

// The sale's receipts come first and ticked; untick them and the choice is empty again, which a
// closed register does not stop, while ticking one with the register closed is refused.
TEST_F(RecebimentoPagamentoPageTest, AClosedRegisterRefusesASelectionButNotAnEmptyOne) {
    RecebimentoPagamentoPage* page = abrirRecebimentos(ScreenTest::kLandscape);
    ASSERT_NE(page, nullptr);
    RecebimentoPagamentoController& c = *page->controller();
    ASSERT_EQ(c.recebimentosPagamentos().size(), 2);
    db()->execute("UPDATE fechamento_caixa SET data_fechamento = '2026-01-02T09:00:00.000'");
    EXPECT_TRUE(c.confirmar().isEmpty());

    ScreenTest::click(page->findChild<QCheckBox*>("Selecionar todos"));
    EXPECT_TRUE(c.selecionarTodos());
    EXPECT_TRUE(page->findChild<QCheckBox*>("Selecionar 001.5-2/2")->isChecked());
    QString mensagem;
    ScreenTest::whenShown(QStringLiteral("dialog error"), [&](QWidget*) {
        mensagem = ScreenTest::find<QLabel>(QStringLiteral("DialogMessage"))->text();
        ScreenTest::click(ScreenTest::find(QStringLiteral("BtnOkErrorDialog")));
    });
    ScreenTest::click(ScreenTest::find(QStringLiteral("Confirmar")));
    ASSERT_TRUE(ScreenTest::waitFor([&] { return !mensagem.isEmpty(); }));
    EXPECT_EQ(mensagem, QStringLiteral("Não é possível realizar esta operação com o caixa fechado."));
    EXPECT_NE(ScreenTest::find(QStringLiteral("RecebimentoPagamentoPage")), nullptr) << "the page stays";
    EXPECT_TRUE(pdv->controller()->venda()->recebimentos().isEmpty());

    // Unticking one clears "Selecionar todos"; unticking both gives the hash loaded back.
    ScreenTest::click(page->findChild<QCheckBox*>("Selecionar 001.5-2/2"));
    EXPECT_FALSE(page->findChild<QCheckBox*>("Selecionar todos")->isChecked());
    ScreenTest::click(page->findChild<QCheckBox*>("Selecionar 001.5-1/2"));
    EXPECT_FALSE(c.temAlteracao());
    EXPECT_FALSE(ScreenTest::find<QAbstractButton>(QStringLiteral("Confirmar"))->isEnabled());
}

// "Carregando recebimentos" covers the page while the lines are read, and goes once they are
// there.
TEST_F(RecebimentoPagamentoPageTest, TheLoadingOverlayCoversThePageWhileTheLinesAreRead) {
    auto controller = std::make_shared<RecebimentoPagamentoController>(
        std::make_shared<ContaPagarReceberService>(std::make_shared<ContaPagarReceberRepositoryLocal>()),
        std::make_shared<FinanceiroConfigService>(std::make_shared<FinanceiroConfigRepositoryLocal>(), nullptr), nullptr);
    VendaDto venda;
    venda.cliente = VendaClienteDto();
    venda.cliente->idCliente = QStringLiteral("ana");
    RecebimentoPagamentoPage page(controller, venda);
    // Whether the overlay with its text covered the page at each change the page was told of.
    QList<bool> coberta;
    QObject::connect(controller.get(), &RecebimentoPagamentoController::changed, &page, [&] {
        auto* carregando = page.findChild<LoadWidget*>();
        auto* texto = carregando ? carregando->findChild<QLabel*>(QStringLiteral("Carregando recebimentos")) : nullptr;
        coberta << (carregando && carregando->shown() && texto && texto->text() == QStringLiteral("Carregando recebimentos"));
    });
    page.resize(ScreenTest::kLandscape);
    page.show();
    ASSERT_TRUE(ScreenTest::waitFor([&] { return coberta.size() == 2; }));
    EXPECT_EQ(coberta, (QList<bool>{true, false}));
    EXPECT_EQ(controller->recebimentosPagamentos().size(), 2);
    EXPECT_NE(linha(&page, "atrasada"), nullptr);
}

}  // namespace recebimento_pagamento_page_test
