/*
 * Runs the sale summary page inside a real MainWindow and checks what the operator sees and can
 * press. Each test stores a sale through the fixture's VendaService, opens its summary by id and
 * then finds widgets by object name, so those names are part of what is tested. Most tests open
 * the page through abrir(), which waits until the controller has read the sale; the deletion test
 * builds controller and page itself because it needs its own callbacks. Side menu entries are
 * looked up through entrada(), which sees visible buttons only. Dialogs, Modular and the window
 * are taken down in a fixed order after each test.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QPointer>
#include <QPushButton>

#include "app/app_controller.h"
#include "app/modules/administrativo/impressora_config/testdata/print_settings_root.h"
#include "app/modules/administrativo/nfe_config/services/nfe_config_service.h"
#include "app/modules/cliente/services/cliente_service.h"
#include "app/modules/comprovante/services/i_comprovante_service.h"
#include "app/modules/pdv/components/impressao_comprovantes/impressao_comprovantes_dialog.h"
#include "app/modules/pdv/components/menu_lateral_resumo_venda/menu_lateral_resumo_venda_selecionada_widget.h"
#include "app/modules/pdv/pages/pdv_listagem/pdv_venda_resumo/controllers/pdv_venda_resumo_controller.h"
#include "app/modules/pdv/pages/pdv_listagem/pdv_venda_resumo/pages/pdv_venda_resumo_page.h"
#include "app/modules/pdv/submodules/venda/services/testdata/venda_nota_fiscal_fixture.h"
#include "app/shared/components/dialogs/dialog_route.h"
#include "app/shared/components/dialogs/testdata/close_open_dialogs.h"
#include "app/shared/components/main_window/main_window.h"
#include "app/shared/components/navigation/navigator.h"
#include "app/shared/components/theme/app_theme.h"
#include "app/shared/router/modular.h"
#include "testing/flow_testing.h"
#include "testing/screen_testing.h"

namespace pdv_venda_resumo_page_test {

// Currency text carries a no-break space (U+00A0) after "R$", which would make a comparison with a
// plainly typed "R$ 50,00" fail. The text is taken by value because replace() edits it in place.
QString semNbsp(QString texto) { return texto.replace(QChar(0xA0), u' '); }

class PdvVendaResumoPageTest : public VendaNotaFiscalTest {
protected:
    // The base fixture goes first, since it supplies nfeConfig. The window starts on an empty page
    // named "/pdv/buscar/", which gives the summary a listing route beneath it; the deletion test
    // later pops back to that name.
    void SetUp() override {
        VendaNotaFiscalTest::SetUp();
        app.setNfeConfigDto(NfeConfigService(nfeConfig).get());
        AppTheme().apply(*qApp);
        janela = std::make_unique<MainWindow>();
        auto* pagina = new QWidget;
        janela->replaceAll(pagina, QStringLiteral("/pdv/buscar/"));
        ScreenTest::showAt(janela.get());
    }

    // Dialogs are closed and pending work settled while the window still exists, and the window
    // goes before the base fixture it was built on. Modular is stopped after each test, although
    // only the printing test starts it.
    void TearDown() override {
        closeOpenDialogs();
        ScreenTest::settle();
        Modular::instance().stop();
        janela.reset();
        VendaNotaFiscalTest::TearDown();
    }

    // The services every summary of these tests is built on.
    PdvVendaResumoController::Servicos servicos() {
        // Callbacks are left empty here: abrir() adds the authorisation and printing ones, the
        // deletion test adds its own excluirNegociacao. The controller receives a plain pointer to
        // app, so app must outlive it.
        PdvVendaResumoController::Servicos s;
        s.vendaService = vendas;
        s.notaFiscalService = notaFiscalService;
        s.nfeConfigService = std::make_shared<NfeConfigService>(nfeConfig);
        s.clienteService = std::make_shared<ClienteService>();
        s.appController = &app;
        return s;
    }

    // Opens the summary of a stored sale and returns once it is loaded. With menu left at nullopt
    // the page gets no explicit choice about its menu; false withholds it.
    PdvVendaResumoPage* abrir(const QString& idVenda, std::optional<bool> menu = std::nullopt) {
        PdvVendaResumoController::Servicos s = servicos();
        // Grants the cancellation at once, so no authorisation prompt can hold up a test.
        s.autorizarCancelamento = []() -> QCoro::Task<bool> { co_return true; };
        s.dadosEmpresaService = std::make_shared<DadosEmpresaService>(std::make_shared<DadosEmpresaRepositoryLocal>());
        // The callback is copied now, so a test that prints must fill imprimirComprovantes before
        // it calls abrir(); a later assignment would not reach this controller.
        s.imprimirComprovantes = imprimirComprovantes;
        controller = std::make_shared<PdvVendaResumoController>(s);
        auto* page = new PdvVendaResumoPage(controller, &app, idVenda, menu, {});
        janela->pushPage(page, QStringLiteral("/pdv/pdv_venda_resumo"));
        // The sale is read asynchronously, and base stays empty until it arrives. This is EXPECT
        // because the fatal ASSERT forms cannot be used in a function that returns a value.
        EXPECT_TRUE(ScreenTest::waitFor([this] { return controller->venda().base.has_value(); }));
        ScreenTest::settle();
        return page;
    }

    // Finds a menu entry by its key, not by its label: key "Cancelar nota fiscal" is object name
    // "Menu Cancelar nota fiscal", while its text may read "Cancelar NFC-e". A disabled entry is
    // still found; nullptr means that it is absent or hidden, which is how the tests recognise a
    // closed drawer.
    static QPushButton* entrada(const QString& chave) {
        for (QWidget* w : ScreenTest::visibleWidgets(QStringLiteral("QPushButton")))
            if (w->objectName() == QStringLiteral("Menu ") + chave) return qobject_cast<QPushButton*>(w);
        return nullptr;
    }

    // Members are destroyed in reverse order, so app, declared first, outlives the controller and
    // the window that work with it.
    AppController app;
    BaseCentralizadaDeTeste base;
    std::shared_ptr<VendaService> vendas = std::make_shared<VendaService>(vendaService());
    std::shared_ptr<PdvVendaResumoController> controller;
    // Stays empty except in the printing test.
    std::function<QCoro::Task<>(QWidget*, IPdvDialogos::ComprovantesDaVenda)> imprimirComprovantes;
    std::unique_ptr<MainWindow> janela;
};

// The total follows the lines and not the payment: 2 x 10 + 1 x 30 gives R$ 50,00, although 60 was
// paid in cash.
TEST_F(PdvVendaResumoPageTest, TheSummaryShowsTheSaleItsNfceAndTheMenuOffersWhatTheDocumentAllows) {
    VendaDto v = venda({item("p1", "Arroz", 2, 10), item("p2", "Refrigerante", 1, 30)}, {}, 0,
                       {pagamento(EnumFormaPagamento::dinheiro, 60)});
    v.observacao = QStringLiteral("Entregar no balcão");
    // The stored record replaces v, so the NFC-e is issued for the sale as saved and abrir() gets
    // the id it was saved under.
    v = vendas->saveOrUpdate(v);
    vendas->emitirNotaFiscal(v);
    PdvVendaResumoPage* page = abrir(v.base->id);
    EXPECT_TRUE(page->menuAoLado());
    EXPECT_TRUE(ScreenTest::find(QStringLiteral("CardNotaFiscal")));
    EXPECT_FALSE(ScreenTest::find(QStringLiteral("CardNotaFiscalSubstituta")));
    EXPECT_FALSE(ScreenTest::find(QStringLiteral("CardCliente")));
    EXPECT_TRUE(ScreenTest::find(QStringLiteral("CardObservacao")));
    EXPECT_EQ(semNbsp(ScreenTest::find<QLabel>(QStringLiteral("ValorTotal"))->text()), "R$ 50,00");
    // An authorised NFC-e: cancel it, its reconciliation, or an NF-e in its place.
    for (const char* habilitada : {"Excluir", "Cancelar nota fiscal", "Emitir NF-e"}) {
        // The key is fixed while the label depends on the document, so both are checked
        // separately.
        QPushButton* b = entrada(QString::fromLatin1(habilitada));
        ASSERT_TRUE(b) << habilitada;
        EXPECT_TRUE(b->isEnabled()) << habilitada;
    }
    EXPECT_EQ(entrada("Cancelar nota fiscal")->text(), "Cancelar NFC-e");
    // No NF-e exists for this sale, so its entries are listed but disabled. That differs from
    // "Exportar DANFE", which must be missing altogether and for which entrada() returns nullptr.
    for (const char* desabilitada : {"Consultar Lote NF-e", "Cancelar NF-e", "Exportar DANFE NF-e"}) {
        QPushButton* b = entrada(QString::fromLatin1(desabilitada));
        ASSERT_TRUE(b) << desabilitada;
        EXPECT_FALSE(b->isEnabled()) << desabilitada;
    }
    EXPECT_FALSE(entrada("Exportar DANFE")) << "the NFC-e has no DANFE entry of its own";
    ScreenTest::saveScreenshot(QStringLiteral("resumo_venda_1366x768"));
    // Still wider than tall, so the menu keeps its place beside the summary and only the picture
    // is taken.
    janela->resize(1024, 768);
    ASSERT_TRUE(ScreenTest::settle());
    ScreenTest::saveScreenshot(QStringLiteral("resumo_venda_1024x768"));
    // Portrait: one column, and the menu behind its button.
    janela->resize(768, 1366);
    ASSERT_TRUE(ScreenTest::settle());
    // The page that was already open has to rearrange itself on the resize. The entries now sit in
    // a closed drawer, hence the nullptr for "Excluir" until BtnMenu is clicked.
    EXPECT_FALSE(page->menuAoLado());
    EXPECT_FALSE(entrada("Excluir"));
    ScreenTest::click(ScreenTest::find(QStringLiteral("BtnMenu")));
    ASSERT_TRUE(ScreenTest::settle());
    EXPECT_TRUE(entrada("Excluir"));
    ScreenTest::saveScreenshot(QStringLiteral("resumo_venda_768x1366"));
}

// Passing false must remove both forms of the menu, and with them the button that would open the
// drawer.
TEST_F(PdvVendaResumoPageTest, FromACustomersOrdersTheSummaryHasNoMenu) {
    VendaDto v = venda({item("p1", "Arroz", 2, 10)}, {}, 0, {pagamento(EnumFormaPagamento::dinheiro, 20)});
    v = vendas->saveOrUpdate(v);
    PdvVendaResumoPage* page = abrir(v.base->id, false);
    EXPECT_FALSE(page->menuAoLado());
    EXPECT_FALSE(page->menuEmGaveta());
    EXPECT_FALSE(entrada("Excluir"));
    // findChild also reaches hidden widgets, so this confirms that the button exists in the page
    // and is merely not shown.
    EXPECT_FALSE(page->findChild<QWidget*>(QStringLiteral("BtnMenu"))->isVisible());
}

// From the menu: "Emitir NFC-e", its confirmation and the fiscal step; the NFC-e reaches SEFAZ,
// is authorised, and the summary then shows it and offers its cancellation instead.
TEST_F(PdvVendaResumoPageTest, TheMenuIssuesTheSalesNfceThroughItsStep) {
    // The sale is saved and paid in full but has no fiscal document yet, so issuing is enabled and
    // "ECONF" is not; after authorisation the two swap.
    VendaDto v = venda({item("p1", "Arroz", 2, 10)}, {}, 0, {pagamento(EnumFormaPagamento::dinheiro, 20)});
    v = vendas->saveOrUpdate(v);
    abrir(v.base->id);
    QPushButton* emitir = entrada("Emitir nota fiscal");
    ASSERT_TRUE(emitir);
    EXPECT_EQ(emitir->text(), "Emitir NFC-e");
    ASSERT_TRUE(emitir->isEnabled());
    EXPECT_TRUE(entrada("Imprimir")->isEnabled());
    EXPECT_FALSE(entrada("ECONF")->isEnabled());
    ScreenTest::click(emitir);
    // The confirmation opens in answer to the click, so its button is awaited instead of looked up
    // straight away.
    ScreenTest::click(ScreenTest::shownWhen<QWidget>(QStringLiteral("btn confirmar")));
    // Being visible is not enough: the close button has to be enabled too, and the wait lasts
    // until then.
    QWidget* fechar =
        ScreenTest::shownWhen<QWidget>(QStringLiteral("btn fechar step"), [](QWidget* botao) { return botao->isEnabled(); });
    ASSERT_TRUE(fechar);
    ScreenTest::saveScreenshot(QStringLiteral("resumo_venda_nfce_emitida"));
    ScreenTest::click(fechar);
    // Closing the step lets the summary read the sale again; until then the controller still holds
    // the state without a document.
    ASSERT_TRUE(ScreenTest::waitFor([this] { return controller->temNotaFiscal(); }));
    ASSERT_TRUE(ScreenTest::settle());
    // The menu is drawn again for the new document once the summary has read it back.
    ASSERT_TRUE(ScreenTest::waitFor([] { return entrada("Emitir nota fiscal") && entrada("Cancelar nota fiscal") && entrada("ECONF"); }));
    EXPECT_EQ(controller->notaFiscal()->situacao, EnumSituacaoNotaFiscal::autorizada);
    // The document is checked on both sides: the situation the controller read back, and the note
    // that sefaz holds under the same access key.
    EXPECT_EQ(sefaz.nota(controller->notaFiscal()->chaveAcesso)->situacao, SefazNota::Situacao::Autorizada);
    EXPECT_TRUE(ScreenTest::find(QStringLiteral("CardNotaFiscal")));
    EXPECT_FALSE(entrada("Emitir nota fiscal")->isEnabled());
    EXPECT_TRUE(entrada("Cancelar nota fiscal")->isEnabled());
    EXPECT_TRUE(entrada("ECONF")->isEnabled());
}

// Portrait: the menu is an opaque drawer over a dimmed summary, so its entries never mix with
// the rows behind; a tap on the dim closes it, as its cross does.
TEST_F(PdvVendaResumoPageTest, InPortraitTheMenuIsAnOpaqueDrawerOverADimThatClosesIt) {
    VendaDto v = venda({item("p1", "Arroz", 2, 10), item("p2", "Refrigerante", 1, 30)}, {}, 0,
                       {pagamento(EnumFormaPagamento::dinheiro, 50)});
    v = vendas->saveOrUpdate(v);
    // Resized before the page opens, so the page is first laid out in portrait, unlike the first
    // test, which turns an open page.
    janela->resize(768, 1366);
    PdvVendaResumoPage* page = abrir(v.base->id);
    ASSERT_FALSE(page->menuAoLado());
    // Each pass opens the drawer afresh and closes it by a different widget, so the second pass
    // also proves that it opens again after the dim has closed it.
    for (const char* fechar : {"MenuGavetaFundo", "BtnFecharMenu"}) {
        ScreenTest::click(ScreenTest::find(QStringLiteral("BtnMenu")));
        ASSERT_TRUE(ScreenTest::settle());
        auto* gaveta = page->findChild<QWidget*>(QStringLiteral("MenuLateraResumoVendaSelecionadaWidget Gaveta"));
        ASSERT_TRUE(gaveta && gaveta->isVisible());
        const QImage tela = janela->grab().toImage();
        // The picture covers the whole window, so the drawer's corner is mapped to window
        // coordinates before pixels are read from it.
        const QRect area(gaveta->mapTo(janela.get(), QPoint(0, 0)), gaveta->size());
        // Below the last entry the drawer is its own white, not the summary's ground.
        EXPECT_EQ(tela.pixelColor(area.left() + 20, area.bottom() - 20), QColor(Qt::white));
        // Beside it the summary is dimmed.
        EXPECT_LT(tela.pixelColor(10, area.bottom() - 20).lightness(), AppTheme::background().lightness() - 60);
        if (QString::fromLatin1(fechar) == "MenuGavetaFundo") ScreenTest::saveScreenshot(QStringLiteral("resumo_venda_gaveta_768x1366"));
        QWidget* botao = ScreenTest::find(QString::fromLatin1(fechar));
        ASSERT_TRUE(botao) << fechar;
        ScreenTest::click(botao);
        ASSERT_TRUE(ScreenTest::settle());
        EXPECT_FALSE(gaveta->isVisible()) << fechar;
        // The dim has to go with the drawer whichever way it was closed, or it would stay over the
        // summary and take its clicks.
        EXPECT_FALSE(ScreenTest::find(QStringLiteral("MenuGavetaFundo"))) << fechar;
    }
}

// A shop without a printer: "Imprimir" ends on "Ops!", whose "CONFIGURAR" opens the printer
// settings over the summary, although nothing opened them before; their back button returns
// to the print dialog, and leaving it to the summary, with nothing else left open.
TEST_F(PdvVendaResumoPageTest, PrintingWithoutAPrinterOpensThePrinterSettingsAndBackReturnsToTheSummary) {
    // The no-op deleter lends app to the shared_ptr: app is a member of the fixture and must not
    // be deleted when Modular lets go of it. Modular has to be running before the print callback
    // asks it for the IComprovanteService.
    Modular::instance().start(std::make_shared<PrintSettingsRoot>(std::shared_ptr<AppController>(&app, [](AppController*) {})));
    // Set before abrir(), which copies it. It passes the sale, company, fiscal document and
    // receipt settings on to the real print dialog.
    imprimirComprovantes = [this](QWidget* contexto, IPdvDialogos::ComprovantesDaVenda c) {
        ImpressaoComprovantesDialog::Dados d;
        d.comprovanteService = Modular::get<IComprovanteService>();
        d.vendaService = vendas;
        d.app = &app;
        d.venda = std::move(c.venda);
        d.dadosEmpresa = std::move(c.dadosEmpresa);
        d.notaFiscal = std::move(c.notaFiscal);
        d.configComprovantes = std::move(c.configComprovantes);
        return ImpressaoComprovantesDialog::show(contexto, std::move(d));
    };
    VendaDto v = venda({item("p1", "Arroz", 2, 10)}, {}, 0, {pagamento(EnumFormaPagamento::dinheiro, 20)});
    v = vendas->saveOrUpdate(v);
    PdvVendaResumoPage* page = abrir(v.base->id);
    ASSERT_TRUE(entrada("Imprimir") && entrada("Imprimir")->isEnabled());

    bool configuracoesVistas = false;
    // The reactions are registered before the click on "Imprimir", because that click starts the
    // whole chain. If the dialog shows no "Btn imprimir", nothing is clicked here.
    ScreenTest::whenShown(QStringLiteral("ImpressaoComprovantesDialog"), [](QWidget* dialogo) {
        // Several receipts: the first is ticked and printed.
        if (QWidget* imprimir = ScreenTest::find(QStringLiteral("Btn imprimir"))) {
            for (QWidget* marca : dialogo->findChildren<QWidget*>())
                if (marca->objectName().startsWith(QStringLiteral("Check ")) && marca->objectName() != "CheckSelecionarTodos") {
                    ScreenTest::click(marca);
                    break;
                }
            ScreenTest::click(imprimir);
        }
    });
    // Registered from inside out: the reaction to the settings page must be in place before
    // "CONFIGURAR" is clicked, since that click opens the page.
    ScreenTest::whenShown(QStringLiteral("PrinterErrorDialog"), [&configuracoesVistas](QWidget*) {
        ScreenTest::whenShown(QStringLiteral("ImpressoraConfigPage"), [&configuracoesVistas](QWidget* configuracoes) {
            configuracoesVistas = configuracoes->isVisible();
            ScreenTest::saveScreenshot(QStringLiteral("resumo_venda_configurar_impressora"));
            QWidget* voltar = nullptr;
            // The page may hold hidden back buttons as well, so a visible one is picked.
            for (QWidget* w : configuracoes->findChildren<QWidget*>(QStringLiteral("AppBarBack")))
                if (w->isVisible()) voltar = w;
            // A fatal failure inside a lambda leaves only the lambda; the test body goes on.
            ASSERT_TRUE(voltar) << "the settings offer a way back";
            ScreenTest::click(voltar);
        });
        ScreenTest::click(ScreenTest::findButton(QStringLiteral("CONFIGURAR")));
    });
    ScreenTest::click(entrada("Imprimir"));
    // This must be fatal: the waits below look for the absence of the settings page and the error
    // dialog, and would also succeed if neither had ever opened.
    ASSERT_TRUE(ScreenTest::waitFor([&configuracoesVistas] { return configuracoesVistas; }, 20000));
    EXPECT_TRUE(ScreenTest::waitFor([] { return ScreenTest::find(QStringLiteral("ImpressoraConfigPage")) == nullptr; }));
    EXPECT_TRUE(ScreenTest::waitFor([] { return ScreenTest::find(QStringLiteral("PrinterErrorDialog")) == nullptr; }));
    // Back where the operator was: the print dialog when it lists receipts, then the summary.
    if (DialogRoute* impressao = Navigator::instance().topDialog()) {
        EXPECT_EQ(impressao->objectName(), QStringLiteral("ImpressaoComprovantesDialog"));
        impressao->dismiss();
    }
    EXPECT_TRUE(ScreenTest::waitFor([] { return Navigator::instance().topDialog() == nullptr; }));
    // The same page object must be current again, not a newly built summary.
    EXPECT_EQ(janela->currentPage(), page);
    EXPECT_TRUE(page->isVisible());
}

// "Excluir" brings the operator back to the listing, wherever it stands: a page of its own, or
// (opened from the counter's side menu, which stays open under it) a route over that menu. The
// deleted sale's summary, while it lasts, offers neither its deletion nor an NFC-e again.
TEST_F(PdvVendaResumoPageTest, DeletingTheSaleReturnsToTheListingAndOffersNoDeletionOrNfceAgain) {
    // Both passes delete a sale the same way; they differ in what lies under the listing. In the
    // second, the listing is pushed over an open drawer route, and returning must stop at the
    // listing without closing that route.
    for (const bool sobreOMenu : {false, true}) {
        SCOPED_TRACE(sobreOMenu ? "listing over the counter's menu" : "listing as a page");
        if (sobreOMenu) {
            janela->replaceAll(new QWidget, QStringLiteral("/pdv/"));
            auto* menu = new DialogRoute(janela.get());
            menu->setObjectName(QStringLiteral("MenuLateralRoute"));
            menu->setEndDrawer(new QWidget, 300);
            DialogRoute::launch(menu);
            Navigator::instance().push(new QWidget, QStringLiteral("/pdv/buscar/"));
        }
        VendaDto v = venda({item("p1", "Arroz", 2, 10)}, {}, 0, {pagamento(EnumFormaPagamento::dinheiro, 20)});
        v = vendas->saveOrUpdate(v);
        PdvVendaResumoController::Servicos s = servicos();
        // Stands in for the deletion dialog: it marks the sale cancelled, cancels it in the
        // service and returns the changed record, from which the controller must learn the new
        // state.
        s.excluirNegociacao = [this](QWidget*, VendaDto venda) -> QCoro::Task<VendaDto> {
            venda.vendaCancelada = true;
            vendas->cancelar(venda);
            co_return venda;
        };
        controller = std::make_shared<PdvVendaResumoController>(s);
        MenuLateraResumoVendaSelecionadaWidget::Acoes acoes;
        // Goes back by route name, which works for both passes because the listing is called
        // "/pdv/buscar/" in each.
        acoes.voltarParaListagem = [] { Navigator::instance().popUntil(QStringLiteral("/pdv/buscar/")); };
        // Returning to the listing may destroy the page, and QPointer then turns null, so the
        // later wait can accept either a destroyed or a hidden page.
        QPointer<PdvVendaResumoPage> page = new PdvVendaResumoPage(controller, &app, v.base->id, std::nullopt, std::move(acoes));
        Navigator::instance().push(page, QStringLiteral("/pdv/pdv_venda_resumo"));
        ASSERT_TRUE(ScreenTest::waitFor([this] { return controller->venda().base.has_value(); }));
        // Not settled: an open route counts as work in progress.
        ASSERT_TRUE(ScreenTest::waitFor([] { return entrada("Excluir") && entrada("Excluir")->isEnabled(); }));
        ASSERT_TRUE(entrada("Emitir nota fiscal") && entrada("Emitir nota fiscal")->isEnabled());

        ScreenTest::click(entrada("Excluir"));
        EXPECT_TRUE(ScreenTest::waitFor([] { return Navigator::instance().currentRouteName() == QStringLiteral("/pdv/buscar/"); }))
            << Navigator::instance().currentRouteName().toStdString();
        EXPECT_TRUE(ScreenTest::waitFor([&page] { return page.isNull() || !page->isVisible(); }));
        // The controller is held by the fixture and outlives the page, so its state can still be
        // examined after the return.
        EXPECT_TRUE(controller->venda().vendaCancelada.value_or(false));
        EXPECT_FALSE(controller->podeEmitirNotaFiscal());
        // In the second pass the drawer route is still open under the listing and has to be closed
        // before the window is reused or destroyed.
        closeOpenDialogs();
        ScreenTest::settle();
    }
}

}  // namespace pdv_venda_resumo_page_test
