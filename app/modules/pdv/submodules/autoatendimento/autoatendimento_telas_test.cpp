/*
 * Takes the kiosk's screens through whole orders inside the real counter page: start, sale,
 * delivery option, document entry and order done. The fixture opens the counter with the kiosk's
 * sale kind and answers the supervisor's authorisation itself, while a clock moved by the tests
 * drives the countdown. Several tests run in both orientations because the upright layout puts the
 * order's summary on a second view, which adds a step before the delivery option. Sales are set up
 * through the controller, and the outcome is read from the widgets, the controller's state and the
 * window's page count. The last test compares pixels to check that a dialog still dims the page
 * after the window turns.
 */
#include <gtest/gtest.h>

#include <QLineEdit>

#include "app/app_autoatendimento_kiosk.h"
#include "app/modules/pdv/components/pdv_bottom_widget.h"
#include "app/shared/utils/autoatendimento_utils.h"

#include <QAbstractButton>
#include <QLabel>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>

#include "app/modules/administrativo/operadores/components/dialogs/solicitar_permissao_admin_dialog.h"
#include "app/modules/pdv/submodules/autoatendimento/pages/autoatendimento_pedido_realizado_page.h"
#include "app/modules/pdv/testdata/pdv_tela_fixture.h"
#include "app/shared/components/dialogs/dialog_route.h"
#include "app/shared/components/dialogs/info_dialog.h"
#include "app/shared/components/widgets/window_backdrop.h"
#include "pkg_utils/extensions/double_extension.h"
#include "testing/venda_de_teste.h"

namespace autoatendimento_telas_test {

// The kiosk as the dashboard opens it: the counter at "/pdv/" with the kiosk's sale kind, its
// settings in the file and this device's register open.
class AutoatendimentoTelasTest : public PdvTelaTest {
protected:
    void SetUp() override {
        PdvTelaTest::SetUp();
        // As the shell does: the kit's buttons then leave out their shortcut texts.
        AutoatendimentoUtils::setKiosk(std::make_shared<AppAutoatendimentoKiosk>(*app));
        abrirCaixaNoBanco();
        // Applies to all products, so the first one in the controller's list can be sold in these
        // tests.
        db()->execute("UPDATE produto SET exibido_no_autoatendimento = 1");
        // The delivery options are on, so "CONTINUAR" leads to that page. No POS is linked in this
        // row, and the payment page reached later is captured without payment forms.
        VendaBancoFixture::inserir(*db(), "config_autoatendimento",
                                   {{"id_config_autoatendimento", "k"}, {"habilitado", 1}, {"opcoes_entrega_habilitadas", 1}});
        // The authorisation asked of a supervisor: recorded and answered as the test says.
        SolicitarPermissaoAdminDialog::setHandler(
            [this](const SolicitacaoPermissaoAdmin& s) -> QCoro::Task<std::optional<OperadorDto>> {
                permissoes << s.mensagem;
                // Empty by default, which is a refusal, so the kiosk is kept unless a test assigns
                // an operator.
                co_return autorizador;
            });
    }
    void TearDown() override {
        // The handler and the kiosk are set through static functions and would outlast this test.
        // The handler also captures this fixture, so it has to be cleared before the fixture is
        // destroyed.
        SolicitarPermissaoAdminDialog::setHandler({});
        AutoatendimentoUtils::setKiosk(nullptr);
        PdvTelaTest::TearDown();
    }
    // The sale kind travels as the enum's integer value in the route's arguments. It is what makes
    // the counter page open as a kiosk.
    PdvPage* abrirQuiosque(QSize size) {
        return abrir(size, {{QStringLiteral("tipoVenda"), static_cast<int>(EnumTipoVenda::autoatendimento)}});
    }
    // Tells the two rounds apart in traces and screenshot names, as in "768x1366".
    static QString nome(QSize size) { return QStringLiteral("%1x%2").arg(size.width()).arg(size.height()); }
    // A tap on the middle of a text of the page, not on a button.
    static void tocar(const QString& texto) {
        for (QWidget* w : ScreenTest::visibleWidgets(QStringLiteral("QLabel")))
            if (auto* rotulo = qobject_cast<QLabel*>(w); rotulo && rotulo->text() == texto) return ScreenTest::click(rotulo);
        // Reached when no visible label has the text. ADD_FAILURE records this without stopping
        // the test, so the caller goes on to its own checks.
        ADD_FAILURE() << "no text " << texto.toStdString();
    }
    QString rotaAtual() const { return window->currentPageName(); }
    // The sale's one line: a kilo of picanha at `valor`.
    static void venderUmQuilo(PdvController& c, double valor) {
        // With quantity 1 the sale's total equals `valor`, which lets a test place the total one
        // cent above a limit.
        c.venda()->setItens({linhaDeVenda(QStringLiteral("i1"), QStringLiteral("picanha"), QStringLiteral("Picanha"), 1, valor,
                                          QStringLiteral("KG"))});
    }
    // The sale screen's "CONTINUAR" once it can be pressed.
    static QAbstractButton* continuar() {
        // The button is looked up again on each call instead of being kept, and the result is null
        // if it does not become enabled.
        return ScreenTest::shownWhen<QAbstractButton>(QStringLiteral("pdv pagamento button"),
                                                      [](QAbstractButton* b) { return b->isEnabled(); });
    }

    QStringList permissoes;
    std::optional<OperadorDto> autorizador;
};

// Each round goes from the start screen through a refused exit, a tap, a first product and the
// search, then resets the kiosk so that the next size starts from the same state.
TEST_F(AutoatendimentoTelasTest, TheStartScreenStartsAnOrderOnATapAndIsLeftOnlyWithAnAuthorisation) {
    for (QSize size : {QSize(768, 1366), ScreenTest::kLandscape}) {
        SCOPED_TRACE(nome(size).toStdString());
        PdvPage* page = abrirQuiosque(size);
        ASSERT_NE(page, nullptr);
        EXPECT_TRUE(app->autoatendimentoAtivo());
        ASSERT_NE(ScreenTest::shownWhen(QStringLiteral("AutoatendimentoInicioWidget")), nullptr);
        auto* iniciar = ScreenTest::find<QAbstractButton>(QStringLiteral("Btn iniciar autoatendimento"));
        ASSERT_NE(iniciar, nullptr);
        EXPECT_EQ(iniciar->size(), QSize(320, 90));
        ScreenTest::saveScreenshot(QStringLiteral("autoatendimento_inicio_") + nome(size));

        // Back asks for an authorisation; refusing it keeps the kiosk.
        Navigator::instance().pop();
        // The request may arrive after pop() returns, so the test waits for the message before it
        // compares the list.
        ASSERT_TRUE(ScreenTest::waitFor([this] { return !permissoes.isEmpty(); }));
        EXPECT_EQ(permissoes, QStringList{"É necessário permissão para sair do Autoatendimento."});
        // Cleared for the next round, whose wait would otherwise be met at once by this round's
        // message.
        permissoes.clear();
        EXPECT_TRUE(app->autoatendimentoAtivo());
        EXPECT_TRUE(page->controller()->inicioAutoatendimento());

        // A tap on a text starts the order: the sale screen, without the side menu.
        tocar(QStringLiteral("Toque na tela para começar"));
        ASSERT_TRUE(ScreenTest::waitFor([page] { return !page->controller()->inicioAutoatendimento(); }));
        ASSERT_NE(ScreenTest::shownWhen(QStringLiteral("PdvConteudo")), nullptr);
        // The side menu's button has a different name in each layout, so both names have to be
        // absent.
        EXPECT_EQ(ScreenTest::find(QStringLiteral("BtnMenuPdvLandScape")), nullptr);
        EXPECT_EQ(ScreenTest::find(QStringLiteral("BtnMenuPdvPortrait")), nullptr);
        // The bar: "DESCARTAR" waits for a change to the order, "CONTINUAR" shows no shortcut.
        auto* bar = ScreenTest::shownWhen<PdvBottomWidget>(QStringLiteral("PdvBottomWidget"));
        ASSERT_NE(bar, nullptr);
        // The exact texts are compared, so a shortcut added to either label would make the lists
        // differ.
        EXPECT_EQ(bar->conteudo(), (QStringList{"DESCARTAR", "CONTINUAR"}));
        auto* descartar = ScreenTest::findButton(QStringLiteral("DESCARTAR"));
        ASSERT_NE(descartar, nullptr);
        EXPECT_FALSE(descartar->isEnabled());
        // The clock has to move before the product goes in. The fingerprint then describes the
        // empty order and the product counts as a change; taken later, it would include the
        // product and "DESCARTAR" would stay disabled.
        relogio.advance(500);  // the order's first fingerprint
        ScreenTest::await(page->controller()->adicionarProduto(page->controller()->produtos().first()));
        EXPECT_TRUE(ScreenTest::waitFor([] {
            // Found again at each poll instead of through `descartar`, so the check holds even if
            // the bar builds new buttons when the order changes.
            QAbstractButton* novo = ScreenTest::findButton(QStringLiteral("DESCARTAR"));
            return novo && novo->isEnabled();
        }));
        // The title bar's search opens the search field and hides itself meanwhile.
        auto* buscar = ScreenTest::shownWhen<QAbstractButton>(QStringLiteral("Btn buscar produto barra"));
        ASSERT_NE(buscar, nullptr);
        EXPECT_EQ(buscar->toolTip(), "Buscar produto");
        ScreenTest::click(buscar);
        auto* campo = ScreenTest::shownWhen<QLineEdit>(QStringLiteral("TextField busca produto"));
        ASSERT_NE(campo, nullptr);
        // Focus is waited for because it may arrive after the field is shown.
        EXPECT_TRUE(ScreenTest::waitFor([campo] { return campo->hasFocus(); }));
        EXPECT_FALSE(buscar->isVisible());
        ScreenTest::saveScreenshot(QStringLiteral("autoatendimento_busca_") + nome(size));
        // Puts the controller back at the start, as the next size expects to find the start widget
        // when the page opens.
        page->controller()->resetarAutoatendimento();
        EXPECT_NE(ScreenTest::shownWhen(QStringLiteral("AutoatendimentoInicioWidget")), nullptr);
    }
}

// Follows an order to the delivery option and then to the order-done page, which is left to close
// by itself. Upright, the summary's discard and its two ways back are exercised before the order
// goes on.
TEST_F(AutoatendimentoTelasTest, TheDeliveryOptionAndTheOrderDonePageCountDownThenCloseOnceToTheStart) {
    for (QSize size : {QSize(768, 1366), ScreenTest::kLandscape}) {
        SCOPED_TRACE(nome(size).toStdString());
        // The number's label appears only with this setting on. The next test leaves it as it was
        // and expects no label.
        db()->execute("UPDATE config_comprovantes SET habilitado_numero_atendimento = 1");
        PdvPage* page = abrirQuiosque(size);
        ASSERT_NE(page, nullptr);
        PdvController* c = page->controller();
        c->iniciarAutoatendimento();
        // The order's fingerprint is taken before its first item, so "DESCARTAR" counts it.
        relogio.advance(500);
        ScreenTest::await(c->adicionarProduto(c->produtos().first()));
        ASSERT_NE(continuar(), nullptr);
        ScreenTest::saveScreenshot(QStringLiteral("autoatendimento_venda_") + nome(size));
        // Upright, the first "continue" shows the order's summary; the second goes on.
        EXPECT_FALSE(ScreenTest::find(QStringLiteral("AppBarBack"))) << "no way back while the products show";
        ScreenTest::click(continuar());
        // In landscape the press above already led to the delivery option. Upright it moved from
        // view 0, the products, to view 1, the summary.
        if (!page->landscape()) {
            EXPECT_EQ(c->pageViewItemActive(), 1);
            relogio.advance(500);
            // "DESCARTAR" on the summary asks before the order goes; kept, all stays.
            ScreenTest::whenShown(QStringLiteral("ConfirmDialog"), [](QWidget*) {
                ScreenTest::saveScreenshot(QStringLiteral("autoatendimento_descartar_no_resumo_768x1366"));
                ScreenTest::click(ScreenTest::findButton(QStringLiteral("CANCELAR")));
            });
            auto* descartar = ScreenTest::shownWhen<QAbstractButton>(QStringLiteral("pdv descartar button"),
                                                                       [](QAbstractButton* b) { return b->isEnabled(); });
            ASSERT_NE(descartar, nullptr);
            ScreenTest::click(descartar);
            // The state is read after things settle, so a discard carried out in spite of
            // "CANCELAR" would have had time to show.
            ASSERT_TRUE(ScreenTest::settle(5000));
            EXPECT_EQ(c->pageViewItemActive(), 1) << "still on the summary";
            // The line must survive the cancelled discard, and it must also survive the way back
            // to the products further down.
            EXPECT_EQ(c->venda()->itens().size(), 1);
            relogio.advance(500);
            // The summary's back arrow (a touch screen has no Esc) returns to the products,
            // asking nothing, and hides once there.
            auto* voltar = ScreenTest::find<QAbstractButton>(QStringLiteral("AppBarBack"));
            ASSERT_NE(voltar, nullptr);
            ASSERT_TRUE(voltar->isVisible());
            ScreenTest::saveScreenshot(QStringLiteral("autoatendimento_resumo_voltar_768x1366"));
            ScreenTest::click(voltar);
            ASSERT_TRUE(ScreenTest::waitFor([c] { return c->pageViewItemActive() == 0; }));
            EXPECT_EQ(c->venda()->itens().size(), 1);
            EXPECT_FALSE(ScreenTest::find(QStringLiteral("AppBarBack")));
            relogio.advance(500);
            // Esc, the same way back, does the same.
            ScreenTest::click(continuar());
            ASSERT_EQ(c->pageViewItemActive(), 1);
            relogio.advance(500);
            // Esc is exercised through the navigator's pop(), which must change the view and leave
            // the counter page open.
            Navigator::instance().pop();
            ASSERT_TRUE(ScreenTest::waitFor([c] { return c->pageViewItemActive() == 0; }));
            ScreenTest::click(continuar());
            EXPECT_EQ(c->pageViewItemActive(), 1);
            relogio.advance(500);
            // This second press leaves the summary. The upright round is now where the landscape
            // round was after a single press.
            ScreenTest::click(continuar());
        }
        ASSERT_NE(ScreenTest::shownWhen(QStringLiteral("AutoatendimentoOpcaoEntregaPage")), nullptr);
        EXPECT_EQ(ScreenTest::find<QAbstractButton>(QStringLiteral("Btn consumir aqui"))->size(), QSize(320, 90));
        ScreenTest::saveScreenshot(QStringLiteral("autoatendimento_opcao_entrega_") + nome(size));

        // The sale is finished elsewhere: its number shows on the order-done page.
        auto finalizada = std::make_shared<VendaStore>();
        // Only the sale's code is set, not an attendance number, so the page has to fall back to
        // 57.
        finalizada->setCodigoVenda(57);
        c->ultimaVendaStore().setVenda(finalizada);
        c->voltarAoCaixa();
        auto* feito = ScreenTest::shownWhen<AutoatendimentoPedidoRealizadoPage>(
            QStringLiteral("AutoatendimentoPedidoRealizadoPage"));
        ASSERT_NE(feito, nullptr);
        // The counter and the order-done page make 2. A delivery option page left underneath would
        // make it 3.
        EXPECT_EQ(window->pageCount(), 2) << "it took the delivery option's place";
        auto* numero = ScreenTest::find<QLabel>(QStringLiteral("AutoatendimentoNumeroAtendimento"));
        ASSERT_NE(numero, nullptr);
        EXPECT_EQ(numero->text(), "57") << "the sale's code without an attendance number";
        auto* contagem = ScreenTest::find<QLabel>(QStringLiteral("AutoatendimentoContagem"));
        EXPECT_EQ(contagem->text(), QStringLiteral("Fechando em 10..."));
        relogio.advance(700);
        ScreenTest::saveScreenshot(QStringLiteral("autoatendimento_pedido_realizado_") + nome(size));
        // Together with the 700 above this makes 10000 ms, which takes the text from "Fechando em
        // 10..." to "Fechando...". The page closes after another 1000 ms, so 11 seconds pass in
        // all.
        relogio.advance(9300);
        EXPECT_EQ(contagem->text(), QStringLiteral("Fechando..."));
        EXPECT_EQ(rotaAtual(), PdvController::kRotaPedidoRealizado) << "still open one second at 0";
        // A spy records from the moment it is created, so it has to exist before the advance that
        // closes the page.
        QSignalSpy fechou(feito, &AutoatendimentoPedidoRealizadoPage::fechado);
        relogio.advance(1000);
        ASSERT_TRUE(ScreenTest::waitFor([this] { return window->pageCount() == 1; }));
        EXPECT_EQ(fechou.count(), 1);
        EXPECT_TRUE(ScreenTest::waitFor([c] { return c->inicioAutoatendimento(); }))
            << "left alone it goes back to the start screen";
        EXPECT_NE(ScreenTest::shownWhen(QStringLiteral("AutoatendimentoInicioWidget")), nullptr);
    }
}

// Unlike the countdown, which ends at the start screen, a tap closes the page towards a new, empty
// sale. The clock then runs on to show that the page does not close a second time.
TEST_F(AutoatendimentoTelasTest, ATapOnTheOrderDonePageStartsTheNextOrderAtOnceAndNoNumberShowsWhenSwitchedOff) {
    PdvPage* page = abrirQuiosque(ScreenTest::kLandscape);
    ASSERT_NE(page, nullptr);
    PdvController* c = page->controller();
    c->iniciarAutoatendimento();
    ScreenTest::await(c->adicionarProduto(c->produtos().first()));
    // Confirmed through the controller instead of the button. In landscape there is no summary
    // step, so this goes straight to the delivery option.
    c->confirmar();
    ASSERT_NE(ScreenTest::shownWhen(QStringLiteral("AutoatendimentoOpcaoEntregaPage")), nullptr);
    c->voltarAoCaixa();
    auto* feito = ScreenTest::shownWhen<AutoatendimentoPedidoRealizadoPage>(QStringLiteral("AutoatendimentoPedidoRealizadoPage"));
    ASSERT_NE(feito, nullptr);
    EXPECT_EQ(ScreenTest::find(QStringLiteral("AutoatendimentoNumeroAtendimento")), nullptr);
    QSignalSpy fechou(feito, &AutoatendimentoPedidoRealizadoPage::fechado);
    // Three seconds in, the countdown is still running when back and then the tap are tried.
    relogio.advance(3000);
    Navigator::instance().pop();
    EXPECT_EQ(rotaAtual(), PdvController::kRotaPedidoRealizado) << "back does nothing";
    tocar(QStringLiteral("Atendimento finalizado!"));
    ASSERT_TRUE(ScreenTest::waitFor([this] { return window->pageCount() == 1; }));
    // With the 3 seconds before, 13 have passed, more than the 11 the countdown needs. A timer
    // still running would have emitted the signal again.
    relogio.advance(10000);
    EXPECT_EQ(fechou.count(), 1) << "closed once: the countdown no longer runs";
    // The first argument of the only emission: true marks a page closed by a tap.
    ASSERT_EQ(fechou.first().first().toBool(), true);
    // Settled first, because the next check expects something not to happen: a late return to the
    // start screen would be missed without it.
    EXPECT_TRUE(ScreenTest::settle(3000));
    EXPECT_FALSE(c->inicioAutoatendimento()) << "the sale screen, ready for the next order";
    EXPECT_TRUE(c->venda()->itens().isEmpty());
    EXPECT_NE(ScreenTest::shownWhen(QStringLiteral("PdvConteudo")), nullptr);
}

// Covers an empty and an incomplete document, then skipping it on both sides of the limit. A total
// of 10000.01 is refused and exactly 10000 is accepted, so the limit itself is still allowed.
TEST_F(AutoatendimentoTelasTest, TheCpfPageChecksTheDocumentAndSkipsItOnlyWithinTheAmountAllowedWithoutIt) {
    for (QSize size : {QSize(768, 1366), ScreenTest::kLandscape}) {
        SCOPED_TRACE(nome(size).toStdString());
        PdvPage* page = abrirQuiosque(size);
        ASSERT_NE(page, nullptr);
        PdvController* c = page->controller();
        c->iniciarAutoatendimento();
        venderUmQuilo(*c, 10000.01);
        // A customer is set now so that there is one to clear when the page is left by back.
        c->venda()->setCliente(std::make_shared<VendaClienteStore>("c1", "", "", "", "Maria", "", nullptr, "", ""));
        c->abrirPaginaAutoatendimento(PdvController::kRotaInserirCpfCnpj);
        QWidget* cpf = ScreenTest::shownWhen(QStringLiteral("AutoatendimentoInserirCpfCnpjPage"));
        ASSERT_NE(cpf, nullptr);
        auto* erro = cpf->findChild<QLabel*>(QStringLiteral("CPF/CNPJ erro"));
        ASSERT_NE(erro, nullptr);
        // Pressed with nothing typed, which gives the message for a required field. The five
        // digits typed next give the one for an invalid document.
        ScreenTest::click(ScreenTest::find(QStringLiteral("Btn continuar cpf cnpj")));
        EXPECT_EQ(erro->text(), QStringLiteral("Campo obrigatório"));
        for (const char* tecla : {"1", "2", "3", "4", "5"}) ScreenTest::click(ScreenTest::find(QStringLiteral("btn teclado ") + tecla));
        ScreenTest::click(ScreenTest::find(QStringLiteral("Btn continuar cpf cnpj")));
        EXPECT_EQ(erro->text(), QStringLiteral("CPF/CNPJ inválido"));
        ScreenTest::saveScreenshot(QStringLiteral("autoatendimento_inserir_cpf_cnpj_") + nome(size));
        // The tap on "CONTINUAR" leaves the keyboard with the keypad: typing goes on.
        QWidget* foco = QApplication::focusWidget();
        ASSERT_NE(foco, nullptr);
        EXPECT_EQ(foco->objectName(), QStringLiteral("TecladoCpfCnpj"));
        // The field shows 12345 as 123.45. Backspace leaves 123.4 and the 9 makes it 123.49, so
        // both keys reached the field through the keypad.
        QTest::keyClick(foco, Qt::Key_Backspace);
        QTest::keyClick(foco, Qt::Key_9);
        EXPECT_EQ(cpf->findChild<QLineEdit*>(QStringLiteral("TextForm CPF/CNPJ"))->text(), QStringLiteral("123.49"));

        // Above R$ 10.000,00 the customer must give it.
        ScreenTest::click(ScreenTest::find(QStringLiteral("Btn nao informar")));
        ASSERT_NE(ScreenTest::shownWhen(QStringLiteral("ErrorDialog")), nullptr);
        bool mensagem = false;
        for (QWidget* w : ScreenTest::visibleWidgets(QStringLiteral("QLabel")))
            mensagem = mensagem || qobject_cast<QLabel*>(w)->text() ==
                                       QStringLiteral("O valor total ultrapassa limite permitido de ") +
                                           DoubleExtension::money(10000) +
                                           QStringLiteral(" pelo Sefaz para compras sem destinatário.");
        EXPECT_TRUE(mensagem);
        ScreenTest::saveScreenshot(QStringLiteral("autoatendimento_cpf_acima_do_limite_") + nome(size));
        ScreenTest::click(ScreenTest::findButton(QStringLiteral("OK")));
        // The route is compared after the dialog has gone, to show that the refusal left the
        // customer on the document page.
        ASSERT_TRUE(ScreenTest::waitFor([] { return !Navigator::instance().topDialog(); }));
        EXPECT_EQ(rotaAtual(), PdvController::kRotaInserirCpfCnpj);

        // Back clears the document and the customer.
        c->venda()->setCpfCnpjNotaFiscal(QStringLiteral("11144477735"));
        // The document was put on the sale directly, since nothing typed above was accepted. Now
        // both the document and the customer have a value to lose.
        Navigator::instance().pop();
        ASSERT_TRUE(ScreenTest::waitFor([this] { return window->pageCount() == 1; }));
        EXPECT_TRUE(c->venda()->cpfCnpjNotaFiscal().isEmpty());
        EXPECT_FALSE(c->venda()->cliente());

        // At exactly R$ 10.000,00 it may be skipped: the payment page takes its place.
        c->venda()->itens().first()->setValorUnitario(10000);
        // Back closed the page, so it is opened again. The sale still holds its line, now priced
        // at the limit.
        c->abrirPaginaAutoatendimento(PdvController::kRotaInserirCpfCnpj);
        ASSERT_NE(ScreenTest::shownWhen(QStringLiteral("AutoatendimentoInserirCpfCnpjPage")), nullptr);
        ScreenTest::click(ScreenTest::find(QStringLiteral("Btn nao informar")));
        ASSERT_NE(ScreenTest::shownWhen(QStringLiteral("AutoatendimentoPagamentoPage")), nullptr);
        // The counter and the payment page make 2, so the document page was replaced and not left
        // underneath.
        EXPECT_EQ(window->pageCount(), 2);
        ScreenTest::saveScreenshot(QStringLiteral("autoatendimento_pagamento_sem_formas_") + nome(size));
    }
}


// The device's own CPF limit comes first and speaks of the customer's purchases: one cent above
// it the document must be given; at the limit it may be skipped.
TEST_F(AutoatendimentoTelasTest, SkippingTheDocumentAboveTheDevicesCpfLimitIsRefusedAsAPurchase) {
    // A limit of 50 lies far below the general one of 10000, so a total of 50.01 exceeds this
    // limit alone and the message has to be its own.
    db()->execute("UPDATE app_config SET definir_limite_cpf = 1, valor_limite_cpf = 50");
    PdvPage* page = abrirQuiosque(ScreenTest::kLandscape);
    ASSERT_NE(page, nullptr);
    PdvController* c = page->controller();
    c->iniciarAutoatendimento();
    venderUmQuilo(*c, 50.01);
    c->abrirPaginaAutoatendimento(PdvController::kRotaInserirCpfCnpj);
    ASSERT_NE(ScreenTest::shownWhen(QStringLiteral("AutoatendimentoInserirCpfCnpjPage")), nullptr);
    ScreenTest::click(ScreenTest::find(QStringLiteral("Btn nao informar")));
    ASSERT_NE(ScreenTest::shownWhen(QStringLiteral("ErrorDialog")), nullptr);
    // All visible texts are collected, so a failure prints what the dialog said instead of a bare
    // false.
    QStringList textos;
    for (QWidget* w : ScreenTest::visibleWidgets(QStringLiteral("QLabel"))) textos << qobject_cast<QLabel*>(w)->text();
    EXPECT_TRUE(textos.contains(QStringLiteral("O CPF/CNPJ é obrigatório para compras acima de ") +
                                DoubleExtension::money(50) + QStringLiteral(".")))
        << textos.join(" | ").toStdString();
    ScreenTest::click(ScreenTest::findButton(QStringLiteral("OK")));
    ASSERT_TRUE(ScreenTest::waitFor([] { return !Navigator::instance().topDialog(); }));
    EXPECT_EQ(rotaAtual(), PdvController::kRotaInserirCpfCnpj);

    // The price changes while the document page stays open. Skipping is then accepted at 50, so
    // the total is checked at the press and not kept from the opening.
    c->venda()->itens().first()->setValorUnitario(50);
    ScreenTest::click(ScreenTest::find(QStringLiteral("Btn nao informar")));
    EXPECT_NE(ScreenTest::shownWhen(QStringLiteral("AutoatendimentoPagamentoPage")), nullptr);
}

// Turning the kiosk's screen under an open dialog rebuilds the sale screen: the summary pane
// that the wide layout brings stands dimmed behind the dialog like the rest of the page.
TEST_F(AutoatendimentoTelasTest, ADialogKeepsDimmingTheSaleScreenWhenTheWindowTurnsUnderIt) {
    // Starts upright, where the summary pane is not beside the products, so the turn has to bring
    // in a widget that did not exist in the page when the dialog opened.
    PdvPage* page = abrirQuiosque(QSize(768, 1366));
    ASSERT_NE(page, nullptr);
    PdvController* c = page->controller();
    c->iniciarAutoatendimento();
    ScreenTest::await(c->adicionarProduto(c->produtos().first()));
    ASSERT_NE(continuar(), nullptr);
    // A failed ASSERT inside the callback leaves only the callback. This flag, set after its last
    // check, tells the test that the whole sequence ran.
    bool visto = false;
    ScreenTest::whenShown(QStringLiteral("InfoDialog"), [&](QWidget* card) {
        QWidget* rota = card->window();
        auto* barreira = rota->findChild<WindowBackdrop*>(QStringLiteral("DialogBarrier"));
        ASSERT_NE(barreira, nullptr);
        window->resize(ScreenTest::kLandscape);
        // The dialog's own window has to follow the new geometry first, because the same
        // coordinates are used below in both images.
        ASSERT_TRUE(ScreenTest::waitFor([&] { return rota->geometry() == window->geometry(); }));
        QWidget* resumo = ScreenTest::shownWhen(QStringLiteral("Card Resumo"));
        ASSERT_NE(resumo, nullptr);
        // The barrier holds a picture of the page. Until it has the new size, a pixel read from it
        // would belong to the old layout.
        ASSERT_TRUE(ScreenTest::waitFor([&] { return barreira->picture().size() == window->size(); }));
        // The summary's line and its total, as the page draws them, at half their brightness.
        const QImage pagina = window->grab().toImage();
        // Both points are converted to window coordinates, since the images compared are of the
        // whole window and not of the single widgets.
        const QPoint linha = resumo->mapTo(window.get(), QPoint(40, 40));
        const QPoint total = ScreenTest::find(QStringLiteral("pdv pagamento button"))->mapTo(window.get(), QPoint(20, 20));
        for (const QPoint at : {linha, total}) {
            SCOPED_TRACE(QStringLiteral("%1,%2").arg(at.x()).arg(at.y()).toStdString());
            // The barrier's picture is the page at full brightness, so it has to equal the page's
            // pixel. The dimming is checked separately, on what the dialog's window draws.
            EXPECT_TRUE(ScreenTest::waitFor([&] { return barreira->picture().toImage().pixelColor(at) == pagina.pixelColor(at); }));
            const QColor mostrada = rota->grab().toImage().pixelColor(at);
            const QColor esperada = pagina.pixelColor(at);
            // A page value of 200 should show as 100, and 97 to 103 is accepted to allow for
            // rounding when the colours are blended.
            EXPECT_NEAR(mostrada.red(), esperada.red() / 2, 3);
            EXPECT_NEAR(mostrada.green(), esperada.green() / 2, 3);
        }
        ScreenTest::saveScreenshot(QStringLiteral("autoatendimento_dialogo_apos_girar_1366x768"));
        visto = true;
        // Closed from inside the callback, as nothing else in the test dismisses the dialog.
        DialogRoute::closeRouteOf(card);
    });
    InfoDialog::ok(page, QStringLiteral("Produto indisponível no momento."), QStringLiteral("Atenção"));
    // Waits for the callback, which may run after the call that opens the dialog has returned.
    EXPECT_TRUE(ScreenTest::waitFor([&] { return visto; }));
}

}  // namespace autoatendimento_telas_test
