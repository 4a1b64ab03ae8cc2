/*
 * Drives the quantity, price, split, note and discount dialogs through their widgets and checks
 * what they return. A test first registers with whenShown the steps to run once the dialog
 * appears, then awaits show(), which ends when those steps confirm or cancel. The order matters,
 * because the steps have to be in place before the dialog opens. An ASSERT inside such a callback
 * leaves only the callback, not the test. The fixture's helpers find fields and labels and dismiss
 * error dialogs.
 */
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>

#include "app/modules/pdv/components/confirmar_quantidade_dialog.h"
#include "app/modules/pdv/components/desconto_dialog.h"
#include "app/modules/pdv/components/dividir_produto_dialog.h"
#include "app/modules/pdv/components/informar_preco_venda_dialog.h"
#include "app/modules/pdv/components/observacao_venda_dialog.h"
#include "app/modules/pdv/submodules/venda/stores/venda_item_store.h"
#include "app/modules/pdv/testdata/dialogos_pdv_tela_test.h"
#include "app/shared/components/form_fields/numeric_up_down_form_field_widget.h"
#include "app/shared/components/form_fields/text_form_field_widget.h"
#include "pkg_utils/extensions/double_extension.h"
#include "testing/flow_testing.h"
#include "testing/venda_de_teste.h"

namespace item_dialogos_telas_test {

// The sale screen's small dialogs, driven by their keys.
class ItemDialogosTelaTest : public DialogosPdvTelaTest {
protected:
    // Whether a label showing `texto` is on screen (a field's message, an error dialog's text).
    static bool mostra(const QString& texto) {
        // Matches part of a label's text and looks at visible labels only, so a message that
        // exists but is hidden does not count.
        for (QWidget* w : ScreenTest::visibleWidgets(QStringLiteral("QLabel")))
            if (auto* l = qobject_cast<QLabel*>(w); l && l->text().contains(texto)) return true;
        return false;
    }
    // The key may name the line edit itself or a widget wrapped around it; in the second case the
    // first line edit inside is taken. Null when neither is found, which the callers assert on.
    static QLineEdit* campo(const QString& chave) {
        QWidget* w = ScreenTest::find(chave);
        if (auto* linha = qobject_cast<QLineEdit*>(w)) return linha;
        return w ? w->findChild<QLineEdit*>() : nullptr;
    }
    // Waits until the error dialog is really gone, so that the next step acts on the dialog
    // beneath it. It returns void because ASSERT macros need that.
    static void fecharErro() {
        QWidget* ok = ScreenTest::shownWhen(QStringLiteral("BtnOkErrorDialog"));
        ASSERT_NE(ok, nullptr) << "an error dialog";
        ScreenTest::click(ok);
        ASSERT_TRUE(ScreenTest::waitFor([] { return !ScreenTest::find(QStringLiteral("ErrorDialog")); }));
    }
    // Only the quantity differs between the tests, because the price rule multiplies the price by
    // it.
    static std::shared_ptr<VendaItemStore> linha(double qtd) {
        return linhaDeVenda(QStringLiteral("l1"), QString(), QStringLiteral("Queijo minas"), qtd, 0, QStringLiteral("KG"));
    }
};

TEST_F(ItemDialogosTelaTest, TheQuantityConfirmationIgnoresEnterAndNeedsItsField) {
    ScreenTest::whenShown(QStringLiteral("ConfirmarQuantidadeDialog"), [](QWidget* d) {
        QLineEdit* qtd = campo(QStringLiteral("TextForm Qtd Item"));
        ASSERT_NE(qtd, nullptr);
        EXPECT_TRUE(ScreenTest::waitFor([qtd] { return qtd->hasFocus(); })) << "the field takes the focus";
        EXPECT_EQ(qtd->text(), DoubleExtension::numberFormat(1500, 0));
        EXPECT_TRUE(mostra(QStringLiteral("Confirme a quantidade do item")));
        ScreenTest::saveScreenshot(QStringLiteral("pdv_confirmar_quantidade"));
        // A scanner's Enter never confirms.
        ScreenTest::press(qtd, Qt::Key_Return);
        // Nothing happens when a key is ignored, so there is no event to wait for; the pause gives
        // a wrong close time to show.
        ScreenTest::settle(300);
        EXPECT_TRUE(d->isVisible()) << "Enter only beeps";
        // With the text selected, one backspace empties the field, which makes the required-field
        // rule apply.
        qtd->selectAll();
        ScreenTest::press(qtd, Qt::Key_Backspace);
        ScreenTest::click(ScreenTest::find(QStringLiteral("Btn Confirmar")));
        ScreenTest::settle(300);
        EXPECT_TRUE(d->isVisible()) << "an empty field stays";
        EXPECT_TRUE(mostra(QStringLiteral("Campo obrigatório")));
        // The field is still open and empty, so the same dialog can now be confirmed with a valid
        // quantity.
        ScreenTest::type(qtd, QStringLiteral("1500"));
        ScreenTest::click(ScreenTest::find(QStringLiteral("Btn Confirmar")));
    });
    EXPECT_EQ(ScreenTest::await(ConfirmarQuantidadeDialog::show(&janela, 0, 1500)), 1500.0);
}

TEST_F(ItemDialogosTelaTest, ThePriceKeypadWritesTheLineAndRefusesLessThanACentavo) {
    // A tenth of a kilo at R$ 0,05 is worth less than a centavo: refused, and cancelling keeps
    // the price typed for the caller to drop the line.
    auto decimo = linha(0.1);
    ScreenTest::whenShown(QStringLiteral("InformarPrecoVendaDialog"), [decimo](QWidget* d) {
        QWidget* teclado = ScreenTest::find(QStringLiteral("Teclado preco"));
        ASSERT_NE(teclado, nullptr);
        // The string grows "0", "00", "005", which is 5 centavos. This half clicks the keypad's
        // buttons, while the second half mostly presses keys, so both ways in are covered.
        for (const QString& digito : {QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("5")})
            ScreenTest::click(ScreenTest::find(QStringLiteral("btn teclado ") + digito));
        EXPECT_EQ(texto(QStringLiteral("Valor do produto")), DoubleExtension::money(0.05));
        EXPECT_DOUBLE_EQ(decimo->valorUnitario(), 0.05) << "each key writes the line";
        ScreenTest::saveScreenshot(QStringLiteral("pdv_informar_preco"));
        // The keypad has the focus, and Enter there must reach the dialog's confirmation. 0,05 ×
        // 0,1 is 0,005, under the centavo limit.
        ScreenTest::press(teclado, Qt::Key_Return);
        ASSERT_TRUE(ScreenTest::waitFor([] { return mostra(QStringLiteral("Valor unitário deve ser maior que um centavo.")); }));
        fecharErro();
        EXPECT_TRUE(d->isVisible());
        ScreenTest::click(ScreenTest::findButton(QStringLiteral("CANCELAR")));
    });
    EXPECT_EQ(ScreenTest::await(InformarPrecoVendaDialog::show(&janela, decimo)), std::nullopt);
    // Cancelling returns nothing, yet the typed price stays in the line.
    EXPECT_DOUBLE_EQ(decimo->valorUnitario(), 0.05);

    // Typed 1, 1 then "00": 11,00; backspace drops a digit each, and the last one leaves 0,00.
    auto inteiro = linha(1);
    ScreenTest::whenShown(QStringLiteral("InformarPrecoVendaDialog"), [](QWidget*) {
        QWidget* teclado = ScreenTest::find(QStringLiteral("Teclado preco"));
        ASSERT_NE(teclado, nullptr);
        ScreenTest::press(teclado, Qt::Key_1);
        ScreenTest::press(teclado, Qt::Key_1);
        ScreenTest::click(ScreenTest::find(QStringLiteral("btn teclado 00")));
        EXPECT_EQ(texto(QStringLiteral("Valor do produto")), DoubleExtension::money(11));
        // The string shrinks "1100", "110", "11", "1", "0"; the last step replaces the only digit
        // with "0" instead of leaving nothing.
        for (double esperado : {1.1, 0.11, 0.01, 0.0}) {
            ScreenTest::press(teclado, Qt::Key_Backspace);
            EXPECT_EQ(texto(QStringLiteral("Valor do produto")), DoubleExtension::money(esperado));
        }
        // Typed after the remaining "0", these give "0005". Leading zeros do not change the
        // number, so the price is 0,05, and with a quantity of 1 it passes.
        for (Qt::Key k : {Qt::Key_0, Qt::Key_0, Qt::Key_5}) ScreenTest::press(teclado, k);
        ScreenTest::click(ScreenTest::find(QStringLiteral("Btn Confirmar")));
    });
    EXPECT_EQ(ScreenTest::await(InformarPrecoVendaDialog::show(&janela, inteiro)), 0.05);
}

TEST_F(ItemDialogosTelaTest, TheSplitStartsAtOneAndStaysBetweenOneAndAHundred) {
    // Opens the dialog with atual people, sets tentado in the field, confirms and hands back the
    // result. The values are captured by copy for the callback, which runs later, inside the
    // await.
    const auto dividir = [this](int atual, double tentado) {
        ScreenTest::whenShown(QStringLiteral("DividirProdutoDialog"), [atual, tentado](QWidget* d) {
            auto* pessoas = d->findChild<NumericUpDownFormFieldWidget*>();
            ASSERT_NE(pessoas, nullptr);
            // The starting number is the current one, except that 0 opens at 1.
            EXPECT_DOUBLE_EQ(pessoas->value(), atual > 0 ? atual : 1);
            if (atual == 0) {
                EXPECT_TRUE(mostra(QStringLiteral("Nº Pessoas")));
                ScreenTest::saveScreenshot(QStringLiteral("pdv_dividir_produto"));
            }
            pessoas->setValue(tentado);
            ScreenTest::click(ScreenTest::find(QStringLiteral("Btn dividir")));
        });
        return ScreenTest::await(DividirProdutoDialog::show(&janela, atual));
    };
    // An out-of-range number is brought to the nearest limit instead of being refused: 150 returns
    // 100 and -2 returns 1, while 7 comes back unchanged.
    EXPECT_EQ(dividir(0, 1), 1) << "opened with 0 it starts at 1";
    EXPECT_EQ(dividir(3, 150), 100);
    EXPECT_EQ(dividir(3, -2), 1);
    EXPECT_EQ(dividir(3, 7), 7);

    ScreenTest::whenShown(QStringLiteral("DividirProdutoDialog"),
                          [](QWidget*) { ScreenTest::click(ScreenTest::findButton(QStringLiteral("CANCELAR"))); });
    // Cancelling gives no number at all, not the 2 the dialog was opened with.
    EXPECT_EQ(ScreenTest::await(DividirProdutoDialog::show(&janela, 2)), std::nullopt);
}

TEST_F(ItemDialogosTelaTest, TheNoteStartsWithTheLinesNoteAndOnlyConfirmingSavesIt) {
    // Records each call of the save callback, so the test sees both what was saved and how often.
    // It is captured by reference, which holds because the dialogs are awaited within this test.
    QStringList salvos;
    const auto salvar = [&salvos](const QString& t) { salvos << t; };
    ScreenTest::whenShown(QStringLiteral("ObservacaoVendaDialog"), [](QWidget*) {
        auto* nota = ScreenTest::find<QPlainTextEdit>(QStringLiteral("TextForm observação"));
        ASSERT_NE(nota, nullptr);
        EXPECT_TRUE(nota->toPlainText().isEmpty()) << "no note starts empty";
        EXPECT_TRUE(mostra(QStringLiteral("Observação do item")));
        // Text is typed before cancelling so that there is something to lose; an untouched field
        // would prove less.
        ScreenTest::type(nota, QStringLiteral("sem cebola"));
        ScreenTest::click(ScreenTest::findButton(QStringLiteral("CANCELAR")));
    });
    ScreenTest::await(ObservacaoVendaDialog::show(&janela, QStringLiteral("Observação do item"), QString(), salvar));
    EXPECT_TRUE(salvos.isEmpty()) << "cancelling saves nothing";

    ScreenTest::whenShown(QStringLiteral("ObservacaoVendaDialog"), [](QWidget*) {
        auto* nota = ScreenTest::find<QPlainTextEdit>(QStringLiteral("TextForm observação"));
        ASSERT_NE(nota, nullptr);
        EXPECT_EQ(nota->toPlainText(), "bem passada");
        // Typing waits for the focus. The new text is expected after the existing note, so the
        // cursor must start at its end.
        ASSERT_TRUE(ScreenTest::waitFor([nota] { return nota->hasFocus(); }));
        ScreenTest::type(nota, QStringLiteral(", sem sal"));
        ScreenTest::saveScreenshot(QStringLiteral("pdv_observacao_item"));
        ScreenTest::press(nota, Qt::Key_Return);  // submitting the field saves
    });
    ScreenTest::await(
        ObservacaoVendaDialog::show(&janela, QStringLiteral("Observação do item"), QStringLiteral("bem passada"), salvar));
    // One entry means that submitting saved once, and that the cancelled run before it added
    // nothing.
    EXPECT_EQ(salvos, QStringList{"bem passada, sem sal"});
}

TEST_F(ItemDialogosTelaTest, TheDiscountFollowsEitherFieldAndRefusesWhatItsRulesDo) {
    // 10 % of R$ 50,00: R$ 5,00 off, R$ 45,00 left; R moves to the money field.
    ScreenTest::whenShown(QStringLiteral("DescontoDialog"), [](QWidget*) {
        QLineEdit* percentual = campo(QStringLiteral("input percentual"));
        QLineEdit* reais = campo(QStringLiteral("input real"));
        ASSERT_TRUE(percentual && reais);
        EXPECT_EQ(percentual->text(), "0,00");
        EXPECT_EQ(reais->text(), "0,00");
        ASSERT_TRUE(ScreenTest::waitFor([percentual] { return percentual->hasFocus(); }));
        // With no discount yet, the total is the full R$ 50,00.
        EXPECT_EQ(texto(QStringLiteral("Desconto total")), DoubleExtension::money(50));
        EXPECT_TRUE(mostra(QStringLiteral("* O desconto do pedido sempre seguirá o percentual informado")));
        percentual->selectAll();
        // Digits enter as hundredths, so "1000" reads 10,00. The old text is selected first so
        // that typing replaces it.
        ScreenTest::type(percentual, QStringLiteral("1000"));
        EXPECT_EQ(percentual->text(), "10,00");
        EXPECT_EQ(reais->text(), "5,00");
        EXPECT_EQ(texto(QStringLiteral("Desconto percentual resumo")), "- 10,00 %");
        EXPECT_EQ(texto(QStringLiteral("Desconto total")), DoubleExtension::money(45));
        ScreenTest::saveScreenshot(QStringLiteral("pdv_desconto_dialog"));
        // R is a shortcut here, not input: it is sent to the percentage field and the focus is
        // expected to move.
        QTest::keyClick(percentual, Qt::Key_R);
        EXPECT_TRUE(ScreenTest::waitFor([reais] { return reais->hasFocus(); })) << "R moves to the money field";
        // Confirms from the money field without editing it, so the values worked out from the
        // percentage must survive the move.
        ScreenTest::press(reais, Qt::Key_Return);
    });
    const std::optional<DescontoDto> dez = ScreenTest::await(DescontoDialog::show(&janela, DescontoDto(50, 0, 0)));
    ASSERT_TRUE(dez);
    EXPECT_DOUBLE_EQ(dez->descontoPercentual(), 10);
    EXPECT_DOUBLE_EQ(dez->descontoReais(), 5);

    // R$ 3,00 of R$ 7,00 is 42,85714 %, shown with two decimals.
    ScreenTest::whenShown(QStringLiteral("DescontoDialog"), [](QWidget*) {
        QLineEdit* percentual = campo(QStringLiteral("input percentual"));
        QLineEdit* reais = campo(QStringLiteral("input real"));
        ASSERT_TRUE(percentual && reais);
        // This time the money field is the one edited and the percentage follows: 3 / 7 × 100 is
        // 42,857142…
        reais->setFocus();
        reais->selectAll();
        ScreenTest::type(reais, QStringLiteral("300"));
        EXPECT_EQ(percentual->text(), "42,86");
        EXPECT_EQ(texto(QStringLiteral("Desconto percentual resumo")), "- 42,86 %");
        ScreenTest::click(ScreenTest::find(QStringLiteral("Btn Confirmar")));
    });
    const std::optional<DescontoDto> tres = ScreenTest::await(DescontoDialog::show(&janela, DescontoDto(7, 0, 0)));
    ASSERT_TRUE(tres);
    // The result keeps five decimals, more than the field shows. Neither the displayed 42,86 nor
    // the unrounded quotient would pass this comparison.
    EXPECT_DOUBLE_EQ(tres->descontoPercentual(), 42.85714);

    // The fields' maximums and the record's rules keep the dialog open.
    ScreenTest::whenShown(QStringLiteral("DescontoDialog"), [](QWidget* d) {
        QLineEdit* percentual = campo(QStringLiteral("input percentual"));
        QLineEdit* reais = campo(QStringLiteral("input real"));
        ASSERT_TRUE(percentual && reais);
        percentual->selectAll();
        // Reads as 100,00, just over the percentage limit of 99,99. The message appears in the
        // dialog, which stays open for the next steps.
        ScreenTest::type(percentual, QStringLiteral("10000"));
        ScreenTest::click(ScreenTest::find(QStringLiteral("Btn Confirmar")));
        EXPECT_TRUE(mostra(QStringLiteral("O valor máximo é 99,99")));
        reais->setFocus();
        reais->selectAll();
        // Reads as R$ 7,00, the whole price. The highest discount accepted is one centavo less,
        // 6,99.
        ScreenTest::type(reais, QStringLiteral("700"));
        ScreenTest::click(ScreenTest::find(QStringLiteral("Btn Confirmar")));
        EXPECT_TRUE(mostra(QStringLiteral("O valor máximo é ") + DoubleExtension::money(6.99)));
        ScreenTest::saveScreenshot(QStringLiteral("pdv_desconto_maximos"));
        // 0,01 % of R$ 7,00 rounds to no money at all.
        percentual->setFocus();
        percentual->selectAll();
        // One digit is 0,01 %, and 0,01 % of R$ 7,00 is R$ 0,0007, shown as 0,00. The percentage
        // is within its limit, so this refusal comes as an error dialog, which has to be waited
        // for and closed before going on.
        ScreenTest::type(percentual, QStringLiteral("1"));
        EXPECT_EQ(reais->text(), "0,00");
        ScreenTest::click(ScreenTest::find(QStringLiteral("Btn Confirmar")));
        ASSERT_TRUE(ScreenTest::waitFor([] { return mostra(QStringLiteral("Desconto em reais deve ser maior ou igual a um centavo.")); }));
        fecharErro();
        EXPECT_TRUE(d->isVisible());
        // Cleared to zero: no discount, which passes.
        percentual->selectAll();
        ScreenTest::press(percentual, Qt::Key_Backspace);
        EXPECT_EQ(reais->text(), "0,00");
        ScreenTest::click(ScreenTest::find(QStringLiteral("Btn Confirmar")));
    });
    const std::optional<DescontoDto> nenhum = ScreenTest::await(DescontoDialog::show(&janela, DescontoDto(7, 0, 0)));
    // A confirmed zero discount still returns a record, which sets it apart from the empty result
    // of the cancelled dialog below.
    ASSERT_TRUE(nenhum);
    EXPECT_DOUBLE_EQ(nenhum->descontoPercentual(), 0);

    ScreenTest::whenShown(QStringLiteral("DescontoDialog"),
                          [](QWidget*) { ScreenTest::click(ScreenTest::findButton(QStringLiteral("CANCELAR"))); });
    EXPECT_EQ(ScreenTest::await(DescontoDialog::show(&janela, DescontoDto(7, 0, 0))), std::nullopt);
}

}  // namespace item_dialogos_telas_test
