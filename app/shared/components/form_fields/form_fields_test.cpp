/*
 * Checks the form fields, their input masks and the search box from the operator's side. Tests
 * without a page feed tables of texts to static rules and formatters. The screen tests put real
 * widgets on the fixture's page, send them keys and clicks, and then compare the text shown, the
 * message shown and what the hooks received. Hooks write into locals captured by reference, so a
 * test can tell a value reported from one merely displayed. One parameterised test takes a picture
 * of a whole form for each screen size.
 */
#include <gtest/gtest.h>

#include <QApplication>

#include <QCheckBox>
#include <QStyle>
#include <QStyleOptionButton>
#include <QClipboard>
#include <QLineEdit>
#include <QTest>
#include <QUrlQuery>
#include <QVBoxLayout>

#include "app/shared/components/busca/busca_widget.h"
#include "app/shared/components/dialogs/testdata/dialog_fixture.h"
#include "app/shared/components/form_fields/cep_form_field_widget.h"
#include "app/shared/components/form_fields/checkbox_form_field.h"
#include "app/shared/components/form_fields/eliding_line_edit.h"
#include "app/shared/components/form_fields/form_widget.h"
#include "app/shared/components/form_fields/maiusculas_validator.h"
#include "app/shared/components/form_fields/numeric_up_down_form_field_widget.h"
#include "app/shared/components/form_fields/numeric_up_down_formatter.h"
#include "app/shared/components/shortcuts/shortcut_button.h"
#include "app/shared/components/form_fields/senha_form_field_widget.h"
#include "app/shared/components/form_fields/telefone_form_field_widget.h"
#include "app/shared/components/form_fields/uf_form_field_widget.h"
#include "app/shared/components/testdata/empty_test_page.h"
#include "app/shared/components/theme/app_theme.h"
#include "app/shared/components/widgets/scroll_area.h"
#include "app/shared/components/form_fields/text_form_field_widget.h"
#include "pkg_utils/masked/currency_input_formatter.h"
#include "pkg_utils/masked/decimal_input_formatter.h"
#include <QComboBox>
#include <QScrollArea>
#include <QScrollBar>
#include <QHBoxLayout>
#include <QToolButton>

TEST(FormFieldRules, PhoneAndPostcodeMessages) {
    struct Case {
        const char* kind;
        QString text;
        bool required;
        QString expected;  // empty: accepted
    };
    // The phone rows step over the limit: 6 and 8 digits are refused, 10 and 11 pass. For the
    // postcode 7 digits fail and 8 pass. Two blanks in an optional postcode are not an empty text,
    // so they are judged by their digits, of which there are none, and refused; in a required
    // phone field blanks count as missing.
    const Case cases[] = {
        {"fone", "(11) 9876", false, "Telefone inválido"},
        {"fone", "(11) 987654", false, "Telefone inválido"},
        {"fone", "(11) 98765432", false, ""},
        {"fone", "(11) 987654321", false, ""},
        {"fone", "", false, ""},
        {"fone", "", true, "Campo obrigatório"},
        {"fone", "   ", true, "Campo obrigatório"},
        {"cep", "01310-10", false, "CEP inválido"},
        {"cep", "01310-100", false, ""},
        {"cep", "", false, ""},
        {"cep", "", true, "Campo obrigatório"},
        {"cep", "  ", false, "CEP inválido"},
    };
    for (const Case& c : cases) {
        // `kind` is a plain character pointer, so it is turned into a string to compare its
        // letters and not its address.
        const QString message = QString::fromLatin1(c.kind) == QLatin1String("fone")
                                    ? TelefoneFormFieldWidget::validateTelefone(c.text, c.required)
                                    : CepFormFieldWidget::validateCep(c.text, c.required);
        // An accepted text gives a null QString, which compares equal to the empty text in the
        // table.
        EXPECT_EQ(message, c.expected) << c.kind << " '" << c.text.toStdString() << "' required=" << c.required;
    }
}

// Letters turn to capitals as typed, and what the pattern refuses never reaches the field.
TEST(FormFieldRules, CapitalsValidatorTurnsLettersUpBeforeThePatternJudges) {
    QLineEdit edit;
    // The pattern holds capitals only, so a small letter can pass only if it is turned up before
    // the match.
    edit.setValidator(new MaiusculasValidator(QRegularExpression(QStringLiteral("[A-Z0-9]{0,10}")), &edit));
    const struct {
        const char* digitado;
        // In the second row the hyphen, the space and the slash are dropped one by one while the
        // rest gets through. The third types 12 letters into a pattern that ends at 10.
        const char* campo;
    } casos[] = {{"pr800001", "PR800001"}, {"sp-12 /3", "SP123"}, {"abcdefghijkl", "ABCDEFGHIJ"}};
    for (const auto& caso : casos) {
        // Starts each row from an empty box, or the length limit would count the characters of the
        // row before.
        edit.clear();
        // Sends one key at a time, so a refused character is lost alone and does not take the
        // whole text with it.
        QTest::keyClicks(&edit, QString::fromUtf8(caso.digitado));
        EXPECT_EQ(edit.text(), QString::fromUtf8(caso.campo)) << caso.digitado;
    }
}

// The two addresses treat the number differently: the call keeps the text as it is written, while
// the message link drops blanks and punctuation, leaves 11987654321 and puts 55 in front.
TEST(FormFieldRules, PhoneButtonsAddresses) {
    const QUrl call = TelefoneFormFieldWidget::callUrl(QStringLiteral("(11) 98765-4321"));
    EXPECT_EQ(call.scheme(), QStringLiteral("tel"));
    EXPECT_EQ(call.path(), QStringLiteral("(11) 98765-4321"));
    const QUrl whatsapp = TelefoneFormFieldWidget::whatsappUrl(QStringLiteral(" (11) 98765-4321 "));
    EXPECT_EQ(whatsapp.path(), QStringLiteral("/send"));
    EXPECT_EQ(QUrlQuery(whatsapp).queryItemValue(QStringLiteral("phone")), QStringLiteral("5511987654321"));
}

using FormFieldsScreenTest = DialogScreenTest;

// A search box offers "Limpar" only while it holds a choice it may drop: a box the form
// disabled, as a product's CSOSN while it follows the settings, shows no button that takes no tap.
TEST_F(FormFieldsScreenTest, ASearchBoxOffersItsClearButtonOnlyWhileItCanBeCleared) {
    // Both hooks are given although they do nothing, because the button under test belongs to a
    // box that can be cleared.
    auto* busca = new BuscaWidget({.label = QStringLiteral("CSOSN ICMS"), .onTap = [] {}, .onClear = [] {}}, page());
    busca->show();
    ASSERT_NE(busca->clearButton(), nullptr);
    // The same text is tried enabled, disabled and enabled again, so the button has to come back
    // as well as go. The first and last rows show that without a text it stays away in either
    // state.
    const struct {
        const char* texto;
        bool habilitado;
        bool limpar;
    } casos[] = {{"", true, false}, {"102 - Tributada sem permissão de crédito", true, true},
                 {"102 - Tributada sem permissão de crédito", false, false}, {"102 - Tributada sem permissão de crédito", true, true},
                 {"", false, false}};
    for (const auto& c : casos) {
        busca->setText(QString::fromUtf8(c.texto));
        busca->setFieldEnabled(c.habilitado);
        // Asks whether the button would show if the box did, so the answer does not hang on the
        // window being on screen.
        EXPECT_EQ(busca->clearButton()->isVisibleTo(busca), c.limpar) << c.texto << " enabled " << c.habilitado;
    }
}

// A box nobody types in ends a text too long for it in "…" before its buttons, drawn where the
// whole text would start: a long tax situation was cut through a letter at the clear button.
// A box the operator types in scrolls instead, and a wide one shows the whole text.
TEST_F(FormFieldsScreenTest, AReadOnlyTextTooLongForItsBoxEndsInAnEllipsisBeforeItsButtons) {
    const QString longo = QStringLiteral("50 - Operação com Direito a Crédito - Vinculada Exclusivamente a Receita Tributada no "
                                         "Mercado Interno");
    // Makes two boxes alike in label, hooks and width. One gets the long text and the other serves
    // as the picture to compare with.
    const auto busca = [this] {
        auto* campo = new BuscaWidget({.label = QStringLiteral("CST PIS/COFINS"), .onTap = [] {}, .onClear = [] {}});
        campo->setFixedWidth(320);
        page()->layout()->addWidget(campo);
        return campo;
    };
    BuscaWidget* cortada = busca();
    BuscaWidget* referencia = busca();
    cortada->setText(longo);
    // The clear button appears with the text and narrows the room for it, so measuring has to wait
    // until it is visible.
    ASSERT_TRUE(ScreenTest::waitFor([cortada] { return cortada->isVisible() && cortada->clearButton()->isVisible(); }));
    auto* caixa = qobject_cast<ElidingLineEdit*>(cortada->lineEdit());
    ASSERT_NE(caixa, nullptr);
    const QString mostrado = caixa->shownText();
    EXPECT_TRUE(mostrado.endsWith(QChar(0x2026))) << mostrado.toStdString();
    // Without its last character, the ellipsis, what is shown must be the beginning of the whole
    // text, with nothing altered on the way.
    EXPECT_TRUE(longo.startsWith(mostrado.chopped(1))) << mostrado.toStdString();
    // Readers of the field must get the full text; only the drawing is shortened.
    EXPECT_EQ(cortada->text(), longo) << "the box keeps the whole text";
    // Drawn as the box draws the same words when they fit: nothing under the buttons, the same
    // start and baseline.
    referencia->setText(mostrado);
    ASSERT_TRUE(ScreenTest::waitFor([referencia] { return referencia->clearButton()->isVisible(); }));
    // Makes sure the reference does not shorten the text a second time. It is then painted by
    // QLineEdit itself, so the comparison below sets the two ways of drawing against each other.
    ASSERT_EQ(qobject_cast<ElidingLineEdit*>(referencia->lineEdit())->shownText(), mostrado) << "the shortened text fits";
    ScreenTest::saveScreenshot(QStringLiteral("form_fields_texto_longo_somente_leitura"));
    // Compares pixel by pixel, so a shift of a single pixel in start, baseline or clip fails.
    EXPECT_TRUE(caixa->grab().toImage() == referencia->lineEdit()->grab().toImage())
        << "the long text is not drawn as its shortened words are";

    // Starting from the shortened case, each further row changes one condition: at 320 an editable
    // box shows the whole text, and at 1200 a read-only one has room for it.
    const struct {
        bool somenteLeitura;
        int largura;
        bool encurtado;
    } casos[] = {{true, 320, true}, {false, 320, false}, {true, 1200, false}};
    for (const auto& c : casos) {
        caixa->setReadOnly(c.somenteLeitura);
        cortada->setFixedWidth(c.largura);
        // Delivers the pending layout requests now, so the box is measured at its new width and
        // not at the one of the row before.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        EXPECT_EQ(caixa->shownText() != longo, c.encurtado) << "read-only " << c.somenteLeitura << " width " << c.largura;
    }
}

TEST_F(FormFieldsScreenTest, TypedPostcodeIsMaskedAndRequiredLabelIsMarked) {
    std::vector<QString> changes;
    QString saved;
    // The first argument makes the field required, which the label shows with an asterisk, and the
    // second enables it.
    auto* cep = new CepFormFieldWidget(true, true, [&](const QString& text) { saved = text; },
                                       [&](const QString& text) { changes.push_back(text); }, page());
    cep->show();
    EXPECT_EQ(cep->labelText(), QStringLiteral("* CEP"));
    // The letter in the middle is a slip the mask has to drop; the eight digits around it make up
    // the postcode.
    ScreenTest::type(cep->lineEdit(), QStringLiteral("01310a100"));
    EXPECT_EQ(cep->text(), QStringLiteral("01310-100"));
    ASSERT_FALSE(changes.empty());
    // The change hook hears the masked text, hyphen included, not the raw keys. The assertion
    // before it keeps `back` from being called on an empty vector.
    EXPECT_EQ(changes.back(), QStringLiteral("01310-100"));
    EXPECT_TRUE(cep->validate());
    cep->save();
    // Saving passes on the same masked text that is shown, so a receiver gets the hyphen too.
    EXPECT_EQ(saved, QStringLiteral("01310-100"));
}

// Digits enter from the right: 1 gives "0,01", 2 gives "0,12", the letter is refused and leaves
// that alone, and 3 gives "1,23".
TEST_F(FormFieldsScreenTest, AKeyAPriceMaskCannotReadIsRefusedAndTheFieldKeepsWhatItHad) {
    std::vector<QString> changes;
    TextFormFieldOptions o;
    o.label = QStringLiteral("Preço de venda");
    o.formatter = std::make_shared<CurrencyInputFormatter>();
    o.onChanged = [&](const QString& text) { changes.push_back(text); };
    auto* preco = new TextFormFieldWidget(o, page());
    preco->show();
    // A letter among the digits, as a slip on a hardware keyboard gives it.
    ScreenTest::type(preco->lineEdit(), QStringLiteral("12x3"));
    EXPECT_EQ(preco->text(), QStringLiteral("1,23"));
    ASSERT_FALSE(changes.empty());
    EXPECT_EQ(changes.back(), QStringLiteral("1,23"));
    // A pasted text that is no number leaves the price as it was, a word the number reader
    // would take as infinite too.
    for (const QString& clip : {QStringLiteral("abc"), QStringLiteral("Infinity")}) {
        QApplication::clipboard()->setText(clip);
        // Selects everything first, so a paste that got through would replace the whole price and
        // be noticed.
        preco->lineEdit()->selectAll();
        QTest::keyClick(preco->lineEdit(), Qt::Key_V, Qt::ControlModifier);
        EXPECT_EQ(preco->text(), QStringLiteral("1,23")) << clip.toStdString();
        // The last change reported is still the good price, so a refused paste did not pass a
        // wrong text to the hook either.
        EXPECT_EQ(changes.back(), QStringLiteral("1,23")) << clip.toStdString();
    }
}

// A text set by the program is treated differently from a key: a key that cannot be read leaves
// the old text, while a value that cannot be read empties the field, so an outdated number is not
// taken for the new result.
TEST_F(FormFieldsScreenTest, AValueTheProgramGivesThatIsNoNumberLeavesAMaskedFieldEmpty) {
    TextFormFieldOptions o;
    o.formatter = std::make_shared<CurrencyInputFormatter>();
    auto* margem = new TextFormFieldWidget(o, page());
    for (const QString& computed : {QStringLiteral("∞"), QStringLiteral("NaN"), QStringLiteral("1,5x")}) {
        // Fills the field again on each round, so that the empty text comes from the value just
        // given and not from the round before.
        margem->setText(QStringLiteral("12,50"));
        EXPECT_NO_THROW(margem->setText(computed)) << computed.toStdString();
        EXPECT_EQ(margem->text(), QString()) << computed.toStdString();
    }
    // The operator types on from the emptied field as from any other.
    ScreenTest::type(margem->lineEdit(), QStringLiteral("5"));
    // One digit enters as the last decimal, which gives "0,05" and shows that nothing of the
    // earlier values was left behind the mask.
    EXPECT_EQ(margem->text(), QStringLiteral("0,05"));
}

TEST_F(FormFieldsScreenTest, FormValidatesEveryFieldAndThenRevalidatesOnEachEdit) {
    auto* form = new FormWidget(page());
    auto* column = new QVBoxLayout(form);
    QString savedPhone;
    bool savedCheck = false;
    // The phone is the only required field here, so it alone can refuse the form while everything
    // is blank.
    auto* fone = new TelefoneFormFieldWidget({.required = true, .onSaved = [&](const QString& t) { savedPhone = t; }});
    auto* cep = new CepFormFieldWidget(false, true, {}, {});
    auto* check = new CheckboxFormField(QStringLiteral("Cliente ativo"), false, true, [&](bool v) { savedCheck = v; });
    column->addWidget(fone);
    column->addWidget(cep);
    column->addWidget(check);
    int formChanges = 0;
    QObject::connect(form, &FormWidget::changed, [&] { ++formChanges; });
    form->resize(500, 300);
    form->show();
    // The form finds the fields through its layout; nothing registers them by hand.
    ASSERT_EQ(form->fields().size(), 3);

    // Both messages are checked after one call: the empty phone is refused, and the optional
    // postcode passes without a message.
    EXPECT_FALSE(form->validate());
    EXPECT_EQ(fone->shownError(), QStringLiteral("Campo obrigatório"));
    EXPECT_EQ(cep->shownError(), QString());
    // From here on each change is checked again by the field itself, with no further call to
    // `validate`. "119" is too short and shows the other message; the next eight digits make
    // eleven and clear it.
    form->setAutovalidate(true);
    ScreenTest::type(fone->lineEdit(), QStringLiteral("119"));
    EXPECT_EQ(fone->shownError(), QStringLiteral("Telefone inválido"));
    ScreenTest::type(fone->lineEdit(), QStringLiteral("87654321"));
    EXPECT_EQ(fone->shownError(), QString());
    // Only asks for at least one signal, since the number of them depends on how many edits the
    // typing makes.
    EXPECT_GT(formChanges, 0);
    // A tap on the row reaches the check box field, whose new value must arrive through its save
    // hook at the end.
    ScreenTest::click(check);
    EXPECT_TRUE(check->value());
    // A text put in by the program is checked as well.
    fone->setText(QString());
    EXPECT_EQ(fone->shownError(), QStringLiteral("Campo obrigatório"));
    fone->setText(QStringLiteral("11987654321"));
    EXPECT_EQ(fone->shownError(), QString());
    // Validates before saving, in the order the filter panel uses too; saving makes sense only for
    // a form that was accepted.
    ASSERT_TRUE(form->validate());
    form->save();
    EXPECT_EQ(savedPhone, fone->text());
    EXPECT_TRUE(savedCheck);
}

TEST_F(FormFieldsScreenTest, ARefusedFieldBelowTheFoldScrollsIntoView) {
    auto* form = new FormWidget;
    auto* column = new QVBoxLayout(form);
    // With 2000 above the field and a view 400 high, the field starts out of sight. The 600 below
    // it leave enough to scroll for the field to stand wholly inside the view.
    column->addSpacing(2000);
    auto* fone = new TelefoneFormFieldWidget({.required = true});
    column->addWidget(fone);
    column->addSpacing(600);
    QScrollArea* scroll = newScrollArea(form, page());
    scroll->resize(500, 400);
    scroll->show();
    // The scroll range is known only once the layout is done. The check after it makes sure the
    // view really starts at the top, or the scrolling could not be told from a starting position.
    ASSERT_TRUE(ScreenTest::settle());
    ASSERT_EQ(scroll->verticalScrollBar()->value(), 0);

    EXPECT_FALSE(form->validate());
    // Maps the field into the viewport's coordinates, which move with the scrolling; its position
    // in the form would stay the same.
    const QRect naJanela(fone->mapTo(scroll->viewport(), QPoint(0, 0)), fone->size());
    EXPECT_TRUE(scroll->viewport()->rect().contains(naJanela)) << "the refused field stands in view";
    ScreenTest::type(fone->lineEdit(), QStringLiteral("1187654321"));
    // Goes back to the top after the typing, so that any scrolling done by the second validation
    // would show as a value other than 0.
    scroll->verticalScrollBar()->setValue(0);
    EXPECT_TRUE(form->validate());
    EXPECT_EQ(scroll->verticalScrollBar()->value(), 0) << "a valid form stays where it is";
}

TEST_F(FormFieldsScreenTest, CheckboxRowTapsFlipOnlyWhenEnabled) {
    std::vector<bool> reported;
    auto* enabled = new CheckboxFormField(QStringLiteral("Imprimir comprovante"), false, true, {},
                                          [&](bool v) { reported.push_back(v); }, page());
    auto* disabled = new CheckboxFormField(QStringLiteral("Bloqueado"), false, false, {},
                                           [&](bool v) { reported.push_back(v); }, page());
    // The rows are placed by hand and 300 wide, so a click at x 200 falls on the title's side,
    // well away from the box.
    enabled->setGeometry(0, 0, 300, 40);
    disabled->setGeometry(0, 50, 300, 40);
    enabled->show();
    disabled->show();
    // The click is sent to the row itself and must flip the value and report it once.
    QTest::mouseClick(enabled, Qt::LeftButton, {}, QPoint(200, 20));
    EXPECT_TRUE(enabled->value());
    ASSERT_EQ(reported, std::vector<bool>{true});
    // A click on the box takes the other way in, through its toggle signal, and turns the value
    // back.
    ScreenTest::click(enabled->findChild<QCheckBox*>(QStringLiteral("Checkbox")));
    EXPECT_FALSE(enabled->value());
    QTest::mouseClick(disabled, Qt::LeftButton, {}, QPoint(200, 20));
    // The disabled row is tried both ways too, on its title's side and on its box.
    QTest::mouseClick(disabled->findChild<QCheckBox*>(QStringLiteral("Checkbox")), Qt::LeftButton);
    EXPECT_FALSE(disabled->value());
    // Two flips give exactly two reports. A third would mean that the box and the row both
    // reported the same tap, or that the disabled row let one through.
    EXPECT_EQ(reported, (std::vector<bool>{true, false}));
}

// A ticked box shows its tick: white strokes inside the theme's filled square, which an
// unticked box (white inside) and a filled square without a tick both lack.
TEST_F(FormFieldsScreenTest, ATickedCheckboxShowsItsTick) {
    auto* field = new CheckboxFormField(QStringLiteral("Ambiente de homologação"), true, true, {}, {}, page());
    field->setGeometry(0, 0, 300, 40);
    field->show();
    auto* box = field->findChild<QCheckBox*>(QStringLiteral("Checkbox"));
    ASSERT_NE(box, nullptr);
    // Counts white and theme coloured pixels inside the square, which tells the three looks apart:
    // a tick on a fill has both, a bare fill has no white, and an empty box has no fill.
    const auto pixels = [&] {
        QStyleOptionButton option;
        option.initFrom(box);
        // Takes 3 off each side so that the 2 wide border drawn by the style sheet is not counted.
        const QRect indicator = box->style()->subElementRect(QStyle::SE_CheckBoxIndicator, &option, box).adjusted(3, 3, -3, -3);
        const QImage image = box->grab().toImage();
        int white = 0;
        int primary = 0;
        for (int y = indicator.top(); y <= indicator.bottom(); ++y) {
            for (int x = indicator.left(); x <= indicator.right(); ++x) {
                // The grabbed image is in device pixels, so the widget's coordinates are scaled
                // before they are looked up.
                const QColor c = image.pixelColor(x * image.devicePixelRatio(), y * image.devicePixelRatio());
                // Near white counts as white, since the smoothed edges of the strokes are not
                // pure; the theme colour on the next line has to match exactly.
                white += c.lightness() > 240 ? 1 : 0;
                primary += c == AppTheme::current().colors().primary ? 1 : 0;
            }
        }
        return std::pair{white, primary};
    };
    const auto [tickWhite, tickPrimary] = pixels();
    EXPECT_GT(tickPrimary, 0) << "the ticked box is filled with the theme's colour";
    EXPECT_GT(tickWhite, 8) << "the ticked box has no tick";
    // Unticks the same box, so both counts come from the same square at the same size.
    ScreenTest::click(box);
    ASSERT_FALSE(field->value());
    const auto [emptyWhite, emptyPrimary] = pixels();
    EXPECT_EQ(emptyPrimary, 0);
    // The empty square is white all over, while the tick covers only a part of it with white
    // strokes.
    EXPECT_GT(emptyWhite, tickWhite) << "an unticked box is white inside";
}

TEST_F(FormFieldsScreenTest, PhoneButtonsOpenTheirAddressesOrSayWhyNot) {
    std::vector<QUrl> opened;
    bool canOpen = true;
    // The opener is shared by all phone fields, so the previous one is kept and put back at the
    // end; otherwise later tests would go on calling a lambda whose locals are gone.
    auto previous = TelefoneFormFieldWidget::urlOpener();
    TelefoneFormFieldWidget::urlOpener() = [&](const QUrl& url) {
        opened.push_back(url);
        return canOpen;
    };
    // The starting text is bare digits and shows up masked, and the call address then carries that
    // masked text.
    auto* fone = new TelefoneFormFieldWidget({.initialText = QStringLiteral("11987654321"),
                                              .showCallButton = true,
                                              .showWhatsappButton = true},
                                             page());
    fone->resize(400, 80);
    fone->show();
    EXPECT_EQ(fone->text(), QStringLiteral("(11) 987654321"));
    ScreenTest::click(ScreenTest::find(QStringLiteral("Btn telefone")));
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0].path(), QStringLiteral("(11) 987654321"));

    // The opener still records the address but now reports failure, which is what makes the field
    // explain itself.
    canOpen = false;
    QString message;
    // Has to be set up before the click that brings the dialog up. It copies the message out first
    // and then presses the dialog's own button.
    ScreenTest::whenShown(QStringLiteral("dialog error"), [&](QWidget*) {
        message = ScreenTest::find<QLabel>(QStringLiteral("DialogMessage"))->text();
        ScreenTest::click(ScreenTest::find(QStringLiteral("BtnOkErrorDialog")));
    });
    ScreenTest::click(ScreenTest::find(QStringLiteral("Btn whatsapp")));
    // An empty message stands for a dialog not seen yet, so waiting on it covers the time until it
    // shows.
    EXPECT_TRUE(ScreenTest::waitFor([&] { return !message.isEmpty(); }));
    EXPECT_EQ(message, QStringLiteral("Não foi possível abrir o Whatsapp"));
    TelefoneFormFieldWidget::urlOpener() = previous;
}

TEST_F(FormFieldsScreenTest, StateFieldSavesAcreUntilAnotherIsPicked) {
    std::vector<QString> saved;
    // Given no state, the field stands on its first entry, so saving at once yields AC although
    // nobody picked it.
    UfFormFieldWidget none(std::nullopt, [&](const UF& uf) { saved.push_back(uf.sigla()); });
    EXPECT_EQ(none.comboBox()->objectName(), QStringLiteral("Drop uf"));
    EXPECT_EQ(none.comboBox()->itemText(0), QStringLiteral("AC - Acre"));
    EXPECT_EQ(none.comboBox()->count(), 27);
    none.save();
    // Looks the entry up by its full text, so the test does not depend on its place in the list.
    none.comboBox()->setCurrentIndex(none.comboBox()->findText(QStringLiteral("SP - São Paulo")));
    none.save();
    // A state given at the start is what gets saved, with no choice made in between.
    UfFormFieldWidget minas(UF::MG, [&](const UF& uf) { saved.push_back(uf.sigla()); });
    minas.save();
    // The three saves share one vector, so their order is checked along with their values.
    EXPECT_EQ(saved, (std::vector<QString>{"AC", "SP", "MG"}));
}

TEST_F(FormFieldsScreenTest, PasswordHidingPlaceholderAndEyeButton) {
    QString callerText = QStringLiteral("segredo123");
    QString saved;
    int toggles = 0;
    QVBoxLayout* column = emptyColumn(page(), 24);
    // Asks for visible characters but offers no eye button; the characters are expected to stay
    // hidden all the same.
    auto* alwaysHidden = new SenhaFormFieldWidget({.obscureText = false, .showToggle = false});
    auto* stored = new SenhaFormFieldWidget({.label = QStringLiteral("Senha do certificado"),
                                             .showPlaceholder = true,
                                             .text = [&] { return callerText; },
                                             .onSaved = [&](const QString& t) { saved = t; },
                                             .onToggleObscure = [&] { ++toggles; }});
    auto* confirmation = new SenhaFormFieldWidget({.label = QStringLiteral("Confirmar senha")});
    column->addWidget(alwaysHidden);
    column->addWidget(stored);
    column->addWidget(confirmation);
    column->addStretch(1);
    alwaysHidden->show();
    stored->show();
    EXPECT_TRUE(alwaysHidden->charactersHidden());
    EXPECT_EQ(alwaysHidden->eyeButton(), nullptr);
    EXPECT_EQ(alwaysHidden->labelText(), QStringLiteral("Senha"));
    // Eight asterisks stand for a password of ten characters, so neither its letters nor its
    // length can be read from the field.
    EXPECT_EQ(stored->text(), QStringLiteral("********"));
    EXPECT_TRUE(stored->charactersHidden());
    EXPECT_EQ(stored->eyeButton()->toolTip(), QStringLiteral("Mostrar"));

    // Puts the focus in the text first, so the check after the click can tell whether the eye gave
    // it back.
    stored->lineEdit()->setFocus();
    ScreenTest::click(stored->eyeButton());
    EXPECT_EQ(toggles, 1);
    EXPECT_TRUE(ScreenTest::waitFor([&] { return stored->lineEdit()->hasFocus(); })) << "the eye never keeps the focus";
    // A keyboard user leaves the password for the next field with Tab, past the eye.
    QTest::keyClick(stored->lineEdit(), Qt::Key_Tab);
    EXPECT_TRUE(ScreenTest::waitFor([&] { return confirmation->lineEdit()->hasFocus(); }))
        << "Tab stays in the password field";
    // The click above was only counted by the hook. Here the test acts as the caller and shows the
    // characters itself, which changes the eye's tooltip as well.
    stored->setObscureText(false);
    EXPECT_FALSE(stored->charactersHidden());
    EXPECT_EQ(stored->eyeButton()->toolTip(), QStringLiteral("Esconder"));
    stored->save();
    // What is saved is the caller's password, not the asterisks that stood for it in the field.
    EXPECT_EQ(saved, QStringLiteral("segredo123"));
}

class FormFieldsLooksTest : public DialogLooksTest {};

// Puts the different kinds of field into one form for a picture, with labels, buttons and a
// message side by side.
TEST_P(FormFieldsLooksTest, CustomerFormFields) {
    QVBoxLayout* column = emptyColumn(page(), 24);
    auto* form = new FormWidget;
    auto* fields = new QVBoxLayout(form);
    fields->setSpacing(8);
    fields->addWidget(new TextFormFieldWidget({.label = QStringLiteral("Nome"), .required = true, .key = QStringLiteral("Nome")}));
    auto* row = new QHBoxLayout;
    row->setSpacing(10);
    row->addWidget(new TelefoneFormFieldWidget({.initialText = QStringLiteral("11987654321"), .showCallButton = true,
                                                .showWhatsappButton = true}),
                   1);
    row->addWidget(new CepFormFieldWidget(false, true, {}, {}), 1);
    fields->addLayout(row);
    fields->addWidget(new UfFormFieldWidget(UF::SP, {}));
    fields->addWidget(new SenhaFormFieldWidget({.showPlaceholder = true}));
    fields->addWidget(new CheckboxFormField(QStringLiteral("Cliente ativo"), true));
    fields->addStretch(1);
    column->addWidget(form);
    form->show();
    // The result is ignored on purpose of the picture: the name is required and empty, so the
    // picture includes a field with its message.
    form->validate();
    ScreenTest::saveScreenshot(shotName(QStringLiteral("form_fields")));
    // Six are found although the phone and the postcode sit in a row of their own, so nested
    // layouts are searched too.
    EXPECT_EQ(form->fields().size(), 6);
}

INSTANTIATE_TEST_SUITE_P(Sizes, FormFieldsLooksTest, ::testing::Values(ScreenTest::kLandscape, ScreenTest::kPortrait));

TEST(NumericUpDownFormatterRules, DigitsEnterFromTheRightAndLeavingTheRangeIsRefused) {
    struct Case {
        double min;
        double max;
        int decimals;
        QString old;
        QString typed;
        QString expected;
    };
    // An infinite maximum stands for no upper limit.
    const double inf = std::numeric_limits<double>::infinity();
    // Each row gives the text before and after one edit. Typing 2 after "0,01" gives "0,012",
    // whose digits make 12 and so "0,12". With a range of 1 to 100, "0" and "150" are refused and
    // the old text returns. A lone minus passes because the range goes below zero and a number may
    // follow.
    const Case cases[] = {
        {0, inf, 2, "", "1", "0,01"},
        {0, inf, 2, "0,01", "0,012", "0,12"},
        {0, inf, 2, "0,12", "0,123", "1,23"},
        {0, inf, 2, "1,23", "1,234", "12,34"},
        {0, inf, 0, "123", "1234", "1.234"},
        {1, 100, 0, "", "0", ""},          // below the minimum
        {1, 100, 0, "15", "150", "15"},    // above the maximum
        {1, 100, 0, "15", "", ""},         // clearing is always accepted
        {-5, 5, 0, "", "-", "-"},
        {0, inf, 0, "12", "1.2", "12"},    // no thousands point typed by hand without decimals
    };
    for (const Case& c : cases) {
        NumericUpDownFormatter formatter(c.min, c.max, c.decimals);
        // Both texts have the cursor at their end, as after a key typed there.
        const TextEditingValue result =
            formatter.formatEditUpdate(TextEditingValue::atEnd(c.old), TextEditingValue::atEnd(c.typed));
        EXPECT_EQ(result.text, c.expected) << c.old.toStdString() << " -> " << c.typed.toStdString();
    }
}

// A quantity mask keeps a leading minus only where it is asked to (a stock sold past zero, a
// price below cost) and only on a number other than zero; a sign anywhere else is refused.
TEST(DecimalInputFormatterRules, ALeadingMinusIsKeptOnlyWhereASignIsAllowed) {
    struct Case {
        bool negativo;
        int decimals;
        QString typed;
        std::optional<QString> expected;  // nothing: refused
    };
    // The digits are read without their separators and the comma is set again: "-2,00" with 3
    // decimals holds 200 and gives "-0,200", and "-0,001" with 2 holds 1 and gives "-0,01".
    // "-0,000" is zero and loses its sign. A second minus, or one after a digit, is refused even
    // where a sign is allowed.
    const Case cases[] = {
        {true, 0, "-2", "-2"},        {true, 3, "-2000", "-2,000"}, {true, 3, "-", "-"},
        {true, 3, "1500", "1,500"},   {true, 0, "2-", std::nullopt}, {false, 0, "-2", std::nullopt},
        {true, 0, "--", std::nullopt}, {true, 0, "--2", std::nullopt}, {true, 3, "2-000", std::nullopt},
        {true, 1, "-,5", "-0,5"},     {true, 3, "-2.000,000", "-2.000,000"}, {true, 3, "-2,00", "-0,200"},
        {true, 2, "-0,000", "0,00"},  {true, 2, "-0,001", "-0,01"},  {true, 2, "-20,00", "-20,00"},
    };
    for (const Case& c : cases) {
        DecimalInputFormatter formatter(c.decimals, c.negativo);
        // Stays empty when the formatter throws, so a refusal compares equal to the rows that
        // expect nothing; only that one exception type counts as a refusal.
        std::optional<QString> result;
        try {
            result = formatter.formatEditUpdate(TextEditingValue{}, TextEditingValue::atEnd(c.typed)).text;
        } catch (const FormatException&) {
        }
        EXPECT_EQ(result, c.expected) << c.typed.toStdString() << (c.negativo ? " (sign allowed)" : "");
    }
}

TEST_F(FormFieldsScreenTest, NumericFieldTypingButtonsAndBounds) {
    std::vector<double> changes;
    // Starts outside the range of 1 to 100, so a save that did not happen cannot pass for a real
    // value.
    double saved = -1;
    auto* field = new NumericUpDownFormFieldWidget(
        {.label = QStringLiteral("Pessoas"), .required = true, .onSaved = [&](double v) { saved = v; }, .min = 1,
         .max = 100, .onChanged = [&](double v) { changes.push_back(v); }, .key = QStringLiteral("Pessoas")},
        page());
    field->resize(400, 90);
    field->show();
    {
        EXPECT_EQ(field->labelText(), QStringLiteral("* Pessoas"));
        field->lineEdit()->setFocus();
        // 0 is below the minimum and is refused on entry, so the field stays empty and does not
        // show a message instead.
        ScreenTest::type(field->lineEdit(), QStringLiteral("0"));
        EXPECT_EQ(field->text(), QString());
        // 1 and 15 are accepted and the last 0 would make 150, above the maximum, so the text
        // stops at 15.
        ScreenTest::type(field->lineEdit(), QStringLiteral("150"));
        EXPECT_EQ(field->text(), QStringLiteral("15"));
        EXPECT_EQ(field->value(), 15);
        // Returns false because 15 is already the value, so nothing changed.
        EXPECT_FALSE(field->setValue(15));

        // An emptied field reads as 0 although the minimum is 1. That is why the required check
        // has to look for a missing text and is tested on its own here.
        field->lineEdit()->clear();
        EXPECT_EQ(field->value(), 0);
        EXPECT_FALSE(field->validate());
        EXPECT_EQ(field->shownError(), QStringLiteral("Campo obrigatório"));

        // Starts one below the maximum, so a single step up reaches it. There the add button is
        // disabled and the plus key leaves the value at 100.
        EXPECT_TRUE(field->setValue(99));
        QTest::keyClick(field->lineEdit(), Qt::Key_Up);
        EXPECT_EQ(field->text(), QStringLiteral("100"));
        auto* add = page()->findChild<QToolButton*>(QStringLiteral("Btn add"));
        ASSERT_NE(add, nullptr);
        EXPECT_FALSE(add->isEnabled());
        QTest::keyClick(field->lineEdit(), Qt::Key_Plus);
        EXPECT_EQ(field->value(), 100);
        // Minus steps the value down instead of being typed into the text; the button after it
        // does the same, from 99 to 98.
        QTest::keyClick(field->lineEdit(), Qt::Key_Minus);
        EXPECT_EQ(field->value(), 99);
        ScreenTest::click(page()->findChild<QToolButton*>(QStringLiteral("Btn diminuir")));
        EXPECT_EQ(field->text(), QStringLiteral("98"));
        field->save();
        EXPECT_EQ(saved, 98);
        ASSERT_FALSE(changes.empty());
        // The last change reported matches both the text and the value saved, so typing, keys and
        // buttons keep the hook up to date.
        EXPECT_EQ(changes.back(), 98);
    }
}

TEST_F(FormFieldsScreenTest, NumericFieldKeepsDecimalsAndSignAndSubmitsOnEnter) {
    // Decimals are stated here, so 3 shows as "3,00". The next field gets only the text "1,500"
    // and must keep its three decimals when a new value is set.
    auto* decimals = new NumericUpDownFormFieldWidget({.initialValue = 3, .decimals = 2}, page());
    auto* typed = new NumericUpDownFormFieldWidget({.text = QStringLiteral("1,500")}, page());
    QStringList submitted;
    auto* signedField = new NumericUpDownFormFieldWidget(
        {.initialValue = 1, .min = -10, .onFieldSubmitted = [&](const QString& t) { submitted << t; }}, page());
    auto* box = new QWidget(page());
    auto* column = new QVBoxLayout(box);
    for (QWidget* field : {static_cast<QWidget*>(decimals), static_cast<QWidget*>(typed), static_cast<QWidget*>(signedField)}) {
        // The fields were made on the page and move into one box, so that they are laid out and
        // shown together.
        field->setParent(box);
        column->addWidget(field);
    }
    box->resize(400, 300);
    box->show();
    {
        EXPECT_EQ(decimals->text(), QStringLiteral("3,00"));
        EXPECT_TRUE(decimals->setValue(4));
        EXPECT_EQ(decimals->text(), QStringLiteral("4,00"));
        decimals->lineEdit()->setFocus();
        // Lets pending events run before the selection is read; on focus the whole text is
        // selected, so that typing would replace it.
        QCoreApplication::processEvents();
        EXPECT_EQ(decimals->lineEdit()->selectedText(), QStringLiteral("4,00"));
        EXPECT_EQ(typed->value(), 1.5);
        EXPECT_TRUE(typed->setValue(2.5));
        EXPECT_EQ(typed->text(), QStringLiteral("2,500"));

        signedField->lineEdit()->setFocus();
        // The cursor stands after the only digit. When the value becomes -1 the text grows by the
        // sign, and the cursor must move from 1 to 2 to stay behind the digit.
        signedField->lineEdit()->setCursorPosition(1);
        EXPECT_TRUE(signedField->setValue(-1));
        EXPECT_EQ(signedField->text(), QStringLiteral("-1"));
        EXPECT_EQ(signedField->lineEdit()->cursorPosition(), 2);
        QTest::keyClick(signedField->lineEdit(), Qt::Key_Return);
        // Return hands over the text as shown, sign included, and does so once.
        EXPECT_EQ(submitted, QStringList{QStringLiteral("-1")});
    }
}

TEST_F(FormFieldsScreenTest, NumericFieldWithoutStepAlwaysShowsButtonsAndReformats) {
    // A step of 0 with no starting value and no text: the field still counts as having a value and
    // keeps its buttons.
    auto* field = new NumericUpDownFormFieldWidget({.step = 0}, page());
    field->resize(400, 90);
    field->show();
    {
        EXPECT_TRUE(field->hasValue());
        EXPECT_TRUE(field->increaseButton()->isVisible());
        // Giving 0 counts as a change here, and the text is written as "0", without decimals.
        EXPECT_TRUE(field->setValue(0));
        EXPECT_EQ(field->text(), QStringLiteral("0"));
    }
}
