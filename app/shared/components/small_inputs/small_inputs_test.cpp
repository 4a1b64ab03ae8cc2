/*
 * Checks the small input widgets at two levels. The first two tests call the maximum-value
 * formatter and the e-mail completion as plain functions over tables of cases, with no window. The
 * rest build real fields on a test page, send key presses and clicks to their line edits, and
 * compare the resulting text, selection and callback values. Those screen tests run once for each
 * size named at the end and save a screenshot along the way.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QVBoxLayout>

#include "app/shared/components/dialogs/testdata/dialog_fixture.h"
#include "app/shared/components/form_fields/form_widget.h"
#include "app/shared/components/form_fields/text_form_field_widget.h"
#include "app/shared/components/small_inputs/campo_percentual_widget.h"
#include "app/shared/components/small_inputs/lista_emails_widget.h"
#include "app/shared/components/small_inputs/text_form_field_selection_on_focus_widget.h"
#include "app/shared/components/small_inputs/valor_maximo_input_formatter.h"
#include "app/shared/components/testdata/empty_test_page.h"

namespace {

// The old value doubles as the mark of a refusal: no accepted case types "10,00", so getting it
// back means the edit was dropped.
TEST(ValorMaximoInputFormatter, RefusesOnlyEditsAboveTheMaximum) {
    ValorMaximoInputFormatter formatter(100);
    const TextEditingValue old = TextEditingValue::atEnd(QStringLiteral("10,00"));
    struct Case {
        QString typed;
        QString expected;
    };
    // The comparison is strict, so 100,00 itself passes and 100,01 is the first value refused.
    // "1.000,00" also pins the pt_BR reading: with the dot taken as a decimal point it would count
    // as 1 and be accepted.
    const Case cases[] = {
        {"", ""},
        {"  ", "  "},
        {"100,00", "100,00"},
        {"100,01", "10,00"},
        {"1.000,00", "10,00"},
        {"99,99", "99,99"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(formatter.formatEditUpdate(old, TextEditingValue::atEnd(c.typed)).text, c.expected)
            << c.typed.toStdString();
    }
}

TEST(ListaEmailsWidget, SuggestionsCompleteOrCorrectTheDomain) {
    ASSERT_EQ(ListaEmailsWidget::sugestoes().size(), 7);
    QStringList sorted = ListaEmailsWidget::sugestoes();
    // The order matters beyond looks. aplicarSugestao() keeps the last suggestion the text
    // contains, so "@yahoo.com.br" has to come after "@yahoo.com", and sorting puts a prefix
    // before its longer form.
    sorted.sort();
    EXPECT_EQ(sorted, ListaEmailsWidget::sugestoes()) << "offered in alphabetical order";
    struct Case {
        QString text;
        QString tapped;
        QString expected;
    };
    const Case cases[] = {
        {"", "@gmail.com", "@gmail.com"},
        {"ana", "@gmail.com", "ana@gmail.com"},
        {"ana@gmail.com", "@outlook.com", "ana@outlook.com"},
        // The Brazilian domain is the match when both forms are contained, so it is replaced whole.
        {"ana@yahoo.com.br", "@yahoo.com", "ana@yahoo.com"},
        {"ana@yahoo.com", "@yahoo.com.br", "ana@yahoo.com.br"},
        {"ana@empresa.com.br", "@gmail.com", "ana@empresa.com.br@gmail.com"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ListaEmailsWidget::aplicarSugestao(c.text, c.tapped), c.expected) << c.text.toStdString();
    }
}

// A suite name of its own, so that the instantiation at the end applies the sizes to these tests.
class SmallInputsScreenTest : public DialogLooksTest {};

TEST_P(SmallInputsScreenTest, PercentageFieldTypesLikeARegisterUpToOneHundred) {
    QVBoxLayout* column = emptyColumn(page(), 24);
    std::vector<std::optional<double>> saved;
    // Starts at a number the typing below can't produce, so reading 100 later proves that
    // onChanged ran.
    std::optional<double> changed = -1.0;
    auto* form = new FormWidget;
    auto* fields = new QVBoxLayout(form);
    auto* vazio = new CampoPercentualWidget({.label = QStringLiteral("Alíquota IBS"), .key = QStringLiteral("Vazio")});
    auto* campo = new CampoPercentualWidget({.label = QStringLiteral("Alíquota CBS"),
                                             .onSaved = [&](std::optional<double> v) { saved.push_back(v); },
                                             .onChanged = [&](std::optional<double> v) { changed = v; },
                                             .key = QStringLiteral("Percentual")});
    auto* inicial = new CampoPercentualWidget({.label = QStringLiteral("ICMS efetivo"), .initialValue = 12.5,
                                               .enabled = false, .key = QStringLiteral("Inicial")});
    auto* dica = new CampoPercentualWidget({.label = QStringLiteral("Redução"), .hintText = QStringLiteral("Ex.: 10,00"),
                                            .key = QStringLiteral("Dica")});
    // A field given no initial value starts at "0,00", which would cover the hint; it is emptied
    // so that the hint shows in the screenshot.
    dica->setText(QString());
    for (QWidget* w : {static_cast<QWidget*>(vazio), static_cast<QWidget*>(campo), static_cast<QWidget*>(inicial),
                       static_cast<QWidget*>(dica)})
        fields->addWidget(w);
    fields->addStretch(1);
    column->addWidget(form);
    form->show();

    EXPECT_EQ(vazio->text(), QStringLiteral("0,00")) << "no controller and no initial value";
    EXPECT_EQ(inicial->text(), QStringLiteral("12,50"));
    EXPECT_FALSE(inicial->lineEdit()->isEnabled());
    EXPECT_EQ(dica->lineEdit()->placeholderText(), QStringLiteral("Ex.: 10,00"));

    QLineEdit* edit = campo->lineEdit();
    edit->setFocus();
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_Backspace);
    EXPECT_EQ(campo->text(), QString());
    // Each digit pushes the others one place to the left: 0,01, then 0,10, 1,00, 10,00 and 100,00.
    // The last step lands exactly on the maximum, which is still allowed.
    for (const char* digit : {"1", "0", "0", "0", "0"}) QTest::keyClicks(edit, QString::fromLatin1(digit));
    EXPECT_EQ(campo->text(), QStringLiteral("100,00"));
    ASSERT_TRUE(changed.has_value());
    EXPECT_DOUBLE_EQ(*changed, 100.0);
    // With the 5 entering from the right the value would become 1000,05, so the edit is refused
    // and the text stays as it was.
    QTest::keyClicks(edit, QStringLiteral("5"));
    EXPECT_EQ(campo->text(), QStringLiteral("100,00")) << "one more digit would pass the maximum";
    QTest::keyClicks(edit, QStringLiteral("a-"));
    EXPECT_EQ(campo->text(), QStringLiteral("100,00"));
    ScreenTest::saveScreenshot(shotName(QStringLiteral("small_inputs_percentual")));

    form->save();
    // The number of saves is not what is tested, so one or more will do and the latest entry is
    // the one compared. The size is asserted first because back() on an empty vector is undefined.
    ASSERT_GE(saved.size(), 1u);
    EXPECT_DOUBLE_EQ(saved.back().value(), 100.0);
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_Backspace);
    form->save();
    EXPECT_FALSE(saved.back().has_value()) << "a blank field saves nothing, not zero";
    EXPECT_FALSE(changed.has_value());
}

TEST_P(SmallInputsScreenTest, SelectOnFocusFieldSelectsItsWholeTextOnEnteringAndLeaving) {
    QVBoxLayout* column = emptyColumn(page(), 24);
    auto* preco = new TextFormFieldSelectionOnFocusWidget({.label = QStringLiteral("Preço de venda"),
                                                           .key = QStringLiteral("Preco")});
    auto* outro = new TextFormFieldWidget({.label = QStringLiteral("Custo"), .key = QStringLiteral("Custo")});
    column->addWidget(preco);
    column->addWidget(outro);
    column->addStretch(1);
    preco->show();
    outro->show();
    // The capital E tells the widget's own selection from the one Qt makes on Tab:
    // selectWholeText() lowers the text, so seeing "12,5e" selected proves that it ran.
    preco->setText(QStringLiteral("12,5E"));
    EXPECT_TRUE(preco->lineEdit()->inputMethodHints().testFlag(Qt::ImhFormattedNumbersOnly));

    preco->lineEdit()->setFocus(Qt::TabFocusReason);
    // The selection is queued behind the focus event, so it isn't there yet when setFocus()
    // returns and has to be waited for.
    ASSERT_TRUE(ScreenTest::waitFor([&] { return preco->lineEdit()->selectedText() == QStringLiteral("12,5e"); }));
    EXPECT_EQ(preco->lineEdit()->cursorPosition(), 0) << "the selection runs from the end back to the start";
    ScreenTest::saveScreenshot(shotName(QStringLiteral("small_inputs_select_on_focus")));
    QTest::keyClicks(preco->lineEdit(), QStringLiteral("9"));
    EXPECT_EQ(preco->text(), QStringLiteral("9")) << "the next key replaces the value";

    // Moving the focus to the other field sends FocusOut to the first one, which queues the same
    // selection again, now over "9".
    outro->lineEdit()->setFocus(Qt::TabFocusReason);
    ASSERT_TRUE(ScreenTest::waitFor([&] { return preco->lineEdit()->selectedText() == QStringLiteral("9"); }))
        << "leaving selects the whole text too";
}

TEST_P(SmallInputsScreenTest, EmailDomainBarCompletesTheFieldItServes) {
    QVBoxLayout* column = emptyColumn(page(), 24);
    auto* email = new TextFormFieldWidget({.label = QStringLiteral("E-mail"), .required = true, .key = QStringLiteral("Email")});
    int after = 0;
    // mostrarSoComTeclado() is not called, so the strip follows neither the focus nor a keyboard
    // and stays visible for the click.
    auto* barra = new ListaEmailsWidget(email->lineEdit(), [&] { ++after; });
    column->addWidget(email);
    column->addStretch(1);
    column->addWidget(barra);
    email->show();
    barra->show();
    email->lineEdit()->setFocus();
    QTest::keyClicks(email->lineEdit(), QStringLiteral("loja@yahoo.com.br"));

    // Each chip has its suggestion as its object name. The tap shortens a full Brazilian address
    // to the plain domain, and then the caret must stand at the new end and the callback must have
    // run once.
    ScreenTest::click(ScreenTest::find("@yahoo.com"));
    EXPECT_EQ(email->text(), QStringLiteral("loja@yahoo.com"));
    EXPECT_EQ(email->lineEdit()->cursorPosition(), email->text().size());
    EXPECT_EQ(after, 1);
    EXPECT_EQ(barra->height(), 50);
    ScreenTest::saveScreenshot(shotName(QStringLiteral("small_inputs_email_bar")));
}

INSTANTIATE_TEST_SUITE_P(Sizes, SmallInputsScreenTest, ::testing::Values(ScreenTest::kLandscape, ScreenTest::kPortrait));

}  // namespace
