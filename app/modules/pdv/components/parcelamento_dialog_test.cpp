/*
 * Drives the instalment dialog through real clicks and key presses and checks both its state and
 * the answer its caller receives. Each test opens the dialog from a detached coroutine, which
 * writes its result into a shared holder, and then waits on that holder for the end. The fixtures
 * differ in their surroundings: a normal page, a narrow window that forces the compact layout, and
 * a charge sent through a fake payment hub. A dialog must be answered or closed before its result
 * is read.
 */
#include "app/modules/pdv/components/parcelamento_dialog.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QTest>
#include <QToolButton>
#include <QVariantAnimation>

#include "app/modules/pdv/components/pdv_transacao_dialogos.h"
#include "app/shared/components/dialogs/loading_dialog_controller.h"
#include "app/shared/components/dialogs/testdata/dialog_fixture.h"
#include "app/shared/components/teclado/numeric_keyboard_widget.h"
#include "app/shared/exceptions/operation_canceled_exception.h"
#include "testing/flow_testing.h"
#include "testing/pagamento_hub_fake.h"

namespace parcelamento_dialog_test {

using Parcelamento = ParcelamentoDialog::Parcelamento;

// The flag is separate from the value because a dialog closed without a choice also leaves
// parcelamento empty; only terminou tells that apart from one still open.
struct Resposta {
    bool terminou = false;
    std::optional<Parcelamento> parcelamento;
};

// The holder is taken by value, so the coroutine keeps it alive while suspended. The flag is set
// last: whoever sees it true finds the answer already stored.
QCoro::Task<> perguntar(std::shared_ptr<Resposta> resposta, QWidget* context) {
    resposta->parcelamento = co_await ParcelamentoDialog::show(context, 2, 3);
    resposta->terminou = true;
}

class ParcelamentoDialogTest : public DialogScreenTest {
protected:
    // The task is not awaited: it runs up to the open dialog and resumes when that closes. Each
    // call makes a new holder, so an earlier answer cannot be mistaken for this one. Callers check
    // the result for null before using it.
    ParcelamentoDialog* abrir(QWidget* contexto = nullptr) {
        resposta = std::make_shared<Resposta>();
        perguntar(resposta, contexto ? contexto : page());
        return ScreenTest::shownWhen<ParcelamentoDialog>(QStringLiteral("ParcelamentoDialog"));
    }
    bool respondeu() { return ScreenTest::waitFor([this] { return resposta->terminou; }); }
    // Accepts digits and '<', which stands for erase. A digit becomes a key by offset: '5' is
    // Key_0 + 5, which is Key_5. When the keypad is not found under its name, the keys go to the
    // widget that has the focus.
    static void teclado(const QString& digitos) {
        auto* keypad = ScreenTest::find<NumericKeyboardWidget>(QStringLiteral("NumericKeyboard"));
        QWidget* alvo = keypad ? static_cast<QWidget*>(keypad) : QApplication::focusWidget();
        for (const QChar c : digitos) {
            if (c == u'<')
                QTest::keyClick(alvo, Qt::Key_Backspace);
            else
                QTest::keyClick(alvo, static_cast<Qt::Key>(Qt::Key_0 + c.digitValue()));
        }
    }
    // Collects the text before pressing OK and then waits until the error is gone, so the next
    // click or key meets the instalment dialog again. The labels are joined because callers look
    // for a message within the whole; an empty string means no error appeared.
    static QString erroMostrado() {
        QWidget* dialogo = ScreenTest::shownWhen(QStringLiteral("ErrorDialog"));
        if (!dialogo) return QString();
        QStringList textos;
        for (QLabel* label : dialogo->findChildren<QLabel*>()) textos << label->text();
        ScreenTest::click(ScreenTest::find(QStringLiteral("BtnOkErrorDialog")));
        ScreenTest::waitFor([] { return !ScreenTest::find(QStringLiteral("ErrorDialog")); });
        return textos.join(u'|');
    }

    // Replaced by abrir and shared with the coroutine that it starts.
    std::shared_ptr<Resposta> resposta;
};

// The positions 2 and 3 passed by perguntar show up as "2/3" in the subtitle.
TEST_F(ParcelamentoDialogTest, ASinglePaymentAnswersAtOnceWithoutTheNumberPage) {
    ParcelamentoDialog* dialogo = abrir();
    ASSERT_NE(dialogo, nullptr);
    EXPECT_EQ(ScreenTest::find<QLabel>(QStringLiteral("Forma de pagamento"))->text(), QStringLiteral("Forma de pagamento 2/3"));
    ScreenTest::saveScreenshot(QStringLiteral("parcelamento_tipos"));
    ScreenTest::click(ScreenTest::find(QStringLiteral("À vista")));
    ASSERT_TRUE(respondeu());
    ASSERT_TRUE(resposta->parcelamento);
    EXPECT_EQ(resposta->parcelamento->tipoParcelamento, EnumTipoParcelamentoPos::aVista);
    EXPECT_EQ(resposta->parcelamento->numeroParcelas, 1);
}

// The number page slides in from the right over 500 ms on an eased curve, the types page going
// out to the left; back, the other way round. The slide is moved by hand here.
TEST_F(ParcelamentoDialogTest, PagesSlideInFromTheirSideOverHalfASecond) {
    ParcelamentoDialog* dialogo = abrir();
    ASSERT_NE(dialogo, nullptr);
    QVariantAnimation* deslize = dialogo->deslize();
    EXPECT_EQ(deslize->duration(), 500);
    EXPECT_NE(deslize->easingCurve().type(), QEasingCurve::Linear);
    // Rows sit directly on their page, so the parent of a row is the page whose position is
    // measured.
    QWidget* tipos = ScreenTest::find(QStringLiteral("Parcelado pelo lojista"))->parentWidget();
    ScreenTest::click(ScreenTest::find(QStringLiteral("Parcelado pelo lojista")));
    QWidget* numero = ScreenTest::find(QStringLiteral("Tipo escolhido"))->parentWidget();
    ASSERT_EQ(dialogo->pagina(), 1);
    ASSERT_EQ(deslize->state(), QAbstractAnimation::Running);
    // Both pages share this parent, and its width is the distance a page travels.
    const int largura = numero->parentWidget()->width();
    ASSERT_GT(largura, 0);

    // Pausing stops the clock from advancing between the checks; setCurrentTime still moves the
    // pages to the requested moment.
    deslize->pause();
    deslize->setCurrentTime(250);
    EXPECT_TRUE(tipos->isVisible() && numero->isVisible()) << "both pages show halfway";
    EXPECT_GT(numero->x(), 0);
    EXPECT_LT(numero->x(), largura);
    // The pages stay exactly one width apart: with a width of 600 and the number page at 150, the
    // types page would be at -450.
    EXPECT_EQ(tipos->x(), numero->x() - largura) << "the pages move together";
    ScreenTest::saveScreenshot(QStringLiteral("parcelamento_deslize"));
    deslize->setCurrentTime(500);
    EXPECT_EQ(numero->x(), 0);
    EXPECT_FALSE(tipos->isVisible());

    ScreenTest::click(ScreenTest::findButton(QStringLiteral("VOLTAR")));
    ASSERT_EQ(dialogo->pagina(), 0);
    deslize->pause();
    // Early in the slide back both pages are still off their final places, so the signs of their
    // positions show the direction.
    deslize->setCurrentTime(100);
    EXPECT_LT(tipos->x(), 0) << "back, the types come in from the left";
    EXPECT_GT(numero->x(), 0);
    deslize->setCurrentTime(500);
    EXPECT_EQ(tipos->x(), 0);
    EXPECT_FALSE(numero->isVisible());
}

// Follows a single dialog through typing, refusal, erasing and stepping; each part starts from the
// number and the typed text that the previous one left.
TEST_F(ParcelamentoDialogTest, TheNumberStaysBetween2And99AndTheConfirmationRefusesWhatTheKeypadTypedOutside) {
    ParcelamentoDialog* dialogo = abrir();
    ASSERT_NE(dialogo, nullptr);
    ScreenTest::click(ScreenTest::find(QStringLiteral("Parcelado pelo lojista")));
    ASSERT_EQ(dialogo->pagina(), 1);
    EXPECT_EQ(ScreenTest::find<QLabel>(QStringLiteral("Tipo escolhido"))->text(), QStringLiteral("Parcelado pelo lojista"));
    EXPECT_EQ(dialogo->numeroParcelas(), 2);
    // The initial 2 is already the minimum, so only the increase is possible.
    EXPECT_FALSE(ScreenTest::find(QStringLiteral("Diminuir parcelas"))->isEnabled());
    ScreenTest::saveScreenshot(QStringLiteral("parcelamento_numero"));

    // Typing starts from an empty text, not from the 2 on display, and goes through 1 and 15 to
    // 150 without being limited.
    teclado(QStringLiteral("150"));
    EXPECT_EQ(dialogo->numeroParcelas(), 150);
    ScreenTest::click(ScreenTest::find(QStringLiteral("btn confirmar")));
    EXPECT_TRUE(erroMostrado().contains(QStringLiteral("Número máximo de parcelas deve ser 99.")));
    // The refusal must keep both the page and the number, since the erasing below continues from
    // "150".
    EXPECT_EQ(dialogo->pagina(), 1);
    EXPECT_EQ(dialogo->numeroParcelas(), 150);

    teclado(QStringLiteral("<<<"));
    EXPECT_EQ(dialogo->numeroParcelas(), 0) << "erasing the last digit leaves 0";
    ScreenTest::click(ScreenTest::find(QStringLiteral("btn confirmar")));
    EXPECT_TRUE(erroMostrado().contains(QStringLiteral("Número mínimo de parcelas deve ser 2.")));

    // The steps change the number, not the typed text: the next digit goes after what was typed.
    teclado(QStringLiteral("99"));
    // The digits were added to the remaining "0", giving "099", which reads as 99.
    EXPECT_EQ(dialogo->numeroParcelas(), 99);
    EXPECT_FALSE(ScreenTest::find(QStringLiteral("Aumentar parcelas"))->isEnabled());
    ScreenTest::click(ScreenTest::find(QStringLiteral("Diminuir parcelas")));
    EXPECT_EQ(dialogo->numeroParcelas(), 98);
    // Sent to the focused widget, as a physical key would be. One plus and two minuses take 98 to
    // 99 and then to 97.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Plus);
    EXPECT_EQ(dialogo->numeroParcelas(), 99);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Minus);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Minus);
    EXPECT_EQ(dialogo->numeroParcelas(), 97);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    ASSERT_TRUE(respondeu());
    ASSERT_TRUE(resposta->parcelamento);
    EXPECT_EQ(resposta->parcelamento->tipoParcelamento, EnumTipoParcelamentoPos::parceladoLojista);
    EXPECT_EQ(resposta->parcelamento->numeroParcelas, 97);
}

TEST_F(ParcelamentoDialogTest, ADigitChoosesTheTypeWithThatValueAndEnterOnVoltarGoesBack) {
    ParcelamentoDialog* dialogo = abrir();
    ASSERT_NE(dialogo, nullptr);
    // The key goes to the dialog itself, and the type is found by its stored value, not by its
    // place in the list.
    QTest::keyClick(dialogo, Qt::Key_3);
    ASSERT_EQ(dialogo->pagina(), 1);
    EXPECT_EQ(ScreenTest::find<QLabel>(QStringLiteral("Tipo escolhido"))->text(), QStringLiteral("Parcelado pelo emissor"));
    auto* voltar = ScreenTest::find<QAbstractButton>(QStringLiteral("btn voltar"));
    EXPECT_EQ(voltar->text(), QStringLiteral("VOLTAR"));
    // With a type chosen and the number at 2, a confirmation would succeed and close the dialog.
    // An unfinished answer on page 0 therefore proves that Enter pressed the focused button
    // instead.
    voltar->setFocus();
    QTest::keyClick(voltar, Qt::Key_Return);
    EXPECT_EQ(dialogo->pagina(), 0);
    EXPECT_FALSE(resposta->terminou);
    EXPECT_EQ(voltar->text(), QStringLiteral("CANCELAR"));
    // The same button now cancels, because its action depends on the page.
    ScreenTest::click(voltar);
    ASSERT_TRUE(respondeu());
    EXPECT_FALSE(resposta->parcelamento);
}

// A window narrower than the counter's main window gets (a phone-sized one).
class ParcelamentoDialogEstreitoTest : public ParcelamentoDialogTest {
protected:
    // A width of 400 is below the minimum of 450, so the layout is compact even though the height
    // of 700 would be enough.
    void SetUp() override {
        ParcelamentoDialogTest::SetUp();
        janela = std::make_unique<QWidget>();
        ScreenTest::showAt(janela.get(), QSize(400, 700));
    }
    // Undoes SetUp in reverse: dialogs opened over the window are closed before it is destroyed,
    // and the base fixture goes last.
    void TearDown() override {
        closeOpenDialogs();
        janela.reset();
        ParcelamentoDialogTest::TearDown();
    }
    std::unique_ptr<QWidget> janela;
};

TEST_F(ParcelamentoDialogEstreitoTest, InASmallWindowTheBackKeyStepsBackAndNeverClosesAndDigitsChooseNothing) {
    ParcelamentoDialog* dialogo = abrir(janela.get());
    ASSERT_NE(dialogo, nullptr);
    // On a large window a digit can choose a type; here the page must stay at 0.
    QTest::keyClick(dialogo, Qt::Key_2);
    EXPECT_EQ(dialogo->pagina(), 0);
    ScreenTest::click(ScreenTest::find(QStringLiteral("Parcelado pelo lojista")));
    ASSERT_EQ(dialogo->pagina(), 1);
    ScreenTest::saveScreenshot(QStringLiteral("parcelamento_estreito"));
    // The first dismissal is refused but steps back to the types; the second, already on page 0,
    // is refused without any effect.
    EXPECT_FALSE(dialogo->dismiss());
    EXPECT_EQ(dialogo->pagina(), 0);
    EXPECT_FALSE(dialogo->dismiss());
    EXPECT_FALSE(resposta->terminou);
    // The title's close button ends the dialog where the back key could not, and the answer is
    // empty.
    ScreenTest::click(ScreenTest::find(QStringLiteral("Fechar")));
    ASSERT_TRUE(respondeu());
    EXPECT_FALSE(resposta->parcelamento);
}

// The counter's charge of a credit payment through the payment hub asks the dialog.
class ParcelamentoCobrancaTest : public DialogScreenTest {
protected:
    // Runs one charge and records how it ended. The outer optional is empty while the charge is
    // running; once set, a null exception_ptr means success and any other holds what was thrown.
    // Catching everything here matters because the tests do not await this task, so an exception
    // could not reach them otherwise.
    QCoro::Task<> cobrar(std::shared_ptr<std::optional<std::exception_ptr>> fim) {
        PdvPagamentoIntegradoTransacao::Argumentos a;
        a.aviso = [](QString, QString) -> QCoro::Task<void> { co_return; };
        a.context = page();
        a.pagamento.base = BaseDtoFields{QStringLiteral("pag-1"), {}, {}, {}};
        a.pagamento.formaPagamento = EnumFormaPagamento::cartaoCredito;
        a.pagamento.valor = 120;
        a.loading = &loading;
        a.aplicativos << PagamentoIntegradoPOSDto{QStringLiteral("p"), QStringLiteral("POS"), QStringLiteral("S1"), {}};
        try {
            QCoro::Task<PdvPagamentoIntegradoTransacao::Resultado> cobranca =
                PdvPagamentoIntegradoTransacao::cobrar(hub, PdvTransacaoDialogos(nullptr, nullptr).escolhasCobranca(), a);
            co_await std::move(cobranca);
            *fim = std::exception_ptr();
        } catch (...) {
            *fim = std::current_exception();
        }
    }

    // The charge works on these two members while it is suspended, so they belong to the fixture
    // and not to a single call.
    PagamentoHubFake hub;
    LoadingDialogController loading{QStringLiteral("Aguardando")};
};

TEST_F(ParcelamentoCobrancaTest, ACounterCreditChargeCarriesTheChosenInstalmentsAndAClosedDialogSendsNothing) {
    auto fim = std::make_shared<std::optional<std::exception_ptr>>();
    cobrar(fim);
    ASSERT_NE(ScreenTest::shownWhen(QStringLiteral("ParcelamentoDialog")), nullptr);
    ScreenTest::click(ScreenTest::find(QStringLiteral("Parcelado pelo emissor")));
    auto* keypad = ScreenTest::find<NumericKeyboardWidget>(QStringLiteral("NumericKeyboard"));
    // The first digit replaces the displayed 2 rather than following it, so the order carries 4
    // and not 24.
    QTest::keyClick(keypad ? static_cast<QWidget*>(keypad) : QApplication::focusWidget(), Qt::Key_4);
    ScreenTest::click(ScreenTest::find(QStringLiteral("btn confirmar")));
    ASSERT_TRUE(ScreenTest::waitFor([fim] { return fim->has_value(); }));
    // The first dereference reaches the optional and the second the exception_ptr, which must be
    // null.
    EXPECT_FALSE(**fim);
    ASSERT_EQ(hub.pedidos.size(), 1);
    EXPECT_EQ(hub.pedidos.first().tipoParcelamento, EnumTipoParcelamentoPos::parceladoEmissor);
    EXPECT_EQ(hub.pedidos.first().numeroParcelas, 4);
    EXPECT_EQ(hub.pedidos.first().valor, 120) << "the payment's value goes as it is";

    // The second charge needs its own holder, since the first one is already filled and would end
    // the wait at once.
    auto segunda = std::make_shared<std::optional<std::exception_ptr>>();
    cobrar(segunda);
    auto* dialogo = ScreenTest::shownWhen<ParcelamentoDialog>(QStringLiteral("ParcelamentoDialog"));
    ASSERT_NE(dialogo, nullptr);
    // Closing without a value makes show return nullopt, and the charge then ends with a
    // cancellation.
    dialogo->closeRoute();
    ASSERT_TRUE(ScreenTest::waitFor([segunda] { return segunda->has_value(); }));
    EXPECT_THROW(std::rethrow_exception(**segunda), OperationCanceledException);
    EXPECT_EQ(hub.pedidos.size(), 1) << "an unanswered dialog sends nothing";
}

}  // namespace parcelamento_dialog_test
