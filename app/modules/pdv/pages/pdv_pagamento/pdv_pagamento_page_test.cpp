/*
 * Drives the counter's payment page as a cashier would, with simulated keys, clicks and window
 * resizes, and checks the result on the sale's stores, on widgets looked up by object name and in
 * the test database. A test first brings the page up with pagar(), passes its start-up delay with
 * pronto(), acts through tecla() or pressionar(), and reads the payments back as text with
 * resumo(). Time comes from a test clock that the code moves by hand, so delays, button locks and
 * the finishing steps pass when relogio is advanced. A second fixture, built on the first, opens a
 * stored delivery order while a double of the centralised base runs, and a table of cases says
 * what another device did to that order beforehand. Several tests share one pattern: handlers for
 * a dialog or menu are registered before the key that opens it.
 */
#include <gtest/gtest.h>

#include <QTest>

#include <QAbstractButton>
#include <QCalendarWidget>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QLineEdit>
#include <QToolButton>

#include "app/modules/pdv/components/botoes_forma_pagamento_widget.h"
#include "app/modules/administrativo/sincronizacao/submodules/venda/contracts/venda_contract.h"
#include "app/modules/pdv/pages/bandeira_cartao/bandeira_cartao_page.h"
#include "app/shared/components/dialogs/stepper_loading/stepper_loading_dialog.h"
#include "app/shared/components/app_bar/search_bar_widget.h"
#include "app/shared/components/default_list/default_list_view.h"
#include "app/modules/pdv/pages/pdv_pagamento/impressao_digital_venda.h"
#include "app/modules/pdv/pages/pdv_pagamento/ordem_pagamento_load/ordem_pagamento_load_controller.h"
#include "app/modules/pdv/pages/pdv_pagamento/pdv_pagamento_page.h"
#include "app/modules/pdv/submodules/venda/factories/venda_forma_pagamento_transacao_store_factory.h"
#include "app/modules/pdv/submodules/venda/factories/venda_store_factory.h"
#include "app/modules/pdv/submodules/venda/submodules/atendimento/stores/venda_atendimento_store.h"
#include "app/modules/pdv/submodules/venda/repositories/venda_repository_local.h"
#include "app/modules/pdv/submodules/venda/submodules/taxa/stores/venda_taxa_servico_store.h"
#include "app/modules/pdv/submodules/venda/testdata/venda_dtos_fixture.h"
#include "app/modules/pdv/testdata/pdv_tela_fixture.h"
#include "app/shared/components/dialogs/dialog_route.h"
#include "app/shared/components/navigation/navigator.h"
#include "app/shared/components/popup_menu/popup_menu_entry.h"
#include "app/shared/api/base_centralizada_api.h"
#include "app/shared/router/shortcut_manager_custom.h"
#include "app/shared/utils/encrypt.h"
#include "pkg_nota_fiscal_eletronica/src/nfe_builder/env_nfe/nfe/inf_nfe/pag/enum_bandeira_cartao.h"
#include "pkg_utils/extensions/double_extension.h"
#include "pkg_utils/http/http_client.h"
#include "testing/scoped_environment_variable.h"
#include "testing/stand_ins/base_centralizada/fake_centralized_base.h"
#include "testing/stand_ins/base_centralizada/fake_centralized_base_store.h"
#include "testing/stand_ins/oskel_api/oskel_api_server.h"
#include "testing/test_deployment_settings.h"

namespace pdv_pagamento_page_test {

// The counter with its register open and one line of 9,00, gone on to payment; cash is the
// counter's default method.
class PdvPagamentoPageTest : public PdvTelaTest {
protected:
    // Builds the sale from nothing and returns the page once it is shown. The steps depend on each
    // other: the register, the counter, the lines, the sale's fingerprint, then the payment task.
    // With the defaults it gives one line of 9,00 on a counter sale in a wide window. The result
    // is null when the counter or the page does not come up, so callers assert it before using it.
    // It also fills controller, hashAntes and pagamento for the test to use.
    PdvPagamentoPage* pagar(QSize tamanho = ScreenTest::kLandscape, EnumTipoVenda tipo = EnumTipoVenda::negociacao,
                            int linhas = 1) {
        // The register is opened here for a plain counter sale alone. For a table, the test
        // decides: one that needs an open register calls abrirCaixaNoBanco() itself before
        // pagar(), and one that wants the closed-register row leaves that call out.
        if (tipo == EnumTipoVenda::negociacao) abrirCaixaNoBanco();
        QVariantMap dados;
        dados.insert(QStringLiteral("tipoVenda"), static_cast<int>(tipo));
        PdvPage* counter = abrir(tamanho, dados);
        if (!counter) return nullptr;
        controller = counter->controller();
        // Each addition is awaited before the next starts, so the sale holds its lines before the
        // fingerprint is taken below.
        for (int i = 0; i < linhas; ++i) ScreenTest::await(controller->adicionarProduto(produto("suco")));
        if (tipo != EnumTipoVenda::negociacao) controller->verificarCaixaAberto();
        // Taken before the payment starts, because the page puts a default payment on the sale as
        // it opens. A test that leaves the page compares with this value to see that the sale is
        // back as it was.
        hashAntes = controller->venda()->generateHash();
        // The task is kept and not awaited here: it runs for as long as the page is open, and the
        // test still has to drive that page. Tests that leave the page await it afterwards, so
        // that what follows the closing has run before they look at the sale.
        pagamento = controller->pagamento();
        return ScreenTest::shownWhen<PdvPagamentoPage>(QStringLiteral("PdvPagamentoPage"));
    }
    // A linear search by id among the products the controller has loaded; an unknown id gives
    // null. It reads controller, so that has to be set first.
    ProdutoPdv produto(const QString& id) const {
        for (const auto& p : controller->produtos())
            if (p->id == id) return p;
        return nullptr;
    }
    // Moves the test clock by the page's own start-up delay, waits until the page reports itself
    // ready, then lets the redraws that follow finish. It returns void because ASSERT_TRUE needs
    // that; a failure there ends this helper and marks the test as failed. A test that must look
    // at the page before those redraws advances the clock itself.
    void pronto(PdvPagamentoPage* page) {
        relogio.advance(PdvPagamentoPage::kAtrasoProntoMs);
        ASSERT_TRUE(ScreenTest::waitFor([page] { return page->pronto(); }));
        ScreenTest::settle(2000);
    }
    // The key pressed where the page has the focus, without waiting for what it starts.
    static void pressionar(PdvPagamentoPage* page, Qt::Key key) {
        // Qt has no focus widget while the window is inactive or nothing took the focus; the page
        // is the fallback then, so the key still has a receiver.
        ScreenTest::press(QApplication::focusWidget() ? QApplication::focusWidget() : page, key);
    }
    // Presses a key and waits for the page to settle, which is what a test wants when the key
    // changes the sale at once. Where the key opens a dialog that stays up until the test closes
    // it, pressionar() avoids that wait. Modifiers serve shortcuts such as Ctrl+S.
    void tecla(PdvPagamentoPage* page, Qt::Key key, Qt::KeyboardModifiers mods = Qt::NoModifier) {
        // Escape takes its own path through the window handle, since a key sent straight to a
        // widget would pass by the shortcut manager that does the going back. The manager is made
        // on the first Escape and kept for the rest of the test, so a second Escape does not add
        // another one.
        if (key == Qt::Key_Escape) {
            // As the application has it: the window hears Escape first and goes back, and the
            // widgets hear it after.
            if (!atalhos) atalhos = std::make_unique<ShortcutManagerCustom>(window->windowHandle(), &Navigator::instance(), nullptr);
            QTest::keyClick(window->windowHandle(), key, mods);
            ScreenTest::settle(2000);
            return;
        }
        QWidget* alvo = QApplication::focusWidget() ? QApplication::focusWidget() : page;
        ScreenTest::press(alvo, key, mods);
        ScreenTest::settle(2000);
    }
    // Turns the payments into one line of text in their list order, such as "Pix 4.50, Pix 0.15",
    // so that a single comparison covers method, amount, number and order. The amounts use two
    // decimals and a point, because QString::arg formats without the locale unless asked to. A
    // sale with no payment gives an empty string.
    QString resumo() const {
        QStringList partes;
        if (const auto& p = controller->venda()->pagamento())
            for (const auto& f : p->formasPagamentos())
                partes << QStringLiteral("%1 %2").arg(EnumFormaPagamentoExtension::descricao(f->formaPagamento()))
                              .arg(f->valor(), 0, 'f', 2);
        return partes.join(QStringLiteral(", "));
    }
    // A missing label gives the text "(ausente)" and not a null pointer, so a comparison fails
    // with a readable message and the test does not crash.
    static QString texto(const QString& chave) {
        auto* l = ScreenTest::find<QLabel>(chave);
        return l ? l->text() : QStringLiteral("(ausente)");
    }

    // Borrowed from the counter page, which must still be open when it is used. Tests that reach
    // the payment through pagarPedido() do not set it and go through page->controller().
    PdvController* controller = nullptr;
    std::unique_ptr<ShortcutManagerCustom> atalhos;
    // The sale's fingerprint before the payment page touched it; filled by pagar() and left empty
    // on the other ways in.
    QString hashAntes;
    // Empty until a payment is started. Awaiting it moves the task out, so a test that visits the
    // page a second time assigns a new task before it awaits again.
    std::optional<QCoro::Task<>> pagamento;
};

TEST_F(PdvPagamentoPageTest, KeysWaitForTheFirst400MsThenTypeTheLastPaymentsAmountInCents) {
    PdvPagamentoPage* page = pagar();
    ASSERT_TRUE(page);
    EXPECT_EQ(resumo(), "Dinheiro 9.00") << "the default method for the whole total";
    // One digit and one method letter, so both kinds of key are shown to be ignored during the
    // delay.
    tecla(page, Qt::Key_5);
    tecla(page, Qt::Key_P);
    EXPECT_EQ(resumo(), "Dinheiro 9.00") << "nothing is taken before the page is ready";
    pronto(page);
    for (Qt::Key k : {Qt::Key_1, Qt::Key_5, Qt::Key_0, Qt::Key_0}) tecla(page, k);
    EXPECT_EQ(resumo(), "Dinheiro 15.00");
    EXPECT_EQ(texto("Troco"), DoubleExtension::money(6));
    ScreenTest::saveScreenshot(QStringLiteral("pdv_pagamento_landscape_troco"));
    tecla(page, Qt::Key_Backspace);
    EXPECT_EQ(resumo(), "Dinheiro 1.50");
    EXPECT_EQ(texto("Falta pagar"), DoubleExtension::money(7.5));
}

// A button built while the page was not ready yet must act as soon as it is, even if no redraw
// ran in between (the one scheduled at the ready time comes later).
TEST_F(PdvPagamentoPageTest, AMethodButtonBuiltBeforeThePageIsReadyActsOnceItIs) {
    PdvPagamentoPage* page = pagar();
    ASSERT_TRUE(page);
    // A QPointer turns null when its widget is deleted. As a redraw replaces the buttons, the
    // later checks on pix show that the very button drawn during the delay is still there.
    QPointer<QAbstractButton> pix = ScreenTest::find<QAbstractButton>(QStringLiteral("Btn Pix"));
    ASSERT_TRUE(pix);
    EXPECT_FALSE(pix->isEnabled()) << "drawn disabled while the page is not ready";
    QTest::mouseClick(pix, Qt::LeftButton);
    tecla(page, Qt::Key_P);
    ScreenTest::settle();
    EXPECT_EQ(resumo(), "Dinheiro 9.00") << "nothing is taken before the page is ready";
    ASSERT_TRUE(pix) << "a key pressed early is not spent on a pause of its button";
    // The clock is moved directly and pronto() is not used, because pronto() also waits for the
    // page to settle. The redraw due at the ready time would then run and put a new button in
    // place of the one under test.
    relogio.advance(PdvPagamentoPage::kAtrasoProntoMs);
    ASSERT_TRUE(page->pronto());
    ASSERT_TRUE(pix) << "the same button, no redraw ran yet";
    EXPECT_TRUE(pix->isEnabled());
    QTest::mouseClick(pix, Qt::LeftButton);
    ScreenTest::settle(2000);
    EXPECT_EQ(resumo(), "Pix 9.00");
}

// The first P changes the default payment's method and keeps its 9.00. The second adds another
// payment and shares the total, 9.00 / 2 = 4.50 each. Delete then takes the last row away, and the
// remaining one goes back to 9.00.
TEST_F(PdvPagamentoPageTest, MethodLettersSwitchAndSpreadAndDeleteRemovesTheLastRow) {
    PdvPagamentoPage* page = pagar();
    ASSERT_TRUE(page);
    pronto(page);
    tecla(page, Qt::Key_P);
    EXPECT_EQ(resumo(), "Pix 9.00") << "the default payment takes the method";
    tecla(page, Qt::Key_P);
    EXPECT_EQ(resumo(), "Pix 4.50, Pix 4.50");
    ScreenTest::saveScreenshot(QStringLiteral("pdv_pagamento_landscape_dois_pix"));
    relogio.advance(500);  // past the buttons' 400 ms lock
    tecla(page, Qt::Key_Delete);
    EXPECT_EQ(resumo(), "Pix 9.00") << "the one left takes what is missing again";
    tecla(page, Qt::Key_F9);
    EXPECT_EQ(ScreenTest::find(QStringLiteral("PdvPagamentoPage")), page) << "nothing is saved without the sale service";
}

TEST_F(PdvPagamentoPageTest, FinishingAPixSaleShowsTheStaticCodeFirstAndItsCancelKeepsThePageReady) {
    // The shop's PIX settings go into the database before the page opens; finishing a PIX payment
    // then has a key to draw the static code from.
    db()->execute("INSERT INTO config_pix (id_config_pix, chave_pix, caixa_habilitado, tipo_chave, titular_conta, cidade) "
                  "VALUES ('px', '12.345.678/0001-95', 1, 0, 'Loja Teste', 'Sao Paulo')");
    PdvPagamentoPage* page = pagar();
    ASSERT_TRUE(page);
    pronto(page);
    tecla(page, Qt::Key_P);
    ASSERT_EQ(resumo(), "Pix 9.00");
    tecla(page, Qt::Key_F9);
    ASSERT_TRUE(ScreenTest::shownWhen(QStringLiteral("QrCodePixDialog")));
    EXPECT_FALSE(page->pronto()) << "a second F9 finishes nothing meanwhile";
    ScreenTest::saveScreenshot(QStringLiteral("pdv_pagamento_pix_estatico"));
    QTest::mouseClick(ScreenTest::find<QAbstractButton>(QStringLiteral("btn cancelar pix")), Qt::LeftButton);
    // Readiness has to come back after the cancel. The page ignores keys while pronto() is false,
    // so a page left in that state would show the payment and yet accept nothing more.
    ASSERT_TRUE(ScreenTest::waitFor([page] { return page->pronto(); }));
    EXPECT_EQ(ScreenTest::find(QStringLiteral("PdvPagamentoPage")), page);
    EXPECT_EQ(resumo(), "Pix 9.00");
}

// A cashier with a queue scans the next customer's first item while the sale just paid is
// still being finished: the scan belongs to the next sale, once, and never to the payment or
// the finishing dialog's buttons. A sale that could not be saved keeps the cashier on its
// message and drops what was typed meanwhile.
TEST_F(PdvPagamentoPageTest, AScanTypedWhileTheSaleIsFinishingGoesToTheNextSaleOnlyWhenItIsSaved) {
    // The refused save runs first and the accepted one second, each on a counter opened anew. Both
    // passes type the same code, split as "78" on the page and "90001" on the dialog, so the two
    // halves have to be joined in order for the product to be found.
    for (const bool salva : {false, true}) {
        SCOPED_TRACE(salva ? "saved" : "not saved");
        // The trigger makes SQLite abort the insert of the sale, which is how a failed save is
        // produced. The second pass drops it again, otherwise that sale could not be stored
        // either.
        db()->execute(salva ? "DROP TRIGGER IF EXISTS recusa_venda"
                            : "CREATE TRIGGER recusa_venda BEFORE INSERT ON venda BEGIN SELECT RAISE(ABORT, 'disco cheio'); END");
        PdvPagamentoPage* page = pagar();
        ASSERT_TRUE(page);
        pronto(page);
        // The scan's first digits come before the finishing dialog has the keyboard.
        ScreenTest::press(QApplication::focusWidget() ? QApplication::focusWidget() : page, Qt::Key_F9);
        for (const char c : std::string("78")) QTest::keyClick(page, c);
        auto* dialogo = ScreenTest::shownWhen<StepperLoadingDialog>(QStringLiteral("StepperFinalizarNegociacaoDialog"));
        ASSERT_TRUE(dialogo);
        auto* fechar = ScreenTest::find<QAbstractButton>(QStringLiteral("btn fechar step"));
        // The failed finish shows its return button enabled. Giving it the focus sets the hardest
        // case: an Enter that got through to the dialog's widgets would press it and close the
        // message.
        if (!salva) {
            ASSERT_TRUE(ScreenTest::waitFor([fechar] { return fechar->isEnabled() && fechar->text() == "VOLTAR"; }));
            fechar->setFocus();
        }
        for (const char c : std::string("90001")) QTest::keyClick(dialogo->windowHandle(), c);
        QTest::keyClick(dialogo->windowHandle(), Qt::Key_Return);
        ScreenTest::settle(500);
        if (!salva) {
            ASSERT_EQ(ScreenTest::find(QStringLiteral("StepperFinalizarNegociacaoDialog")), dialogo)
                << "the scanner's Enter pressed no button";
            // The cashier's own click is what closes the message. After it the same page is still
            // there with its payment and its single line, and the keys held back meanwhile are
            // gone, so they cannot turn up on a later sale.
            ScreenTest::click(fechar);
            ASSERT_TRUE(ScreenTest::waitFor([] { return !Navigator::instance().topDialog(); }));
            ScreenTest::settle(1000);
            EXPECT_EQ(ScreenTest::find(QStringLiteral("PdvPagamentoPage")), page);
            EXPECT_EQ(resumo(), "Dinheiro 9.00") << "no digit reached the payment";
            EXPECT_TRUE(controller->teclasRetidas().isEmpty());
            ASSERT_EQ(controller->venda()->itens().size(), 1);
            EXPECT_EQ(controller->venda()->itens().first()->idProduto, "suco");
            // Closes this counter so that the next pass of the loop can open its own.
            fecharBalcao();
            continue;
        }
        // The finishing steps run on the test clock, so each poll moves it 100 ms. With the clock
        // standing still, the dialog would not reach its end and the wait would time out.
        ASSERT_TRUE(ScreenTest::waitFor([this] {
            relogio.advance(100);
            return !Navigator::instance().topDialog() && !ScreenTest::find(QStringLiteral("PdvPagamentoPage"));
        }));
        ScreenTest::settle(2000);
        // Looked up again on screen and not taken from controller, which belongs to the counter
        // that was paid on; the next sale is read from whatever counter is shown now.
        auto* balcao = ScreenTest::find<PdvPage>(QStringLiteral("PdvPage"));
        ASSERT_TRUE(balcao);
        const VendaItemStores itens = balcao->controller()->venda()->itens();
        ASSERT_EQ(itens.size(), 1) << "the scanned item is on the next sale once";
        EXPECT_EQ(itens.first()->idProduto, "agua");
        EXPECT_EQ(itens.first()->qtd(), 1);
        EXPECT_TRUE(balcao->controller()->textoPesquisa().isEmpty());
        // Counts the live lines of every sale in the database. One row, for the product that was
        // sold, means the scanned one is held by the next sale on screen and was neither stored
        // nor added to the finished sale.
        const auto linhas = db()->rawQuery("SELECT id_produto FROM venda_item WHERE data_hora_deletado IS NULL");
        ASSERT_EQ(linhas.size(), 1) << "the finished sale kept its own line only";
        EXPECT_EQ(linhas.first().value("id_produto").toString(), "suco");
        fecharBalcao();
    }
}

// Every key the payment page and the counter know, pressed on the window beneath and on the
// finishing dialog while the sale is being finished, as the window system hands them over: the
// window beneath takes none (no second finish, no payment removed or typed into, no going
// back), and only the scan typed on the dialog reaches the next sale.
TEST_F(PdvPagamentoPageTest, WhileTheSaleIsFinishingNothingBehindTheDialogActsOnTheKeys) {
    PdvPagamentoPage* page = pagar();
    ASSERT_TRUE(page);
    pronto(page);
    // Made before F9, so that the keys pressed below also pass through the application's shortcut
    // manager, as they do when the program runs.
    if (!atalhos) atalhos = std::make_unique<ShortcutManagerCustom>(window->windowHandle(), &Navigator::instance(), nullptr);
    const QString pagamentosAntes = resumo();
    ScreenTest::press(QApplication::focusWidget() ? QApplication::focusWidget() : page, Qt::Key_F9);
    auto* dialogo = ScreenTest::shownWhen<StepperLoadingDialog>(QStringLiteral("StepperFinalizarNegociacaoDialog"));
    ASSERT_TRUE(dialogo);
    // Twenty keys: the function keys the screens use, deleting and going back, and those that type
    // or confirm something. F11 is not in the list.
    const QList<Qt::Key> atalhosConhecidos{Qt::Key_F1, Qt::Key_F2,     Qt::Key_F3,     Qt::Key_F4,        Qt::Key_F5,
                                           Qt::Key_F6, Qt::Key_F7,     Qt::Key_F8,     Qt::Key_F9,        Qt::Key_F10,
                                           Qt::Key_F12, Qt::Key_Delete, Qt::Key_Escape, Qt::Key_Backspace, Qt::Key_Return,
                                           Qt::Key_Enter, Qt::Key_Asterisk, Qt::Key_5,  Qt::Key_Plus,      Qt::Key_Minus};
    for (const Qt::Key atalho : atalhosConhecidos) {
        QTest::keyClick(window->windowHandle(), atalho);
        // Seven of the keys are pressed on the window beneath but kept from the dialog, because
        // there they would be part of the typed scan: a 5 before "7890001" would make a different
        // code, and a Return would end the scan early. The other thirteen are pressed on both.
        if (atalho != Qt::Key_Backspace && atalho != Qt::Key_Return && atalho != Qt::Key_Enter &&
            atalho != Qt::Key_Asterisk && atalho != Qt::Key_5 && atalho != Qt::Key_Plus && atalho != Qt::Key_Minus) {
            QTest::keyClick(dialogo->windowHandle(), atalho);
        }
    }
    // A click near the top middle of the window beneath, so the mouse is tried as well as the
    // keyboard.
    QTest::mouseClick(window->windowHandle(), Qt::LeftButton, {}, QPoint(window->width() / 2, 10));
    for (const char c : std::string("7890001")) QTest::keyClick(dialogo->windowHandle(), c);
    QTest::keyClick(dialogo->windowHandle(), Qt::Key_Return);
    ScreenTest::settle(500);
    // Compared while the finish is still going on. Once the page has closed, the payments could be
    // seen in the database alone, which is checked further down.
    EXPECT_EQ(resumo(), pagamentosAntes) << "no key reached the payment";
    ASSERT_TRUE(ScreenTest::waitFor([this] {
        relogio.advance(100);
        return !Navigator::instance().topDialog() && !ScreenTest::find(QStringLiteral("PdvPagamentoPage"));
    })) << "left open: "
        << (Navigator::instance().topDialog() ? Navigator::instance().topDialog()->objectName().toStdString() : "no dialog");
    ScreenTest::settle(2000);
    // One live sale shows that neither F9 on the window nor F9 on the dialog started a second
    // finish.
    EXPECT_EQ(db()->rawQuery("SELECT id_venda FROM venda WHERE data_hora_deletado IS NULL").size(), 1)
        << "the sale was finished once";
    // The stored payment is still the one of 9.00: Delete did not remove it and the digit 5 did
    // not change its amount.
    const auto pagamentos = db()->rawQuery("SELECT valor FROM venda_forma_pagamento WHERE data_hora_deletado IS NULL");
    ASSERT_EQ(pagamentos.size(), 1);
    EXPECT_DOUBLE_EQ(pagamentos.first().value("valor").toDouble(), 9.0);
    auto* balcao = ScreenTest::find<PdvPage>(QStringLiteral("PdvPage"));
    ASSERT_TRUE(balcao);
    const VendaItemStores itens = balcao->controller()->venda()->itens();
    ASSERT_EQ(itens.size(), 1) << "only the scan typed on the dialog reached the next sale";
    EXPECT_EQ(itens.first()->idProduto, "agua");
    EXPECT_EQ(itens.first()->qtd(), 1);
}

// A lone 1 is one cent, 0.01 of 9.00, so the finish button is disabled and Return starts nothing.
// Three zeros then make it 1000 cents, 10.00, which is enough. The button is looked up again for
// the second check because the page is rebuilt after each change.
TEST_F(PdvPagamentoPageTest, EnterDoesNothingWhileSomethingIsLeftToPay) {
    PdvPagamentoPage* page = pagar();
    ASSERT_TRUE(page);
    pronto(page);
    tecla(page, Qt::Key_1);
    auto* finalizar = ScreenTest::find<QAbstractButton>(QStringLiteral("Btn Finalizar"));
    ASSERT_TRUE(finalizar);
    EXPECT_FALSE(finalizar->isEnabled());
    tecla(page, Qt::Key_Return);
    EXPECT_TRUE(page->pronto()) << "no finishing started";
    for (Qt::Key k : {Qt::Key_0, Qt::Key_0, Qt::Key_0}) tecla(page, k);
    EXPECT_TRUE(ScreenTest::find<QAbstractButton>(QStringLiteral("Btn Finalizar"))->isEnabled()) << "10,00 covers 9,00";
}

// The cashier taps the cash row's amount to type the note the customer gave: one dialog opens,
// and once it is confirmed nothing is left over the page.
TEST_F(PdvPagamentoPageTest, TappingAPaymentsAmountOpensOneValueDialog) {
    PdvPagamentoPage* page = pagar();
    ASSERT_TRUE(page);
    pronto(page);
    // Counts the open dialogs that hold the value field. The entries are QPointers, so one whose
    // dialog was already deleted is null and is skipped.
    const auto abertos = [] {
        int n = 0;
        for (const QPointer<DialogRoute>& d : Navigator::instance().dialogs())
            if (d && d->findChild<QWidget*>(QStringLiteral("Valor forma pagamento"))) ++n;
        return n;
    };
    QTest::mouseClick(ScreenTest::find(QStringLiteral("Valor pagamento 0")), Qt::LeftButton);
    ASSERT_TRUE(ScreenTest::waitFor([&] { return abertos() > 0; }));
    // Runs the events that are already queued, so a second dialog opened by the same tap would be
    // there to be counted.
    QTest::qWait(0);
    EXPECT_EQ(abertos(), 1);
    // The keypad counts in cents like the keyboard: 2, 0, 0, 0 gives 20.00, and the change on 9.00
    // is 11.00.
    for (const QString& digito : {QStringLiteral("2"), QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("0")})
        ScreenTest::click(ScreenTest::find(QStringLiteral("btn teclado ") + digito));
    ScreenTest::click(ScreenTest::find(QStringLiteral("Btn Confirmar")));
    // This wait is itself a check: the screen does not settle while a dialog is left open.
    ASSERT_TRUE(ScreenTest::settle(5000)) << "a second value dialog is still open";
    EXPECT_EQ(resumo(), "Dinheiro 20.00");
    EXPECT_EQ(texto("Troco"), DoubleExtension::money(11));
}

TEST_F(PdvPagamentoPageTest, LeavingUnchangedClosesAtOnceAndAChangedSaleAsksThenComesBackAsItWas) {
    PdvPagamentoPage* page = pagar();
    ASSERT_TRUE(page);
    pronto(page);
    // Nothing was changed by the cashier on this visit, so no question comes up, although the page
    // itself had added a default payment.
    tecla(page, Qt::Key_Escape);
    ASSERT_TRUE(ScreenTest::waitFor([] { return !ScreenTest::find(QStringLiteral("PdvPagamentoPage")); }));
    EXPECT_FALSE(ScreenTest::find(QStringLiteral("FormConfirmationWidget")));
    // Awaiting the first visit's task lets the controller finish taking the default payment back
    // before the fingerprints are compared. The task is moved out because it cannot be copied.
    ScreenTest::await(std::move(*pagamento));
    EXPECT_EQ(controller->venda()->generateHash(), hashAntes) << "the default payment put in is taken back too";

    // The second visit runs on the same sale, with a new task. P changes the method, which counts
    // as a change, so Escape now asks first and discarding has to restore the same fingerprint.
    pagamento = controller->pagamento();
    page = ScreenTest::shownWhen<PdvPagamentoPage>(QStringLiteral("PdvPagamentoPage"));
    ASSERT_TRUE(page);
    pronto(page);
    tecla(page, Qt::Key_P);
    tecla(page, Qt::Key_Escape);
    QAbstractButton* descartar = nullptr;
    // The predicate stores the button it finds, so the pointer is set as soon as the wait succeeds
    // and the click needs no second search.
    ASSERT_TRUE(ScreenTest::waitFor([&] { return (descartar = ScreenTest::findButton(QStringLiteral("Descartar"))); }));
    ScreenTest::saveScreenshot(QStringLiteral("pdv_pagamento_sair_alteracoes"));
    ScreenTest::click(descartar);
    ScreenTest::await(std::move(*pagamento));
    EXPECT_EQ(controller->venda()->generateHash(), hashAntes);
}

// The steps of pagar() are written out here because the order has to be on the sale before the
// page opens.
TEST_F(PdvPagamentoPageTest, APendingPaymentOrderShowsItsCardAboveThePaymentsAndKeepsItAcrossRedraws) {
    abrirCaixaNoBanco();
    PdvPage* counter = abrir(ScreenTest::kLandscape);
    ASSERT_TRUE(counter);
    controller = counter->controller();
    ScreenTest::await(controller->adicionarProduto(produto("suco")));
    // The order refers to this sale by its id and is pending, the state in which the page shows a
    // card for it.
    controller->venda()->setOrdensPagamento({std::make_shared<VendaOrdemPagamentoStore>(
        BaseStoreFields(QStringLiteral("op-1")), 901, controller->venda()->base().id, EnumStatusOrdemPagamento::pendente,
        QStringLiteral("Maquininha"))});
    pagamento = controller->pagamento();
    PdvPagamentoPage* page = ScreenTest::shownWhen<PdvPagamentoPage>(QStringLiteral("PdvPagamentoPage"));
    ASSERT_TRUE(page);
    pronto(page);
    QWidget* cartao = ScreenTest::find(QStringLiteral("OrdemPagamentoLoadWidget"));
    ASSERT_TRUE(cartao);
    // The order is asked of the service a moment after the card shows.
    relogio.advance(OrdemPagamentoLoadController::kEsperaAntesDaConsultaMs);
    // Waits for the status to move on from its loading text, whatever the answer is. The test is
    // about the card's place and life, not about the outcome of the query.
    ASSERT_TRUE(ScreenTest::waitFor([] {
        auto* status = ScreenTest::find<QLabel>(QStringLiteral("OrdemPagamentoLoadStatus"));
        return status && status->text() != QStringLiteral("Carregando...");
    }));
    ScreenTest::saveScreenshot(QStringLiteral("pdv_pagamento_ordem_pendente"));
    // A payment added redraws the list: the card stays the same one, checked once.
    tecla(page, Qt::Key_D);
    // Comparing the pointer, and not just looking for the name, shows that the widget was kept. A
    // new card under the same name would begin its query again.
    EXPECT_EQ(ScreenTest::find(QStringLiteral("OrdemPagamentoLoadWidget")), cartao);
    EXPECT_EQ(resumo(), QStringLiteral("Dinheiro 9.00"));

    // Once the order is no longer pending, the next redraw drops the card.
    controller->venda()->ordensPagamento().first()->setStatus(EnumStatusOrdemPagamento::cancelada);
    tecla(page, Qt::Key_D);
    EXPECT_TRUE(ScreenTest::waitFor([] { return !ScreenTest::find(QStringLiteral("OrdemPagamentoLoadWidget")); }));
}

TEST_F(PdvPagamentoPageTest, PortraitStacksTheTotalsAboveThePayments) {
    // A window taller than it is wide, which is what makes the page choose its stacked layout.
    PdvPagamentoPage* page = pagar(QSize(768, 1366));
    ASSERT_TRUE(page);
    pronto(page);
    EXPECT_FALSE(page->landscape());
    EXPECT_TRUE(ScreenTest::find(QStringLiteral("PagamentoPortrait")));
    EXPECT_EQ(texto("Titulo pagamento"), "Pagamento");
    ScreenTest::saveScreenshot(QStringLiteral("pdv_pagamento_portrait_768x1366"));
}

// Each row's remove icon is whole and tappable whether the payments' scroll bar shows or not:
// the list is rebuilt on every change, and until Qt hides a bar it no longer needs the rows
// are as wide as the whole area, so an icon in the bar's strip was half under it.
TEST_F(PdvPagamentoPageTest, TheRemoveIconsStayClearOfThePaymentsScrollBar) {
    // Two payments fit without scrolling and twelve do not, so the same limits are checked with
    // the bar absent and present. The cases run in rising order on one page, each adding payments
    // to those already there.
    PdvPagamentoPage* page = pagar();
    ASSERT_TRUE(page);
    pronto(page);
    struct Caso {
        int pix;
        bool rolagem;
    };
    for (const Caso caso : {Caso{2, false}, Caso{12, true}}) {
        while (controller->venda()->pagamento()->formasPagamentos().size() < caso.pix) tecla(page, Qt::Key_P);
        ScreenTest::saveScreenshot(QStringLiteral("pdv_pagamento_landscape_%1_pix").arg(caso.pix));
        auto* area = ScreenTest::find<QScrollArea>(QStringLiteral("RolagemPagamentos"));
        ASSERT_TRUE(area);
        QScrollBar* barra = area->verticalScrollBar();
        // The bar has a range above zero exactly when the rows are taller than the area. This
        // confirms that the case is the one intended before the icons are measured.
        EXPECT_EQ(barra->maximum() > 0, caso.rolagem) << caso.pix;
        for (int i = 0; i < caso.pix; ++i) {
            auto* remover = ScreenTest::find(QStringLiteral("Btn remover %1").arg(i));
            ASSERT_TRUE(remover) << i;
            // The icon's place within the list's content, checked against the width the bar asks
            // for and not against whether it is shown. The strip is therefore kept free in both
            // cases, and rows do not depend on when Qt hides the bar.
            const QRect naLista(remover->mapTo(area->widget(), QPoint(0, 0)), remover->size());
            EXPECT_LE(naLista.right(), area->widget()->width() - barra->sizeHint().width())
                << caso.pix << " payments, row " << i << ": the icon reaches into the bar's strip";
            // The same icon measured in the part that can be seen. QRect::right() is the last
            // column inside the rectangle, so in a viewport 300 wide the icon may reach column
            // 299.
            const QRect noVisivel(remover->mapTo(area->viewport(), QPoint(0, 0)), remover->size());
            if (noVisivel.bottom() < 0 || noVisivel.top() >= area->viewport()->height()) continue;  // scrolled away
            EXPECT_LE(noVisivel.right(), area->viewport()->width() - 1) << caso.pix << " payments, row " << i;
        }
    }
}

// The sale's lines on the left keep their amounts clear of their own scroll bar's strip, for
// the same reason: "R$ 9,00" was drawn as "R$ 9,0" under the bar.
TEST_F(PdvPagamentoPageTest, TheSalesLinesKeepTheirAmountsClearOfTheirScrollBar) {
    PdvPagamentoPage* page = pagar();
    ASSERT_TRUE(page);
    pronto(page);
    tecla(page, Qt::Key_P);
    auto* lista = ScreenTest::find(QStringLiteral("VendaItemLista"));
    ASSERT_TRUE(lista);
    QScrollArea* area = nullptr;
    // Walks up from the list to the nearest scroll area around it, so the test does not need that
    // area's name.
    for (QWidget* w = lista; w && !area; w = w->parentWidget()) area = qobject_cast<QScrollArea*>(w);
    ASSERT_TRUE(area);
    int valores = 0;
    // Picks out the amounts by their currency prefix and skips labels that are hidden. valores
    // counts those measured: without the check on it, a list with no amounts would pass with
    // nothing tested.
    for (QLabel* rotulo : lista->findChildren<QLabel*>()) {
        if (!rotulo->isVisibleTo(lista) || !rotulo->text().startsWith(QStringLiteral("R$"))) continue;
        ++valores;
        const QRect naLista(rotulo->mapTo(lista, QPoint(0, 0)), rotulo->size());
        EXPECT_LE(naLista.right(), lista->width() - area->verticalScrollBar()->sizeHint().width())
            << rotulo->text().toStdString() << " reaches into the bar's strip";
    }
    EXPECT_GT(valores, 0);
}

// The shapes of layout the payment page came on screen in, in order: a redraw in the same
// shape adds none.
class FormatosMostrados : public QObject {
public:
    // The filter sits on the application object, so it hears the show events of widgets that do
    // not exist yet. An instance has to be made before the action under test and lives until the
    // end of its scope, where the destructor takes the filter off.
    FormatosMostrados() { qApp->installEventFilter(this); }
    ~FormatosMostrados() override { qApp->removeEventFilter(this); }
    std::string emOrdem() const { return formatos.join(QStringLiteral(", ")).toStdString(); }

protected:
    // Watches and does not interfere: returning false passes each event on to its receiver.
    // Repeats in a row are folded, so wide, wide, upright is kept as wide, upright, while a return
    // to an earlier shape would be listed again.
    bool eventFilter(QObject* objeto, QEvent* evento) override {
        const QString nome = objeto->objectName();
        if (evento->type() == QEvent::Show &&
            (nome == QLatin1String("PagamentoLandscape") || nome == QLatin1String("PagamentoPortrait")) &&
            (formatos.isEmpty() || formatos.constLast() != nome))
            formatos << nome;
        return false;
    }

private:
    QStringList formatos;
};

// The page comes up in the layout of its window's shape: a layout of the other shape, shown
// first and rebuilt a moment later, would take a tap on a button that then goes.
TEST_F(PdvPagamentoPageTest, AWideWindowShowsOnlyTheWideLayout) {
    // Created ahead of pagar(), since the point is the very first layout shown; made later, it
    // would miss one that appeared briefly.
    FormatosMostrados formatos;
    PdvPagamentoPage* page = pagar(ScreenTest::kLandscape);
    ASSERT_TRUE(page);
    pronto(page);
    EXPECT_EQ(formatos.emOrdem(), "PagamentoLandscape");
}

TEST_F(PdvPagamentoPageTest, AnUprightWindowShowsOnlyTheUprightLayout) {
    FormatosMostrados formatos;
    PdvPagamentoPage* page = pagar(QSize(768, 1366));
    ASSERT_TRUE(page);
    pronto(page);
    EXPECT_EQ(formatos.emOrdem(), "PagamentoPortrait");
}

// A tablet turned upright halfway through typing an amount: the page rebuilds within the
// resize, and the payments, the keys' focus and the amount typed so far carry on.
TEST_F(PdvPagamentoPageTest, TurningTheWindowKeepsThePaymentsAndTheAmountBeingTyped) {
    PdvPagamentoPage* page = pagar();
    ASSERT_TRUE(page);
    pronto(page);
    // Two P presses give two payments of 4.50, and the digits go to the last one: 1 and 5 make 15
    // cents, 0.15. After the turn, two zeros carry on from there to 1500 cents, 15.00. Had the
    // typed digits been forgotten, the amount would have started again from zero.
    tecla(page, Qt::Key_P);
    tecla(page, Qt::Key_P);
    for (Qt::Key k : {Qt::Key_1, Qt::Key_5}) tecla(page, k);
    ASSERT_EQ(resumo(), "Pix 4.50, Pix 0.15");
    // Starts after the wide layout is already up, so it records just what the turn shows.
    FormatosMostrados formatos;
    window->resize(768, 1366);
    ASSERT_TRUE(ScreenTest::waitFor([page] { return page->height() > page->width(); }));
    ScreenTest::settle(2000);
    EXPECT_FALSE(page->landscape());
    EXPECT_EQ(formatos.emOrdem(), "PagamentoPortrait");
    // The page itself must hold the focus after the rebuild, because tecla() sends the next digits
    // to the focus widget.
    EXPECT_EQ(QApplication::focusWidget(), page);
    for (Qt::Key k : {Qt::Key_0, Qt::Key_0}) tecla(page, k);
    EXPECT_EQ(resumo(), "Pix 4.50, Pix 15.00");
}

// The options beside the title keep room around their captions on both layouts: the
// style's plain button drew "F6 - Desconto na venda" touching its own border.
void expectRoomAroundCaption(const char* chave) {
    auto* botao = ScreenTest::find<QPushButton>(QString::fromLatin1(chave));
    ASSERT_NE(botao, nullptr) << chave;
    ASSERT_TRUE(botao->isVisible()) << chave;
    const int legenda = botao->fontMetrics().horizontalAdvance(botao->text());
    EXPECT_GE(botao->width(), legenda + 24) << chave << ": " << botao->text().toStdString();
}

TEST_F(PdvPagamentoPageTest, TheDiscountButtonKeepsRoomAroundItsCaption) {
    PdvPagamentoPage* page = pagar();
    ASSERT_TRUE(page);
    pronto(page);
    expectRoomAroundCaption("Btn Desconto na venda");
}

TEST_F(PdvPagamentoPageTest, ThePortraitOptionsButtonKeepsRoomAroundItsCaption) {
    PdvPagamentoPage* page = pagar(QSize(768, 1366));
    ASSERT_TRUE(page);
    pronto(page);
    // The upright layout has this one options button where the wide layout shows the discount
    // button itself.
    expectRoomAroundCaption("Btn OPCOES");
}

TEST_F(PdvPagamentoPageTest, ATableWithTheRegisterClosedOffersToOpenItAndAnOfflineServerBlocksTheClosingRow) {
    // The register is deliberately not opened, so a row offering to open it stands where the
    // finish button would be.
    PdvPagamentoPage* page = pagar(ScreenTest::kLandscape, EnumTipoVenda::atendimento);
    ASSERT_TRUE(page);
    pronto(page);
    EXPECT_TRUE(ScreenTest::find(QStringLiteral("Caixa fechado")));
    EXPECT_TRUE(ScreenTest::find(QStringLiteral("Btn abrir caixa")));
    EXPECT_FALSE(ScreenTest::find(QStringLiteral("Btn Finalizar")));
    ScreenTest::saveScreenshot(QStringLiteral("pdv_pagamento_caixa_fechado"));

    // The base becomes active and reports an error while the register is still closed. Both
    // conditions hold from here on, and the expectations below show that the offline row takes
    // precedence.
    BaseCentralizadaDto base;
    base.ativada = true;
    base.idDispositivo = QStringLiteral("d1");
    base.mensagemErro = QStringLiteral("Servidor local sem resposta.");
    app->baseCentralizada().fromDto(base);
    // A change of the sale makes the page rebuild, and the rebuild is what picks up the base's new
    // state.
    controller->venda()->setObservacao(QStringLiteral("mesa 4"));
    ScreenTest::settle(2000);
    EXPECT_TRUE(ScreenTest::find(QStringLiteral("Servidor offline")));
    EXPECT_FALSE(ScreenTest::find(QStringLiteral("Caixa fechado")));
    ScreenTest::saveScreenshot(QStringLiteral("pdv_pagamento_servidor_offline"));
}

TEST_F(PdvPagamentoPageTest, MethodButtonsShareOneRowOnlyWhenTheirMinimumWidthsFit) {
    // The widths come in pairs one pixel apart, on either side of the point where a row no longer
    // fits: four buttons share a row at 384 and need two at 383, three share it at 286 and need
    // two at 285.
    struct Caso {
        const char* nome;
        QList<EnumFormaPagamento> formas;
        int largura;
        int linhas;
    };
    const Caso casos[] = {
        {"four in 384", {EnumFormaPagamento::dinheiro, EnumFormaPagamento::cartaoDebito, EnumFormaPagamento::crediario, EnumFormaPagamento::pix}, 384, 1},
        {"four in 383", {EnumFormaPagamento::dinheiro, EnumFormaPagamento::cartaoDebito, EnumFormaPagamento::crediario, EnumFormaPagamento::pix}, 383, 2},
        {"three in 286", {EnumFormaPagamento::dinheiro, EnumFormaPagamento::crediario, EnumFormaPagamento::pix}, 286, 1},
        {"three in 285", {EnumFormaPagamento::dinheiro, EnumFormaPagamento::crediario, EnumFormaPagamento::pix}, 285, 2},
    };
    abrirCaixaNoBanco();
    PdvPage* counter = abrir(ScreenTest::kLandscape);
    ASSERT_TRUE(counter);
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // The enabled methods are stored as a bracketed list of their numeric values, so the
        // case's enum values are turned into that text before the update.
        QStringList valores;
        for (EnumFormaPagamento f : c.formas) valores << QString::number(EnumFormaPagamentoExtension::value(f));
        db()->execute("UPDATE app_config SET formas_pagamento_pdv_habilitadas = ?",
                      {QStringLiteral("[") + valores.join(QStringLiteral(",")) + QStringLiteral("]")});
        // The controller keeps the settings it loaded earlier. They have to be read again before
        // the bar is built, or it would show the previous case's methods.
        counter->controller()->carregarCustomizacaoPDV();
        BotoesFormaPagamentoWidget barra(*counter->controller(), {});
        barra.resize(c.largura, 200);
        // Shown with a fixed size and given time to lay itself out, since the number of rows is
        // decided from the width it really has. The bar lives on the stack and goes away at the
        // end of each pass.
        barra.show();
        ScreenTest::settle(1000);
        EXPECT_EQ(barra.linhas(), c.linhas);
    }
    db()->execute("UPDATE app_config SET formas_pagamento_pdv_habilitadas = ?", {QStringLiteral("[1]")});
    counter->controller()->carregarCustomizacaoPDV();
    BotoesFormaPagamentoWidget soCartao(*counter->controller(), {});
    EXPECT_EQ(soCartao.rotulos(), QStringList({"Cartão"}));
}

// The page is rebuilt on every change of the sale; each method button of the new build is
// first shown and drawn where it stays, at every window size, so a tap during the change (the
// finish's steps redraw it) never lands on a button about to move.
TEST_F(PdvPagamentoPageTest, TheMethodButtonsOfARebuiltPageAppearWhereTheyStay) {
    // Every place a method button was shown or drawn at, in the window, by its name.
    struct Registro : QObject {
        QMap<QString, QList<QRect>> lugares;
        bool eventFilter(QObject* o, QEvent* e) override {
            auto* botao = qobject_cast<QToolButton*>(o);
            // Recognises a method button by its ancestry, the bar being its grandparent with a row
            // in between. The check for a missing parent covers tool buttons that stand alone.
            // Positions are taken in window coordinates, so they can be compared after the page
            // around them was replaced.
            if (botao && (e->type() == QEvent::Show || e->type() == QEvent::Paint) &&
                qobject_cast<BotoesFormaPagamentoWidget*>(botao->parentWidget() ? botao->parentWidget()->parentWidget() : nullptr))
                lugares[botao->objectName()] << QRect(botao->mapTo(botao->window(), QPoint(0, 0)), botao->size());
            return false;
        }
    };
    PdvPagamentoPage* page = pagar();
    ASSERT_TRUE(page);
    pronto(page);
    // Counts the payments over the three sizes. The first P turns the default payment into PIX and
    // the later ones add one each, so the passes expect 1, 2 and 3.
    int pix = 0;
    for (const QSize tamanho : {ScreenTest::kLandscape, QSize(1024, 768), QSize(768, 1366)}) {
        const QString nome = QStringLiteral("%1x%2").arg(tamanho.width()).arg(tamanho.height());
        SCOPED_TRACE(nome.toStdString());
        window->resize(tamanho);
        ScreenTest::settle(2000);
        // The recorder listens just around the key press. The redraws caused by the resize are
        // over by then and do not mix with those of the rebuild.
        Registro registro;
        qApp->installEventFilter(&registro);
        tecla(page, Qt::Key_P);
        qApp->removeEventFilter(&registro);
        ASSERT_EQ(resumo().count(QStringLiteral("Pix")), ++pix) << "the key added a payment, and the page was rebuilt";
        ASSERT_FALSE(registro.lugares.isEmpty()) << "the rebuilt buttons were shown";
        // Each button's final rectangle is read after the page has settled, and each place
        // recorded on the way must equal it in position and size. A button that was shown small
        // and then stretched fails as well as one that moved.
        for (auto it = registro.lugares.cbegin(); it != registro.lugares.cend(); ++it) {
            auto* botao = ScreenTest::find<QToolButton>(it.key());
            ASSERT_NE(botao, nullptr) << it.key().toStdString();
            const QRect final(botao->mapTo(botao->window(), QPoint(0, 0)), botao->size());
            for (const QRect& lugar : it.value())
                EXPECT_EQ(lugar, final) << it.key().toStdString() << " appeared elsewhere before its place";
        }
        ScreenTest::saveScreenshot(QStringLiteral("pdv_pagamento_recriada_") + nome);
        relogio.advance(500);  // past the buttons' 400 ms lock
    }
}

// calculos() counts how often the fingerprint was really worked out. Asking again on an unchanged
// sale leaves the count as it was; after the quantity changes, the next call adds one. The last
// check compares with a fingerprint made directly from the sale, so a stale stored value would be
// noticed.
TEST_F(PdvPagamentoPageTest, TheFingerprintIsComputedOnceWhileTheSaleDoesNotChange) {
    PdvPagamentoPage* page = pagar();
    ASSERT_TRUE(page);
    ImpressaoDigitalVenda& impressao = page->impressaoDigital();
    const int antes = impressao.calculos();
    const QString h = impressao.atual();
    EXPECT_EQ(impressao.calculos(), antes) << "leaving right away reuses the opening fingerprint";
    controller->venda()->itens().first()->setQtd(2);
    EXPECT_NE(impressao.atual(), h);
    EXPECT_EQ(impressao.calculos(), antes + 1);
    EXPECT_EQ(impressao.atual(), controller->venda()->generateHash());
}

TEST_F(PdvPagamentoPageTest, ACustomerCreditPaymentsMenuChangesItsDueDayKeepingItsTimeOfDay) {
    PdvPagamentoPage* page = pagar();
    ASSERT_TRUE(page);
    pronto(page);
    // The customer-credit payment takes the place of the untouched default one, so there is a
    // single row of 9.00 and its index is 0.
    ScreenTest::await(controller->adicionarPagamentoPdv(EnumFormaPagamento::crediario));
    ScreenTest::settle(2000);
    ASSERT_EQ(resumo(), "Crediário 9.00");
    const auto crediario = controller->venda()->pagamento()->formasPagamentos().first();
    const QDateTime antes = crediario->vencimento();
    ASSERT_TRUE(antes.isValid());

    QStringList entradas;
    // Both handlers are registered before the row is clicked, since the menu and then the calendar
    // are answered as they appear. They write to local variables by reference, which the waits
    // below keep in scope until the handlers are done.
    ScreenTest::whenShown(QStringLiteral("PopupMenuShortcutListener"), [&entradas](QWidget* listener) {
        PopupMenuEntry* vencimento = nullptr;
        for (PopupMenuEntry* e : listener->window()->findChildren<PopupMenuEntry*>())
            for (QLabel* l : e->findChildren<QLabel*>()) {
                if (l->text().isEmpty()) continue;
                entradas << l->text();
                if (l->text() == "Alterar vencimento") vencimento = e;
            }
        ScreenTest::saveScreenshot(QStringLiteral("pdv_pagamento_menu_crediario"));
        // Clicked after the loops have ended, because picking an entry closes the menu whose
        // children were being walked.
        if (vencimento) ScreenTest::click(vencimento);
    });
    QDate mostrado;
    ScreenTest::whenShown(QStringLiteral("Calendario"), [&mostrado](QWidget* widget) {
        auto* calendario = static_cast<QCalendarWidget*>(widget);
        mostrado = calendario->selectedDate();
        calendario->setSelectedDate(QDate(2026, 3, 15));
        ScreenTest::saveScreenshot(QStringLiteral("pdv_pagamento_vencimento"));
        ScreenTest::click(ScreenTest::find(QStringLiteral("btn ok data")));
    });
    ScreenTest::click(ScreenTest::find(QStringLiteral("Pagamento 0")));
    ASSERT_TRUE(ScreenTest::waitFor([&] { return crediario->vencimento().date() == QDate(2026, 3, 15); }));
    // Sorted so that the comparison does not depend on the order in which the menu's children are
    // found.
    entradas.sort();
    EXPECT_EQ(entradas, (QStringList{"Alterar valor", "Alterar vencimento"}));
    EXPECT_EQ(mostrado, antes.date()) << "the calendar opens on the due date";
    // The calendar supplies a day alone. The payment has to combine it with the time of day it
    // already had, or the due time would be lost on each change.
    EXPECT_EQ(crediario->vencimento().time(), antes.time());
}

TEST_F(PdvPagamentoPageTest, TheOptionsMenuShowsEachEntrysKeyAndTheKeyPicksItWhileTheMenuIsOpen) {
    PdvPagamentoPage* page = pagar();
    ASSERT_TRUE(page);
    pronto(page);
    QStringList legendas;
    // Runs when the menu opens: it notes the captions and then presses F6 on the menu's own
    // listener, not on the page. The discount dialog opening next therefore shows that the key
    // works inside the menu.
    ScreenTest::whenShown(QStringLiteral("PopupMenuShortcutListener"), [&legendas](QWidget* listener) {
        for (QAbstractButton* b : listener->findChildren<QAbstractButton*>())
            if (b->objectName().startsWith("Menu ")) legendas << b->text();
        ScreenTest::saveScreenshot(QStringLiteral("pdv_pagamento_menu_opcoes"));
        ScreenTest::press(listener, Qt::Key_F6);
    });
    bool descontoAberto = false;
    // The dialog is cancelled as soon as it shows, which leaves the sale without a discount and
    // lets the test go on.
    ScreenTest::whenShown(QStringLiteral("DescontoDialog"), [&descontoAberto](QWidget*) {
        descontoAberto = true;
        ScreenTest::click(ScreenTest::findButton(QStringLiteral("CANCELAR")));
    });
    tecla(page, Qt::Key_F12);
    ASSERT_TRUE(ScreenTest::waitFor([&] { return descontoAberto; }));
    legendas.sort();
    EXPECT_EQ(legendas, (QStringList{"F6 - Desconto na venda"})) << "a counter sale of one line has nothing to split";
    EXPECT_EQ(ScreenTest::find(QStringLiteral("PopupMenu")), nullptr) << "the key closed the menu";
}

TEST_F(PdvPagamentoPageTest, LeavingWithACardChargedOnThisVisitAsksToCancelItAndNoKeepsThePage) {
    PdvPagamentoPage* page = pagar();
    ASSERT_TRUE(page);
    pronto(page);
    const auto cartao = controller->venda()->pagamento()->formasPagamentos().first();
    // The default payment is turned into a debit card payment with an authorised transaction, as
    // if the terminal had charged it during this visit. No terminal is involved, and only the
    // sale's data is set.
    cartao->setFormaPagamento(EnumFormaPagamento::cartaoDebito);
    VendaFormaPagamentoTransacaoDto t = VendaFormaPagamentoTransacaoDto::novo();
    t.idTransacao = QStringLiteral("TX-1");
    t.codigoAutorizacao = QStringLiteral("AUT1");
    t.modeloPos = EnumModeloPOS::stone;
    cartao->setTransacao(VendaFormaPagamentoTransacaoStoreFactory::fromdto(t));
    ScreenTest::settle(2000);
    QString pergunta;
    // Reads the question and answers no. The text is kept outside the handler, so the wait below
    // can tell that the dialog was really shown and then closed, and not simply absent.
    ScreenTest::whenShown(QStringLiteral("CancelarPagamentosDialog"), [&pergunta](QWidget* dialogo) {
        if (auto* texto = dialogo->findChild<QLabel*>(QStringLiteral("Texto cancelar pagamentos"))) pergunta = texto->text();
        ScreenTest::saveScreenshot(QStringLiteral("pdv_pagamento_sair_cancelar_pagamentos"));
        ScreenTest::click(dialogo->findChild<QWidget*>(QStringLiteral("Btn nao")));
    });
    tecla(page, Qt::Key_Escape);
    ASSERT_TRUE(ScreenTest::waitFor([&] { return !pergunta.isEmpty() && !ScreenTest::find(QStringLiteral("CancelarPagamentosDialog")); }));
    EXPECT_TRUE(pergunta.startsWith("Deseja cancelar os pagamentos?")) << pergunta.toStdString();
    ScreenTest::settle(2000);
    EXPECT_EQ(ScreenTest::find(QStringLiteral("PdvPagamentoPage")), page);
    EXPECT_FALSE(ScreenTest::find(QStringLiteral("ErrorDialog")));
    // Answering no must leave the charge active. The page stays and the payment can still be
    // finished or cancelled later.
    EXPECT_TRUE(cartao->transacaoAtiva()) << "nothing is given back without the operator's yes";
}

TEST_F(PdvPagamentoPageTest, ATablesF4OpensItsFeesAndTheSinglePaymentFollowsTheNewTotal) {
    abrirCaixaNoBanco();
    PdvPagamentoPage* page = pagar(ScreenTest::kLandscape, EnumTipoVenda::atendimento);
    ASSERT_TRUE(page);
    pronto(page);
    // A table may come to the page without a payment, so one is added when it is missing. The test
    // needs exactly one, because it is the single payment that follows the total.
    if (!controller->venda()->temPagamento()) ScreenTest::await(controller->adicionarPagamentoPdv(EnumFormaPagamento::pix));
    ScreenTest::settle(2000);
    ASSERT_EQ(resumo(), "Pix 9.00");
    auto* taxas = ScreenTest::find<QAbstractButton>(QStringLiteral("Btn Taxas"));
    ASSERT_TRUE(taxas);
    EXPECT_TRUE(taxas->isVisible() && taxas->width() > 0) << "drawn as a button in a wide window";
    ScreenTest::saveScreenshot(QStringLiteral("pdv_pagamento_mesa_opcoes"));

    // A cover not charged yet: ticked on the fee page and saved, the payment follows.
    VendaTaxaServicoStore::Campos campos;
    // A fixed fee of 1.50 that is not selected, so the total is still 9.00 here. Ticking it and
    // saving makes 9.00 + 1.50 = 10.50, and the payment has to follow without being touched.
    campos.tipo = EnumTipoTaxaServico::valor;
    campos.valor = 1.5;
    campos.selecionada = false;
    campos.nome = QStringLiteral("Couvert");
    controller->venda()->setTaxasServico({std::make_shared<VendaTaxaServicoStore>(campos)});
    relogio.advance(500);  // past the rebuilt buttons' 400 ms lock
    tecla(page, Qt::Key_F4);
    QWidget* pagina = ScreenTest::shownWhen(QStringLiteral("VendaTaxaServicoPage"));
    ASSERT_TRUE(pagina) << "the fee page opens";
    ScreenTest::click(pagina->findChild<QWidget*>(QStringLiteral("Check taxa 0")));
    ScreenTest::click(pagina->findChild<QWidget*>(QStringLiteral("Btn salvar")));
    ASSERT_TRUE(ScreenTest::waitFor([this] { return resumo() == "Pix 10.50"; })) << resumo().toStdString();
}

// The waiter opens a table as it was stored and goes to its payment: the one share the page gives
// every line is not the waiter's change, so the bill can still be closed (F7), and leaving the
// page unpaid leaves the table unchanged. A share split by hand is the waiter's change.
TEST_F(PdvPagamentoPageTest, TheStartingSharesOfATablesPaymentAreNoChangeOfTheTable) {
    // pagar() is not used, because the clock has to move between adding the line and starting the
    // payment for the sale to get its reference fingerprint.
    abrirCaixaNoBanco();
    QVariantMap dados;
    dados.insert(QStringLiteral("tipoVenda"), static_cast<int>(EnumTipoVenda::atendimento));
    PdvPage* counter = abrir(ScreenTest::kLandscape, dados);
    ASSERT_TRUE(counter);
    controller = counter->controller();
    ScreenTest::await(controller->adicionarProduto(produto("suco")));
    controller->verificarCaixaAberto();
    relogio.advance(500);  // the table's reference fingerprint, as when it was opened
    // Both conditions are needed for what follows: without a reference fingerprint, or with a sale
    // that is already changed, the later checks on alterada() would say nothing about the page.
    ASSERT_TRUE(controller->venda()->hash());
    ASSERT_FALSE(controller->venda()->alterada());
    pagamento = controller->pagamento();
    PdvPagamentoPage* page = ScreenTest::shownWhen<PdvPagamentoPage>(QStringLiteral("PdvPagamentoPage"));
    ASSERT_TRUE(page);
    pronto(page);
    // Makes sure the page did give the line its shares; otherwise the next check would pass simply
    // because nothing had happened.
    ASSERT_FALSE(controller->venda()->itensNaoCancelados().first()->parcelasNaoDeletadas().isEmpty());
    EXPECT_FALSE(controller->venda()->alterada()) << "the page's own shares count as a change";
    tecla(page, Qt::Key_Escape);
    ASSERT_TRUE(ScreenTest::waitFor([] { return !ScreenTest::find(QStringLiteral("PdvPagamentoPage")); }));
    ScreenTest::await(std::move(*pagamento));
    EXPECT_FALSE(controller->venda()->alterada()) << "the table left unpaid counts as changed";

    // A line the waiter splits by hand is a change until it is discarded on leaving.
    pagamento = controller->pagamento();
    page = ScreenTest::shownWhen<PdvPagamentoPage>(QStringLiteral("PdvPagamentoPage"));
    ASSERT_TRUE(page);
    pronto(page);
    // The same kind of data as the page's own shares, but made by hand. Here alterada() has to
    // turn true, so shares cannot just be left out of the comparison altogether.
    controller->venda()->itensNaoCancelados().first()->dividirEmParcelas(2, 2);
    EXPECT_TRUE(controller->venda()->alterada());
    tecla(page, Qt::Key_Escape);
    QAbstractButton* descartar = nullptr;
    ASSERT_TRUE(ScreenTest::waitFor([&] { return (descartar = ScreenTest::findButton(QStringLiteral("Descartar"))); }));
    ScreenTest::click(descartar);
    ScreenTest::await(std::move(*pagamento));
    // Discarding brings the sale back to its reference, including the shares split by hand.
    EXPECT_FALSE(controller->venda()->alterada());
}

TEST_F(PdvPagamentoPageTest, F7AsksBeforeClosingAStoredTableAndPutsTheMarkBackWhenCancelled) {
    abrirCaixaNoBanco();
    PdvPagamentoPage* page = pagar(ScreenTest::kLandscape, EnumTipoVenda::atendimento);
    ASSERT_TRUE(page);
    pronto(page);
    EXPECT_FALSE(ScreenTest::find<QAbstractButton>(QStringLiteral("Btn Fechar conta"))->isEnabled())
        << "a table not yet stored cannot be closed";
    // Gives the sale an attendance record with an id and a creation time, after which the page
    // offers to close the bill. The test keeps its pointer to read the mark while the dialog is
    // open.
    auto mesa = std::make_shared<VendaAtendimentoStore>(
        BaseStoreFields(QStringLiteral("at1"), QDateTime(QDate(2026, 1, 2), QTime(9, 0))), controller->venda()->base().id,
        QStringLiteral("mesa-4"), QString(), QStringLiteral("4"), false, QString(), 1);
    controller->venda()->setAtendimento(mesa);
    ScreenTest::settle(2000);
    auto* fechar = ScreenTest::find<QAbstractButton>(QStringLiteral("Btn Fechar conta"));
    ASSERT_TRUE(fechar);
    EXPECT_TRUE(fechar->isEnabled());
    EXPECT_TRUE(fechar->text().contains("Fechar conta")) << fechar->text().toStdString();

    bool marcadaDuranteAPergunta = false;
    QStringList textos;
    // Notes the mark at the moment the question is on screen, then cancels. The page sets the mark
    // before asking, so cancelling has to undo it; the wait further down checks that second half.
    ScreenTest::whenShown(QStringLiteral("ConfirmDialog"), [&](QWidget* dialogo) {
        marcadaDuranteAPergunta = mesa->emFechamento();
        for (QLabel* l : dialogo->findChildren<QLabel*>()) textos << l->text();
        ScreenTest::saveScreenshot(QStringLiteral("pdv_pagamento_fechar_conta"));
        ScreenTest::click(ScreenTest::findButton(QStringLiteral("CANCELAR")));
    });
    relogio.advance(500);  // past the rebuilt buttons' 400 ms lock
    tecla(page, Qt::Key_F7);
    ASSERT_TRUE(ScreenTest::waitFor([&] { return !textos.isEmpty() && !ScreenTest::find(QStringLiteral("ConfirmDialog")); }));
    EXPECT_TRUE(textos.contains("Enquanto o atendimento estiver fechado, nenhum item poderá ser inserido."))
        << textos.join("|").toStdString();
    EXPECT_TRUE(marcadaDuranteAPergunta);
    ASSERT_TRUE(ScreenTest::waitFor([&] { return !mesa->emFechamento(); })) << "the mark is put back";
    EXPECT_EQ(ScreenTest::find(QStringLiteral("PdvPagamentoPage")), page);

    // Setting the mark directly shows the other state of the same button: for a bill being closed
    // it offers to reopen it.
    mesa->setEmFechamento(true);
    ScreenTest::settle(2000);
    fechar = ScreenTest::find<QAbstractButton>(QStringLiteral("Btn Fechar conta"));
    ASSERT_TRUE(fechar);
    EXPECT_TRUE(fechar->text().contains("Reabrir conta")) << fechar->text().toStdString();
}

TEST_F(PdvPagamentoPageTest, F8SplitsALineIntoSharesAndThePageClosesOnceTheTickedShareIsPaid) {
    abrirCaixaNoBanco();
    PdvPagamentoPage* page = pagar(ScreenTest::kLandscape, EnumTipoVenda::atendimento);
    ASSERT_TRUE(page);
    pronto(page);
    tecla(page, Qt::Key_F8);
    auto* divisao = ScreenTest::shownWhen(QStringLiteral("DividirContaPage"));
    ASSERT_TRUE(divisao);
    const auto item = controller->venda()->itens().first();
    // Types 3 into the dialog's field and confirms as soon as it opens. It is registered before
    // the button that opens the dialog is clicked.
    ScreenTest::whenShown(QStringLiteral("DividirProdutoDialog"), [](QWidget* dialogo) {
        QLineEdit* campo = dialogo->findChild<QLineEdit*>();
        ASSERT_TRUE(campo);
        campo->setText(QStringLiteral("3"));
        ScreenTest::click(dialogo->findChild<QWidget*>(QStringLiteral("Btn dividir")));
    });
    // The button's name ends with the line's id, so each line of the bill has its own.
    auto* dividir = divisao->findChild<QToolButton*>(QStringLiteral("Btn dividir ") + item->base().id);
    ASSERT_TRUE(dividir);
    EXPECT_TRUE(dividir->text().isEmpty() && !dividir->icon().isNull()) << "a drawn symbol, never a glyph the font may lack";
    ScreenTest::click(dividir);
    ASSERT_TRUE(ScreenTest::waitFor([&] { return item->parcelasNaoDeletadas().size() == 3; }));
    ScreenTest::settle(2000);
    QStringList partes;
    for (const auto& p : item->parcelasNaoDeletadas()) partes << DoubleExtension::money(p->valor());
    // 9.00 in three shares is 3.00 each, with no cent left over to place.
    EXPECT_EQ(partes, QStringList({DoubleExtension::money(3), DoubleExtension::money(3), DoubleExtension::money(3)}));
    EXPECT_FALSE(divisao->findChild<QAbstractButton*>(QStringLiteral("Btn Pix"))->isEnabled()) << "nothing ticked yet";

    // One share is ticked out of three. The amount to pay then shows 3.00, and the method button,
    // disabled while nothing was ticked, pays just that share.
    const auto primeira = item->parcelasNaoDeletadas().first();
    ScreenTest::saveScreenshot(QStringLiteral("pdv_dividir_conta_tres_parcelas"));
    ScreenTest::click(divisao->findChild<QWidget*>(QStringLiteral("Parcela ") + primeira->base.id));
    ASSERT_TRUE(ScreenTest::waitFor([&] { return primeira->selecionado(); }));
    ScreenTest::settle(2000);
    auto* aPagar = divisao->findChild<QLabel*>(QStringLiteral("Valor a pagar selecionado"));
    ASSERT_TRUE(aPagar);
    EXPECT_TRUE(aPagar->isVisible() && aPagar->text().endsWith(DoubleExtension::money(3))) << aPagar->text().toStdString();
    ScreenTest::saveScreenshot(QStringLiteral("pdv_dividir_conta_parcela_marcada"));
    ScreenTest::click(divisao->findChild<QWidget*>(QStringLiteral("Btn Pix")));
    ASSERT_TRUE(ScreenTest::waitFor([] { return !ScreenTest::find(QStringLiteral("DividirContaPage")); }))
        << "every ticked share is paid";
    // The page closes although 6.00 of the bill is still open, because what counts is that the
    // ticked shares are paid. The last share stays unpaid for a later round.
    EXPECT_EQ(resumo(), "Pix 3.00");
    EXPECT_TRUE(primeira->pago());
    EXPECT_FALSE(item->parcelasNaoDeletadas().last()->pago());
}

// A waiter who finished or only saved a bill opened from the tables is taken back to them, the
// counter closed (so the tables screen reads its cards again), never left on an empty sale; a
// table's bill on a counter opened otherwise gives way to a new counter, not one stacked above
// the counter that still holds the finished bill.
TEST_F(PdvPagamentoPageTest, ATablesBillFinishedOrSavedGoesBackToTheTables) {
    // One ending of a table's bill: the key that ends it, whether that finishes the sale or just
    // saves it, and whether the counter was opened from the tables.
    struct Caso {
        Qt::Key tecla;
        Qt::KeyboardModifiers mods;
        bool finalizada;
        bool dasMesas;
    };
    for (const Caso& caso : {Caso{Qt::Key_F9, Qt::NoModifier, true, true}, Caso{Qt::Key_S, Qt::ControlModifier, false, true},
                             Caso{Qt::Key_F9, Qt::NoModifier, true, false}}) {
        SCOPED_TRACE(std::string(caso.finalizada ? "Finalizar" : "Salvar") + (caso.dasMesas ? " das mesas" : " no caixa"));
        abrirCaixaNoBanco();
        // Has to be set before pagar(), which opens the counter above this route. An empty value
        // stands for a counter opened with no tables beneath it.
        rotaAbaixoDoPdv = caso.dasMesas ? QStringLiteral("/mesas_comandas/") : QString();
        PdvPagamentoPage* page = pagar(ScreenTest::kLandscape, EnumTipoVenda::atendimento);
        ASSERT_TRUE(page);
        pronto(page);
        // Exactly 9.00 in cash, so the bill is fully covered and F9 can finish it; the saved case
        // uses the same payment.
        ScreenTest::await(controller->adicionarFormaPagamento(EnumFormaPagamento::dinheiro, true, 9));
        ScreenTest::settle(1000);
        ASSERT_EQ(resumo(), "Dinheiro 9.00");
        // Copied now, since the counter and its controller are gone by the time the database is
        // read.
        const QString idVenda = controller->venda()->base().id;
        tecla(page, caso.tecla, caso.mods);
        const QString destino = caso.dasMesas ? QStringLiteral("/mesas_comandas/") : QStringLiteral("/pdv/");
        // The finishing steps close by themselves a moment after the last one.
        ASSERT_TRUE(ScreenTest::waitFor([this, &destino] {
            relogio.advance(100);
            return Navigator::instance().currentRouteName() == destino && !ScreenTest::find(QStringLiteral("PdvPagamentoPage"));
        }, 20000))
            << Navigator::instance().currentRouteName().toStdString();
        if (caso.dasMesas) {
            EXPECT_FALSE(ScreenTest::find(QStringLiteral("PdvPage"))) << "the counter is closed, not left under the tables";
            ASSERT_TRUE(aberturaDoPdv);
            // The result of opening the counter is given when it closes. The tables wait for it
            // before they read their cards again, so a counter that vanished without giving it
            // would leave them out of date.
            EXPECT_TRUE(ScreenTest::waitFor([this] { return aberturaDoPdv->isGiven(); })) << "the tables hear the counter close";
            ScreenTest::saveScreenshot(caso.finalizada ? QStringLiteral("pdv_pagamento_mesa_finalizada")
                                                       : QStringLiteral("pdv_pagamento_mesa_salva"));
        } else {
            // Counts the counter's route among the window's pages. Two would mean that the
            // finished bill's counter is still stacked under the new one.
            int balcoes = 0;
            for (int i = 0; i < window->pageCount(); ++i) balcoes += window->pageName(i) == QStringLiteral("/pdv/");
            EXPECT_EQ(balcoes, 1) << "the counter holding the finished bill stayed under the new one";
            auto* novo = ScreenTest::find<PdvPage>(QStringLiteral("PdvPage"));
            ASSERT_TRUE(novo);
            EXPECT_TRUE(novo->controller()->venda()->itens().isEmpty());
            // A different id shows that this is a new sale and not the finished one emptied of its
            // lines.
            EXPECT_NE(novo->controller()->venda()->base().id, idVenda);
        }
        // SQLite gives 1 or 0 for IS NOT NULL, so a finished bill reads 1 and one that was just
        // saved reads 0. One row is expected in both cases, as both are stored.
        const auto finalizada =
            db()->rawQuery("SELECT data_hora_finalizada IS NOT NULL AS f FROM venda WHERE id_venda = ?", {idVenda});
        ASSERT_EQ(finalizada.size(), 1);
        EXPECT_EQ(finalizada.first().value("f").toInt(), caso.finalizada ? 1 : 0);
        fecharBalcao();
        // Dropped along with the counter, so the next pass cannot take this result for its own.
        aberturaDoPdv.reset();
    }
}

TEST_F(PdvPagamentoPageTest, TheCardBrandPageSearchesWithoutAccentsAndClosesWithTheTappedBrand) {
    ASSERT_TRUE(abrir(ScreenTest::kLandscape));
    // Opening the page returns a result that is given when it closes; the chosen brand arrives
    // through it.
    const RouteResult escolha = Modular::instance().pushNamed(QStringLiteral("/pdv/bandeira_cartao"));
    auto* lista = ScreenTest::shownWhen<DefaultList<BandeiraCartaoDto>>(QStringLiteral("BandeiraCartaoPage"));
    ASSERT_TRUE(lista);
    ScreenTest::settle(2000);
    // The search field may be open already, and clicking its button then could close it again.
    if (!lista->searchBar()->isOpen()) ScreenTest::click(ScreenTest::find(QStringLiteral("Btn buscar")));
    // The query is in capitals and carries an accent that the brand's name does not have, so a
    // match needs both differences to be ignored.
    ScreenTest::type(lista->searchBar()->field(), QStringLiteral("MASTERCÁRD"));
    ScreenTest::settle(2000);
    // A row that the search filtered out has an invalid index. One brand must remain and another
    // must go; checking the first alone would also pass with no filtering at all.
    ASSERT_TRUE(lista->indexOfKey(QStringLiteral("Bandeira Mastercard")).isValid());
    EXPECT_FALSE(lista->indexOfKey(QStringLiteral("Bandeira Visa")).isValid());
    ScreenTest::saveScreenshot(QStringLiteral("pdv_bandeira_cartao_busca"));
    ScreenTest::clickRow(lista->view(), lista->indexOfKey(QStringLiteral("Bandeira Mastercard")));
    ASSERT_TRUE(ScreenTest::waitFor([&] { return escolha.isGiven(); }));
    ASSERT_TRUE(escolha.value().has_value());
    // The page hands back the brand's numeric value, not its name or its row.
    EXPECT_EQ(escolha.value()->toInt(), EnumBandeiraCartaoHelper::value(EnumBandeiraCartao::mastercard));
}

// What another device did to a delivery order before this one finishes it, and what follows.
struct MudancaNaBase {
    // Becomes the last part of the test's name, so it has to be unique among the cases and made of
    // letters, digits and underscores, as GoogleTest requires.
    const char* nome;
    // The order's copy in the base, or the base's answer to the check.
    std::function<void(FakeCentralizedBase&)> naBase;
    // The error shown; none when the order was finished here.
    std::optional<QString> erro;
    // The note this device then holds, the base's copy having been taken when it differs.
    const char* observacao;
    // Whether the copy this device then holds is finished, here or elsewhere.
    bool finalizada;
    // Whether paying and finishing again, on the copy now shown, goes through.
    bool finalizaDeNovo = false;
    // How the cashier pays: PIX shows the shop's own code before finishing.
    EnumFormaPagamento forma = EnumFormaPagamento::dinheiro;
};
// GoogleTest finds this by the argument's type and prints the case's name. Without it, the
// parameter would be shown as raw bytes.
void PrintTo(const MudancaNaBase& mudanca, std::ostream* os) { *os << mudanca.nome; }

// A delivery order handed to the payment page, as the board hands one to be finished, while
// the centralised base is active, against the base's double: order "e1" of this device at
// version 2 for Ana to pick up, one line of 9,00 charged at pickup, stored here and in the base alike.
class PdvPagamentoBaseAtivaTest : public PdvPagamentoPageTest, public testing::WithParamInterface<MudancaNaBase> {
public:
    using Json = nlohmann::ordered_json;
    inline static const QString kCnpj = QStringLiteral("11222333000181");
    inline static const QString kValidarVersoes = QStringLiteral("helpers/validar/versoes/mesa-venda-atendimento");

    // Returns a new value on each call, so a test can change its copy without touching the one
    // stored here or in the base. The totals are written out by hand and have to agree with the
    // one line of 9.00.
    static VendaDto pedido() {
        VendaDto v;
        v.base = BaseDtoFields{QStringLiteral("e1"), QDateTime(QDate(2026, 1, 2), QTime(9, 0)), {}, {}};
        v.tipoVenda = EnumTipoVenda::delivery;
        v.idDispositivo = QStringLiteral("d1");
        v.codigoVenda = 7;
        v.codigoDispositivo = 1;
        v.versao = 2;
        v.itens << VendaDtosFixture::item(QStringLiteral("suco"), QStringLiteral("Suco de Uva 1L"), 1, 9);
        v.valorTotalBrutoItens = v.valorTotalLiquidoItens = v.valorTotalLiquido = v.valorTotal = 9;
        v.valorTotalComplementosItens = v.valorTotalDescontoReaisItens = v.valorTotalTaxasServico = 0.0;
        v.informadoDescontoPercentualOuReais = false;
        v.vendaCancelada = false;
        VendaClienteDto ana;
        ana.idCliente = QStringLiteral("ana");
        ana.nomeCliente = QStringLiteral("Ana");
        v.cliente = ana;
        v.delivery = VendaDelivery();
        v.delivery->status = EnumDeliveryPedidoStatus::prontoParaRetirar;
        v.delivery->tipoEntrega = EnumDeliveryTipoEntrega::retiradaNoLocal;
        v.delivery->pagamento = VendaDeliveryPagamento();
        // Charged on delivery means that the order arrives at the page unpaid, with its payment
        // still to be taken.
        v.delivery->pagamento->momentoCobranca = EnumDeliveryMomentoCobranca::cobrancaNaEntrega;
        return v;
    }
    // Writes the order into the double in the same contract form the application sends, with the
    // order's own device as its origin. Calling it again for the same id is how a change made by
    // another device is played.
    static void naNuvem(FakeCentralizedBase& base, const VendaDto& v) {
        base.withStore([&v](FakeCentralizedBaseStore& s) { s.put(QStringLiteral("vendas"), VendaContract(v, v.idDispositivo).toJson()); });
    }
    // The order as another device left it: version 3 with a note, in `status`, paid or not.
    static std::function<void(FakeCentralizedBase&)> mudado(EnumDeliveryPedidoStatus status, bool pago) {
        return [status, pago](FakeCentralizedBase& base) {
            VendaDto v = pedido();
            v.versao = 3;
            v.observacao = QStringLiteral("sem cebola");
            v.delivery->status = status;
            if (pago) {
                v.dataHoraFinalizada = QDateTime(QDate(2026, 1, 2), QTime(9, 30));
                v.valorPago = 9;
                v.pagamento = VendaPagamento({VendaDtosFixture::pagamento(EnumFormaPagamento::dinheiro, 9, QStringLiteral("d2"))});
            }
            naNuvem(base, v);
        };
    }

protected:
    // The order matters. The certificate authority and the base's address and key are in place
    // before the token is requested, and the token is for the device and company set just before
    // it. The base is then marked active for the application. Last, the same order is stored here
    // and in the base at version 2, so a case that changes nothing finds both sides equal.
    void SetUp() override {
        PdvPagamentoPageTest::SetUp();
        TestDeploymentSettings::install();
        HttpClient::trustCertificateAuthorities(cloud.certificateAuthorityPem());
        base.serveCompany(kCnpj, Encrypt::encrypt(kCnpj));
        base.withStore([](FakeCentralizedBaseStore& s) { s.serveEntity(QStringLiteral("vendas"), QStringLiteral("venda")); });
        url.set(base.url().toUtf8());
        key.set(FakeCentralizedBase::kChave);
        BaseCentralizadaApi::setEstado({.idDispositivo = QStringLiteral("d1"), .cpfCnpjEmpresa = kCnpj});
        // Clears a token left from before, so the one generated next belongs to this test's base.
        BaseCentralizadaApi::setBearerToken(std::nullopt);
        BaseCentralizadaApi::gerarToken();
        BaseCentralizadaDto ativa;
        ativa.ativada = true;
        ativa.idDispositivo = QStringLiteral("d1");
        app->baseCentralizada().fromDto(ativa);
        abrirCaixaNoBanco();
        // The order refers to this customer by id, so the customer's row goes in first.
        VendaBancoFixture::inserir(*db(), "cliente", {{"id_cliente", "ana"}, {"nome", "Ana"}});
        VendaDto local = pedido();
        VendaRepositoryLocal().save(local);
        naNuvem(base, pedido());
    }
    void TearDown() override {
        PdvPagamentoPageTest::TearDown();
        // These settings are static and outlive the fixture. They are reset so that a later test
        // does not talk to a base that is gone.
        BaseCentralizadaApi::setEstado({});
        BaseCentralizadaApi::setBearerToken(std::nullopt);
    }

    // The board's way in: the payment page pushed above the home with the order's store.
    PdvPagamentoPage* pagarPedido() {
        Modular::instance().start(std::make_shared<RootModule>(app, rotasAlemDoPdv));
        window = std::make_unique<MainWindow>();
        Navigator::instance().setMainWindow(window.get());
        ScreenTest::showAt(window.get(), ScreenTest::kLandscape);
        Modular::instance().navigate(QStringLiteral("/dashboard/"));
        const std::shared_ptr<VendaStore> venda = VendaStoreFactory::fromDto(VendaRepositoryLocal().getById(QStringLiteral("e1")));
        aberturaDoPdv = Modular::instance().pushNamed(QStringLiteral("/pdv/pdv_pagamento"),
                                                      {{QStringLiteral("venda"), QVariant::fromValue(venda)}});
        return ScreenTest::shownWhen<PdvPagamentoPage>(QStringLiteral("PdvPagamentoPage"));
    }
    // The versions the page asked the base about, one body per check.
    QList<Json> verificacoes() const {
        QList<Json> corpos;
        for (const LoopbackRequest& r : base.requestsTo(kValidarVersoes)) corpos << Json::parse(r.body.toStdString());
        return corpos;
    }
    // The live payments this device recorded for the order.
    qint64 pagosAqui() {
        return db()->rawQuery("SELECT COUNT(*) AS n FROM venda_forma_pagamento WHERE id_venda = 'e1' AND "
                              "id_dispositivo = 'd1' AND data_hora_deletado IS NULL")
            .first()
            .value("n")
            .toLongLong();
    }
    // F9 on the page; a PIX code shown for it is confirmed, as the customer paid it. The
    // caller waits for the page to close.
    static void finalizar(PdvPagamentoPage* page, EnumFormaPagamento forma) {
        pressionar(page, Qt::Key_F9);
        if (forma != EnumFormaPagamento::pix) return;
        ASSERT_TRUE(ScreenTest::shownWhen(QStringLiteral("QrCodePixDialog")));
        QTest::mouseClick(ScreenTest::find<QAbstractButton>(QStringLiteral("btn confirmar pix")), Qt::LeftButton);
    }
    // The digital account's PIX of 9,00 added on the page and paid, recorded as that account's
    // dialog records a paid charge; nothing is saved yet.
    static std::shared_ptr<VendaFormaPagamentoStore> pixPago(PdvPagamentoPage* page) {
        ScreenTest::await(page->controller()->adicionarFormaPagamento(EnumFormaPagamento::pix, true, 9));
        ScreenTest::settle(1000);
        std::shared_ptr<VendaFormaPagamentoStore> pix;
        // Keeps the last PIX found, which is the one just added when there are several.
        for (const std::shared_ptr<VendaFormaPagamentoStore>& f : page->controller()->venda()->pagamento()->formasPagamentos())
            if (f->formaPagamento() == EnumFormaPagamento::pix) pix = f;
        if (!pix) return nullptr;
        VendaFormaPagamentoTransacaoStore paga;
        paga.idTransacao = QStringLiteral("");
        paga.codigoAutorizacao = QStringLiteral("");
        paga.nsuTransacao = QStringLiteral("E12345678202601021000abcdef12345");
        paga.parcelas = 1;
        paga.idVendaFormaPagamento = pix->base().id;
        paga.idFaturaContaDigital = 4242;
        paga.dataHoraTransacao = QDateTime(QDate(2026, 1, 2), QTime(9, 10));
        pix->setTransacao(paga);
        return pix;
    }
    // F9 on the base's newer copy shown after a refusal: it finishes with that one PIX, stored
    // here once.
    void finalizaComUmPix(PdvPagamentoPage* page) {
        pressionar(page, Qt::Key_F9);
        EXPECT_TRUE(ScreenTest::waitFor([this] {
            relogio.advance(100);
            return !ScreenTest::find(QStringLiteral("PdvPagamentoPage"));
        }, 20000)) << "finished, the page closes";
        EXPECT_EQ(verificacoes().size(), 2);
        const std::optional<VendaDto> finalizada = VendaRepositoryLocal().getById(QStringLiteral("e1"), true);
        ASSERT_TRUE(finalizada);
        EXPECT_TRUE(finalizada->dataHoraFinalizada.isValid());
        EXPECT_EQ(pagosAqui(), 1);
        EXPECT_DOUBLE_EQ(finalizada->valorPago, 9);
        EXPECT_EQ(db()->rawQuery("SELECT COUNT(*) AS n FROM venda_forma_pagamento_transacao WHERE id_fatura_conta_digital = 4242 "
                                 "AND data_hora_deletado IS NULL")
                      .first()
                      .value("n")
                      .toLongLong(),
                  1);
    }
    // The text of the error dialog shown, which is then closed.
    static QString erroMostrado() {
        QWidget* erro = ScreenTest::shownWhen(QStringLiteral("ErrorDialog"));
        if (!erro) return QStringLiteral("(nenhum erro)");
        QStringList textos;
        for (QLabel* l : erro->findChildren<QLabel*>()) textos << l->text();
        ScreenTest::click(ScreenTest::find(QStringLiteral("BtnOkErrorDialog")));
        return textos.join(QLatin1Char('\n'));
    }

    // Declared first because base is built from it. Members are created in this order and
    // destroyed in reverse, so the server outlives the base that uses it.
    OskelApiServer cloud;
    FakeCentralizedBase base{cloud, cloud.baseUrl()};
    // Holds the setting for the length of the test and puts the environment back afterwards; the
    // same goes for the key below.
    ScopedEnvironmentVariable url{BaseCentralizadaApi::kBaseUrlSetting};
    ScopedEnvironmentVariable key{BaseCentralizadaApi::kKeySetting};
};

// Finishing the order asks the base first whether this copy is its latest. A copy another device
// changed is taken and shown, and refused when that device finished, paid for or deleted the
// order; any other failure of the base stops the finish, since nobody could check the copy.
TEST_P(PdvPagamentoBaseAtivaTest, FinishingAnOrderChecksItsVersionWithTheBaseFirst) {
    const MudancaNaBase& caso = GetParam();
    // Changes the base behind the page's back: the page loads the local copy, still at version 2,
    // and can learn of the change just by asking.
    caso.naBase(base);
    // Only a PIX case needs the shop's settings, from which its code is drawn.
    if (caso.forma == EnumFormaPagamento::pix)
        db()->execute("INSERT INTO config_pix (id_config_pix, chave_pix, caixa_habilitado, tipo_chave, titular_conta, cidade) "
                      "VALUES ('px', '12.345.678/0001-95', 1, 0, 'Loja Teste', 'Sao Paulo')");
    PdvPagamentoPage* page = pagarPedido();
    ASSERT_TRUE(page);
    pronto(page);
    ScreenTest::await(page->controller()->adicionarFormaPagamento(caso.forma, true, 9));
    ScreenTest::settle(1000);
    if (caso.erro) {
        // The refusal's dialog stays open until it is closed below: waiting for the page to
        // settle first would only wait out the time-out.
        pressionar(page, Qt::Key_F9);
        // Nothing is charged for a copy the base may refuse: a PIX code shown first would be
        // paid, then replaced by the base's copy and paid again.
        ASSERT_TRUE(ScreenTest::waitFor([] {
            return ScreenTest::find(QStringLiteral("QrCodePixDialog")) || ScreenTest::find(QStringLiteral("ErrorDialog"));
        }));
        if (ScreenTest::find(QStringLiteral("QrCodePixDialog"))) {
            ADD_FAILURE() << "a PIX code was shown before the base's check";
            // Closes the code before leaving the test, so the page is not torn down with a dialog
            // still waiting for an answer.
            QTest::mouseClick(ScreenTest::find<QAbstractButton>(QStringLiteral("btn cancelar pix")), Qt::LeftButton);
            return;
        }
        const QString erro = erroMostrado();
        EXPECT_TRUE(erro.contains(*caso.erro)) << erro.toStdString();
        ScreenTest::settle(2000);
        EXPECT_EQ(ScreenTest::find(QStringLiteral("PdvPagamentoPage")), page) << "the page stays";
        EXPECT_TRUE(page->pronto());
        EXPECT_EQ(page->controller()->venda()->observacao(), QString::fromUtf8(caso.observacao)) << "showing the base's copy";
    } else {
        finalizar(page, caso.forma);
        EXPECT_TRUE(ScreenTest::waitFor([this] {
            relogio.advance(100);
            return !ScreenTest::find(QStringLiteral("PdvPagamentoPage"));
        }, 20000)) << "finished, the page closes";
    }
    // Exactly one check was made, and it carried version 2, the version this device holds. The
    // body has to state the local version and not a newer one, or the base could not see the
    // difference.
    const QList<Json> corpos = verificacoes();
    ASSERT_EQ(corpos.size(), 1);
    EXPECT_EQ(corpos.first().value("idVenda", std::string()), "e1");
    EXPECT_EQ(corpos.first().value("versaoVenda", 0), 2);
    // Read from the database and not from the page, to show that a newer copy was stored here and
    // not just displayed. In the unchanged case and in the failure case the note is still empty.
    const std::optional<VendaDto> aqui = VendaRepositoryLocal().getById(QStringLiteral("e1"), true);
    ASSERT_TRUE(aqui);
    EXPECT_EQ(aqui->observacao, QString::fromUtf8(caso.observacao));
    EXPECT_EQ(aqui->dataHoraFinalizada.isValid(), caso.finalizada);
    // A refused finish must not leave a payment of this device behind, even where the base's copy
    // arrives already paid by another one.
    EXPECT_EQ(pagosAqui(), caso.erro ? 0 : 1) << "paid here only when finished here";

    if (!caso.finalizaDeNovo) return;
    // The payment is added again because the newer copy came without one. The second finish then
    // sends version 3, which equals the base's, and goes through.
    ScreenTest::await(page->controller()->adicionarFormaPagamento(caso.forma, true, 9));
    ScreenTest::settle(1000);
    finalizar(page, caso.forma);
    EXPECT_TRUE(ScreenTest::waitFor([this] {
        relogio.advance(100);
        return !ScreenTest::find(QStringLiteral("PdvPagamentoPage"));
    }, 20000));
    EXPECT_EQ(verificacoes().size(), 2);
    EXPECT_EQ(verificacoes().last().value("versaoVenda", 0), 3) << "the copy shown is the base's latest";
    const std::optional<VendaDto> finalizada = VendaRepositoryLocal().getById(QStringLiteral("e1"), true);
    ASSERT_TRUE(finalizada);
    EXPECT_TRUE(finalizada->dataHoraFinalizada.isValid());
    // The cash typed before the refusal went with the older copy: only the second one is kept.
    EXPECT_EQ(pagosAqui(), 1);
    EXPECT_DOUBLE_EQ(finalizada->valorPago, 9);
}

// Fields left out of a case take their defaults: cash, and no second finish. Example: an order
// changed elsewhere but still open gives the error, the note from version 3 and an unfinished
// copy, and then a second finish that works. An order finished elsewhere gives its error and a
// finished copy, and the test stops there.
INSTANTIATE_TEST_SUITE_P(
    Casos, PdvPagamentoBaseAtivaTest,
    testing::Values(
        MudancaNaBase{"NobodyChangedIt", [](FakeCentralizedBase&) {}, std::nullopt, "", true},
        // The cashier's payments went with the older copy: the newer one is shown to be paid again.
        MudancaNaBase{"ChangedElsewhereStillOpen",
                      PdvPagamentoBaseAtivaTest::mudado(EnumDeliveryPedidoStatus::emPreparo, false),
                      QStringLiteral("A venda foi alterada por outro dispositivo. Confira os dados e finalize novamente."),
                      "sem cebola", false, true},
        MudancaNaBase{"ChangedElsewhereBeforeThePixCode",
                      PdvPagamentoBaseAtivaTest::mudado(EnumDeliveryPedidoStatus::emPreparo, false),
                      QStringLiteral("A venda foi alterada por outro dispositivo. Confira os dados e finalize novamente."),
                      "sem cebola", false, true, EnumFormaPagamento::pix},
        MudancaNaBase{"FinishedElsewhere", PdvPagamentoBaseAtivaTest::mudado(EnumDeliveryPedidoStatus::finalizado, true),
                      QStringLiteral("A venda foi finalizada por outro dispositivo."), "sem cebola", true},
        MudancaNaBase{"PaidElsewhereBeforePickup",
                      PdvPagamentoBaseAtivaTest::mudado(EnumDeliveryPedidoStatus::prontoParaRetirar, true),
                      QStringLiteral("A venda já foi paga por outro dispositivo."), "sem cebola", true},
        MudancaNaBase{"DeletedElsewhere",
                      [](FakeCentralizedBase& base) {
                          // Deleted in the name of device d2, so the deletion comes from
                          // elsewhere. This device's order keeps its empty note and stays
                          // unfinished.
                          base.withStore([](FakeCentralizedBaseStore& s) { s.deleteSale(QStringLiteral("e1"), QStringLiteral("d2")); });
                      },
                      QStringLiteral("A venda foi excluída por outro dispositivo."), "", false},
        // Only the base's refusal means another version: its failure leaves the order unfinished.
        MudancaNaBase{"TheBaseFails",
                      [](FakeCentralizedBase& base) {
                          // Scripts a 500 answer for the version check alone. The expected text is
                          // not the message in that answer, so the case also shows that the
                          // cashier gets the application's own wording for a server error.
                          base.script(QStringLiteral("POST"), PdvPagamentoBaseAtivaTest::kValidarVersoes,
                                      {FakeCentralizedBaseStore::jsonAnswer(500, {{"errors", {{"messages", {"Falha no servidor."}}}}})});
                      },
                      QStringLiteral("Erro interno no servidor."), "", false}),
    [](const testing::TestParamInfo<MudancaNaBase>& info) { return std::string(info.param.nome); });

}  // namespace pdv_pagamento_page_test

namespace pdv_pagamento_page_test {

// The digital account's PIX of 9,00 paid on an earlier try at finishing, whose save did not go
// through; another device then changes the order. The base's newer copy is shown with that PIX
// still on it, and finishing it keeps the one charge: no second code for the same amount, and
// leaving the page could still give it back.
TEST_F(PdvPagamentoBaseAtivaTest, APixPaidHereStaysWhenTheBasesNewerCopyIsShown) {
    PdvPagamentoPage* page = pagarPedido();
    ASSERT_TRUE(page);
    pronto(page);
    // The charge is recorded before the other device's change is put into the base, so the open
    // page holds a paid PIX on a copy that has just become old.
    ASSERT_TRUE(pixPago(page));
    mudado(EnumDeliveryPedidoStatus::emPreparo, false)(base);

    pressionar(page, Qt::Key_F9);
    const QString erro = erroMostrado();
    EXPECT_TRUE(erro.contains(QStringLiteral("A venda foi alterada por outro dispositivo."))) << erro.toStdString();
    ScreenTest::settle(1000);
    EXPECT_EQ(page->controller()->venda()->observacao(), QStringLiteral("sem cebola")) << "showing the base's copy";
    // A sale can have no payment object at all. An empty list then lets the size check below fail
    // with its message, where reading through null would crash.
    const FormasPagamentoStores mostrados = page->controller()->venda()->pagamento()
                                                ? page->controller()->venda()->pagamento()->formasPagamentos()
                                                : FormasPagamentoStores{};
    ASSERT_EQ(mostrados.size(), 1) << "the paid PIX was dropped with the older copy";
    // The invoice number identifies the charge: the payment shown is the one already paid and not
    // a new one of the same amount.
    EXPECT_EQ(mostrados.first()->transacao()->idFaturaContaDigital, 4242);
    EXPECT_DOUBLE_EQ(mostrados.first()->valor(), 9);

    finalizaComUmPix(page);
}

// The same PIX, when an earlier finish took it to the base but its save here failed: the base's
// newer copy already carries it under its own id, so it shows and is stored once, not twice.
TEST_F(PdvPagamentoBaseAtivaTest, APixTheBasesNewerCopyAlreadyHoldsShowsOnce) {
    PdvPagamentoPage* page = pagarPedido();
    ASSERT_TRUE(page);
    pronto(page);
    const std::shared_ptr<VendaFormaPagamentoStore> pix = pixPago(page);
    ASSERT_TRUE(pix);
    // The base's copy is built by hand here because it must hold this very PIX under the same
    // payment id, which exists once the page has created it. mudado() could not supply that.
    VendaDto mudada = pedido();
    mudada.versao = 3;
    mudada.observacao = QStringLiteral("sem cebola");
    mudada.delivery->status = EnumDeliveryPedidoStatus::emPreparo;
    // The payment as the base would hold it: linked to the sale and to this device, and with the
    // creation times it would have received when it was stored.
    VendaFormaPagamentoDto naBase = pix->toDto();
    naBase.idVenda = QStringLiteral("e1");
    naBase.idDispositivo = QStringLiteral("d1");
    naBase.base->dataHoraCriado = QDateTime(QDate(2026, 1, 2), QTime(9, 11));
    naBase.transacao->base->dataHoraCriado = naBase.base->dataHoraCriado;
    mudada.pagamento = VendaPagamento({naBase});
    naNuvem(base, mudada);

    pressionar(page, Qt::Key_F9);
    const QString erro = erroMostrado();
    EXPECT_TRUE(erro.contains(QStringLiteral("A venda foi alterada por outro dispositivo."))) << erro.toStdString();
    ScreenTest::settle(1000);
    EXPECT_EQ(page->controller()->venda()->observacao(), QStringLiteral("sem cebola")) << "showing the base's copy";
    ASSERT_TRUE(page->controller()->venda()->pagamento());
    const FormasPagamentoStores mostrados = page->controller()->venda()->pagamento()->formasPagamentos();
    ASSERT_EQ(mostrados.size(), 1) << "the PIX shows once";
    // The same id on both sides is what lets the two records be recognised as one. The total paid
    // is therefore 9.00; counting the PIX once from the page and once from the base would give
    // 18.00.
    EXPECT_EQ(mostrados.first()->base().id, pix->base().id);
    EXPECT_EQ(mostrados.first()->transacao()->idFaturaContaDigital, 4242);
    EXPECT_DOUBLE_EQ(page->controller()->venda()->pagamento()->valorTotalPago(), 9);

    // The second finish has to store the payment and its transaction once each, although the
    // base's copy already contained them.
    finalizaComUmPix(page);
}

}  // namespace pdv_pagamento_page_test
