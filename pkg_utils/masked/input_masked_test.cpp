/*
 * Checks the input formatters by replaying edits as a form field would make them. MaskedField
 * builds the raw text and caret of each edit, passes them to the formatter with the previous
 * value, and keeps the answer as the start of the next edit. The tests cover fixed masks, the
 * layout that changes with the length, and amounts that shift in from the right, including refused
 * input. The last test connects a formatter to a real QLineEdit instead of the simulated field.
 */
#include "pkg_utils/masked/input_masked.h"

#include <gtest/gtest.h>

#include <QLineEdit>
#include <QSignalBlocker>
#include <QTest>

#include "pkg_utils/exceptions/app_exception.h"

namespace {

// What a text field does on each key: the edit is made, then the formatter has its say.
class MaskedField {
public:
    // Keeps a reference to the formatter, which must therefore outlive the field. The start value
    // is not run through the formatter.
    explicit MaskedField(TextInputFormatter& formatter, TextEditingValue start = {})
        : formatter_(formatter), value_(std::move(start)) {}

    // Sends one edit per character, so each key lands where the formatter left the caret after the
    // one before. A selection is replaced by the first key; without one, from equals to and the
    // key is inserted.
    MaskedField& type(const QString& keys) {
        for (const QChar key : keys) {
            // The base may lie after the extent when a selection was made backwards, so the two
            // are put in order first.
            const qsizetype from = std::min(value_.selectionBase, value_.selectionExtent);
            const qsizetype to = std::max(value_.selectionBase, value_.selectionExtent);
            QString text = value_.text;
            text.replace(from, to - from, key);
            apply(TextEditingValue::collapsed(text, from + 1));
        }
        return *this;
    }
    MaskedField& backspace(int times = 1) {
        for (int i = 0; i < times; ++i) {
            const qsizetype from = std::min(value_.selectionBase, value_.selectionExtent);
            const qsizetype to = std::max(value_.selectionBase, value_.selectionExtent);
            // A selection is removed whole and uses up one of the requested presses.
            if (from != to) {
                apply(TextEditingValue::collapsed(QString(value_.text).remove(from, to - from), from));
                continue;
            }
            const qsizetype caret = value_.caret();
            // Nothing lies before the caret, so the formatter is not called at all.
            if (caret == 0) {
                continue;
            }
            apply(TextEditingValue::collapsed(QString(value_.text).remove(caret - 1, 1), caret - 1));
        }
        return *this;
    }
    // Looks at the caret alone and ignores a selection. At the end of the text nothing is removed,
    // yet the formatter still receives the edit.
    MaskedField& deleteForward() {
        const qsizetype caret = value_.caret();
        apply(TextEditingValue::collapsed(QString(value_.text).remove(caret, 1), caret));
        return *this;
    }
    // Hands the whole clip over as a single edit, unlike type, so the formatter sees signs,
    // letters and punctuation together. It inserts at the caret and does not replace a selection.
    MaskedField& paste(const QString& clip) {
        QString text = value_.text;
        text.insert(value_.caret(), clip);
        apply(TextEditingValue::collapsed(text, value_.caret() + clip.size()));
        return *this;
    }
    // Moves the caret without consulting the formatter, which first learns of the new position as
    // the old value of the next edit.
    MaskedField& moveCaret(qsizetype offset) {
        value_.selectionBase = value_.selectionExtent = offset;
        return *this;
    }
    MaskedField& selectAll() {
        value_.selectionBase = 0;
        value_.selectionExtent = value_.text.size();
        return *this;
    }
    // Each text shown after each key of `keys`.
    QStringList typeEach(const QString& keys) {
        QStringList shown;
        for (const QChar key : keys) {
            shown << type(QString(key)).text();
        }
        return shown;
    }
    const QString& text() const { return value_.text; }
    qsizetype caret() const { return value_.caret(); }

private:
    // The old value goes along because a mask formatter compares it with the edited one. If the
    // formatter throws, the assignment does not happen and the field keeps its previous value.
    void apply(const TextEditingValue& edited) { value_ = formatter_.formatEditUpdate(value_, edited); }

    TextInputFormatter& formatter_;
    TextEditingValue value_;
};

TEST(InputMaskedTest, FixedMasksWriteLiteralsLazily) {
    const auto cpf = InputMasked::cpf();
    MaskedField field(*cpf);
    // The "." appears with the fourth digit, not right after the third.
    EXPECT_EQ(field.typeEach(QStringLiteral("12345")),
              (QStringList{"1", "12", "123", "123.4", "123.45"}));
    EXPECT_EQ(field.type(QStringLiteral("678901")).text(), QStringLiteral("123.456.789-01"));
    // All eleven slots are taken, so a twelfth digit changes nothing.
    EXPECT_EQ(field.type(QStringLiteral("2")).text(), QStringLiteral("123.456.789-01"));
    EXPECT_EQ(cpf->getUnmaskedText(), QStringLiteral("12345678901"));

    // Each row owns its own formatter, so no mask state carries over from one case to the next.
    const struct {
        std::unique_ptr<MaskTextInputFormatterDefault> formatter;
        const char* keys;
        const char* shown;
    } cases[] = {
        {InputMasked::cpf(), "12a3", "123"},  // a letter has no slot in a digit mask
        {InputMasked::cep(), "12345678", "12345-678"},
        {InputMasked::cep(), "123456789", "12345-678"},
        {InputMasked::fone(), "1198765432", "(11) 98765432"},
        {InputMasked::fone(), "11987654321", "(11) 987654321"},
        {InputMasked::fone(), "1", "(1"},
        {InputMasked::cnpj(), "ab", "AB"},
        {InputMasked::cnpj(), "12abc34501de35", "12.ABC.345/01DE-35"},
        {InputMasked::cnpj(), "12abc34501dex3", "12.ABC.345/01DE-3"},  // check digits are digits
    };
    for (const auto& c : cases) {
        MaskedField typed(*c.formatter);
        EXPECT_EQ(typed.type(QString::fromLatin1(c.keys)).text(), QString::fromLatin1(c.shown))
            << c.formatter->mask().toStdString() << " <- " << c.keys;
    }
}

TEST(InputMaskedTest, EditsInsideAMask) {
    const auto cpf = InputMasked::cpf();
    MaskedField field(*cpf);
    field.type(QStringLiteral("1234567"));
    ASSERT_EQ(field.text(), QStringLiteral("123.456.7"));

    // Backspace over the "." removes the digit before it instead.
    field.moveCaret(4).backspace();
    // Offset 4 is just after the first ".". Removing the 3 leaves 124567, which is laid out
    // afresh, and the caret moves back to offset 2, where the 3 stood.
    EXPECT_EQ(field.text(), QStringLiteral("124.567"));
    EXPECT_EQ(field.caret(), 2);

    // Typing in the middle shifts the rest along; the caret follows the typed digit.
    field.type(QStringLiteral("3"));
    EXPECT_EQ(field.text(), QStringLiteral("123.456.7"));
    EXPECT_EQ(field.caret(), 3);

    // Delete over the "." removes the digit after it.
    field.moveCaret(3).deleteForward();
    // Offset 3 is just before the ".", so the 4 goes and 123567 remains; the caret stays where it
    // was.
    EXPECT_EQ(field.text(), QStringLiteral("123.567"));
    EXPECT_EQ(field.caret(), 3);

    // Pasting a formatted document keeps its digits, not its punctuation.
    const auto other = InputMasked::cpf();
    // A second formatter keeps this paste from disturbing the state that the checks on the first
    // one still rely on.
    EXPECT_EQ(MaskedField(*other).paste(QStringLiteral("123.456.789-01")).text(), QStringLiteral("123.456.789-01"));

    // Selecting everything and typing replaces it all.
    EXPECT_EQ(field.selectAll().type(QStringLiteral("9")).text(), QStringLiteral("9"));
    EXPECT_EQ(field.backspace().text(), QStringLiteral(""));
    // The formatter's own record must empty along with the visible text.
    EXPECT_EQ(cpf->getUnmaskedText(), QStringLiteral(""));
}

TEST(InputMaskedTest, InitialTextSeedsTheField) {
    // The hyphen has no place in this mask and is dropped. The ten digits leave one of the eleven
    // slots free, which the key typed below fills.
    const auto fone = InputMasked::fone(QStringLiteral("(11) 9876-5432"));
    EXPECT_EQ(fone->getMaskedText(), QStringLiteral("(11) 98765432"));
    // Starts from the formatter's masked text, so field and formatter agree on the content before
    // the first edit.
    MaskedField field(*fone, TextEditingValue::atEnd(fone->getMaskedText()));
    EXPECT_EQ(field.type(QStringLiteral("1")).text(), QStringLiteral("(11) 987654321"));

    const auto cnpj = InputMasked::cnpj(QStringLiteral("12abc34501de35"));
    EXPECT_EQ(cnpj->getMaskedText(), QStringLiteral("12.ABC.345/01DE-35"));
    // Eleven characters choose the CPF layout and the fourteen below the CNPJ one; the change
    // comes at twelve.
    const auto either = InputMasked::cnpjCpf(QStringLiteral("12345678901"));
    EXPECT_EQ(either->getMaskedText(), QStringLiteral("123.456.789-01"));
    const auto eitherCnpj = InputMasked::cnpjCpf(QStringLiteral("11222333000181"));
    EXPECT_EQ(eitherCnpj->getMaskedText(), QStringLiteral("11.222.333/0001-81"));
}

TEST(InputMaskedTest, CpfOrCnpjSwitchesLayoutWithTheLength) {
    const auto formatter = InputMasked::cnpjCpf();
    MaskedField field(*formatter);
    EXPECT_EQ(field.type(QStringLiteral("12345678901")).text(), QStringLiteral("123.456.789-01"));
    EXPECT_EQ(formatter->mask(), CpfCnpjTextInputFormatter::kCpfMask);
    // The twelfth character regroups the whole text: 123.456.789-01 plus 2 becomes
    // 12.345.678/9012.
    EXPECT_EQ(field.type(QStringLiteral("2")).text(), QStringLiteral("12.345.678/9012"));
    EXPECT_EQ(formatter->mask(), CpfCnpjTextInputFormatter::kCnpjMask);
    // The caret has to stay behind the typed digit even though the separators before it have
    // moved.
    EXPECT_EQ(field.caret(), field.text().size());
    // Back at eleven characters, the CPF layout returns.
    EXPECT_EQ(field.backspace().text(), QStringLiteral("123.456.789-01"));
    EXPECT_EQ(field.backspace().text(), QStringLiteral("123.456.789-0"));

    const auto letters = InputMasked::cnpjCpf();
    MaskedField alnum(*letters);
    // Five characters are still grouped as a CPF, hence "12A.BC"; the same start is regrouped as
    // "12.ABC" once the text is long enough.
    EXPECT_EQ(alnum.type(QStringLiteral("12abc")).text(), QStringLiteral("12A.BC"));
    EXPECT_EQ(alnum.type(QStringLiteral("34501de35")).text(), QStringLiteral("12.ABC.345/01DE-35"));
    EXPECT_EQ(alnum.type(QStringLiteral("9")).text(), QStringLiteral("12.ABC.345/01DE-35"));
}

TEST(InputMaskedTest, AmountsShiftInFromTheRight) {
    const auto currency = InputMasked::currency();
    MaskedField field(*currency);
    // Each key appends a digit to the shown text, which is read again without separators: "0,12"
    // and 3 give 0123, then 123 / 100 = "1,23".
    EXPECT_EQ(field.typeEach(QStringLiteral("12345")),
              (QStringList{"0,01", "0,12", "1,23", "12,34", "123,45"}));
    EXPECT_EQ(field.backspace().text(), QStringLiteral("12,34"));
    // Clearing leaves the caret at 0, and shiftIn returns such a value untouched instead of
    // writing "0,00".
    EXPECT_EQ(field.selectAll().backspace().text(), QStringLiteral(""));  // emptied stays empty
    EXPECT_EQ(field.type(QStringLiteral("0")).text(), QStringLiteral("0,00"));

    MaskedField big(*currency, TextEditingValue::atEnd(QStringLiteral("1.234,56")));
    // "1.234,567" loses its separators and becomes 1234567 / 100, so the grouping is rebuilt as
    // well.
    EXPECT_EQ(big.type(QStringLiteral("7")).text(), QStringLiteral("12.345,67"));
    // A digit typed in the middle still lands the caret at the end.
    big.moveCaret(2).type(QStringLiteral("9"));
    EXPECT_EQ(big.text(), QStringLiteral("129.345,67"));
    EXPECT_EQ(big.caret(), big.text().size());

    EXPECT_THROW(big.type(QStringLiteral("x")), FormatException);
}

// Texts the number reader takes but that are no amount a form could keep.
TEST(InputMaskedTest, AnAmountThatIsNoFiniteNumberIsRefused) {
    const QString notAmounts[] = {QStringLiteral("NaN"), QStringLiteral("Infinity"), QStringLiteral("-Infinity")};
    for (const int decimals : {2, 3}) {
        const auto formatter = InputMasked::decimal(decimals);
        for (const QString& text : notAmounts) {
            // The caret must not be at 0, because shiftIn returns such a value before it checks
            // the characters. The letters are then refused before any conversion to a number.
            EXPECT_THROW(formatter->formatEditUpdate({}, TextEditingValue::atEnd(text)), FormatException)
                << decimals << " " << text.toStdString();
        }
    }
    // The temporary formatter lives until the end of the full expression, long enough for the
    // paste that uses it.
    EXPECT_THROW(MaskedField(*InputMasked::currency()).paste(QStringLiteral("Infinity")), FormatException);
}

// A field that does not filter its keys (the ECONF payment's amount) still never holds a
// negative amount, or one written with a sign or an exponent: the edit is refused.
TEST(InputMaskedTest, AnAmountWithASignOrAnExponentIsRefused) {
    // Each case starts from the text in antes and inserts inserido at caret.
    const struct {
        const char* nome;
        const char* antes;
        qsizetype caret;
        const char* inserido;
    } casos[] = {
        {"minus typed before the amount", "0,05", 0, "-"},
        {"minus pasted with the amount", "", 0, "-12,34"},
        {"plus pasted with the amount", "", 0, "+12,34"},
        {"exponent pasted", "", 0, "1e3"},
        {"a space typed after the amount", "0,01", 4, " "},
    };
    for (const int decimals : {2, 3}) {
        for (const auto& caso : casos) {
            SCOPED_TRACE(std::string(caso.nome) + " with " + std::to_string(decimals) + " decimals");
            const auto formatter = InputMasked::decimal(decimals);
            MaskedField campo(*formatter, TextEditingValue::atEnd(QString::fromUtf8(caso.antes)));
            // Even with the caret at 0 beforehand, the paste leaves it after the inserted text, so
            // shiftIn examines the characters rather than returning early.
            EXPECT_THROW(campo.moveCaret(caso.caret).paste(QString::fromUtf8(caso.inserido)), FormatException);
        }
    }
    const auto currency = InputMasked::currency();
    EXPECT_THROW(MaskedField(*currency).paste(QStringLiteral("-12,34")), FormatException);
    // Separators are removed before the digit check: 123456 / 100 is written back as the same
    // text.
    EXPECT_EQ(MaskedField(*currency).paste(QStringLiteral("1.234,56")).text(), QStringLiteral("1.234,56"))
        << "separators still pass";
}

// The same four keys go through each precision. With three decimals 1234 becomes 1234 / 1000 =
// "1,234"; with none it stays 1234, and the "." in "1.234" groups thousands.
TEST(InputMaskedTest, QuantitiesWithTheirDecimals) {
    const struct {
        int decimals;
        QStringList shown;
    } cases[] = {
        {3, {"0,001", "0,012", "0,123", "1,234"}},
        {0, {"1", "12", "123", "1.234"}},
        {2, {"0,01", "0,12", "1,23", "12,34"}},
    };
    for (const auto& c : cases) {
        const auto formatter = InputMasked::decimal(c.decimals);
        EXPECT_EQ(MaskedField(*formatter).typeEach(QStringLiteral("1234")), c.shown) << c.decimals;
    }
}

// The formatter driven by a real QLineEdit's own editing, keys and caret included.
TEST(InputMaskedTest, DrivesALineEdit) {
    QLineEdit edit;
    const auto formatter = InputMasked::cnpjCpf();
    TextEditingValue shown;
    // Follows caret moves that change no text, such as the Home key below, so the next edit starts
    // from the right old position.
    QObject::connect(&edit, &QLineEdit::cursorPositionChanged, &edit, [&](int, int now) {
        shown.selectionBase = shown.selectionExtent = now;
    });
    // textEdited is emitted for the user's edits and not for setText, so writing the formatted
    // text back does not start this handler again.
    QObject::connect(&edit, &QLineEdit::textEdited, &edit, [&](const QString& text) {
        const TextEditingValue next = formatter->formatEditUpdate(
            shown, TextEditingValue::collapsed(text, edit.cursorPosition()));
        // setText and setCursorPosition both move the cursor. Blocking the signals keeps the
        // handler above from recording those steps; shown is set once, after both.
        const QSignalBlocker block(&edit);
        edit.setText(next.text);
        // Comes after setText, which puts the cursor at the end of the new text.
        edit.setCursorPosition(static_cast<int>(next.caret()));
        shown = next;
    });

    QTest::keyClicks(&edit, QStringLiteral("12abc34501de35"));
    EXPECT_EQ(edit.text(), QStringLiteral("12.ABC.345/01DE-35"));
    QTest::keyClick(&edit, Qt::Key_Backspace);
    QTest::keyClick(&edit, Qt::Key_Backspace);
    QTest::keyClick(&edit, Qt::Key_Backspace);
    // Three presses cut fourteen characters to eleven, 12ABC34501D, so the CPF layout takes over.
    EXPECT_EQ(edit.text(), QStringLiteral("12A.BC3.450-1D"));
    QTest::keyClick(&edit, Qt::Key_Home);
    QTest::keyClicks(&edit, QStringLiteral("9"));
    // The 9 in front makes twelve characters, which brings back the CNPJ layout, and the caret
    // stays right after the typed digit.
    EXPECT_EQ(edit.text(), QStringLiteral("91.2AB.C34/501D"));
    EXPECT_EQ(edit.cursorPosition(), 1);
}

}  // namespace
