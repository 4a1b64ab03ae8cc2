/*
 * Checks the text helpers against fixed inputs and outputs, from blank detection and digit
 * extraction to masks, XML compaction, number parsing and accent removal. Small contracts are
 * asserted inline, while CPF/CNPJ masks, Brazilian numbers and accents run from tables: a struct
 * holds one input and its expected result, an empty fixture carries it as the parameter, and one
 * test body runs per row. The tests share no state, so their order is free and a new case for a
 * table is just one more row. Failure paths are part of the contract too: the exception type is
 * asserted, not just that something is thrown.
 */
#include "pkg_utils/extensions/string_extension.h"

#include <gtest/gtest.h>

#include <cmath>
#include <utility>

#include "pkg_utils/exceptions/app_exception.h"

namespace string_extension_test {

using namespace StringExtension;

// The last blank sample mixes U+00A0, U+FEFF and U+2003, so a check limited to ASCII spaces, tabs
// and line breaks would fail here. " a " shows that white space around a letter does not make the
// text blank.
TEST(StringExtensionBlank, NullEmptyAndUnicodeWhiteSpaceAreBlank) {
    EXPECT_TRUE(isNullOrWhiteSpace(QString()));
    EXPECT_TRUE(isNullOrWhiteSpace(QStringLiteral("")));
    EXPECT_TRUE(isNullOrWhiteSpace(QStringLiteral(" \t \n")));
    // No-break space and the byte-order mark count as white space too.
    EXPECT_TRUE(isNullOrWhiteSpace(QStringLiteral("\u00A0\uFEFF\u2003")));
    EXPECT_FALSE(isNullOrWhiteSpace(QStringLiteral(" a ")));
    EXPECT_TRUE(notIsNullOrWhiteSpace(QStringLiteral(" a ")));
    EXPECT_FALSE(notIsNullOrWhiteSpace(QString()));
}

TEST(StringExtensionBlank, StringValueTrimsAndNeverReturnsNull) {
    EXPECT_EQ(stringValue(QString()), QStringLiteral(""));
    // QString compares null and empty as equal, so the assertion above would pass for a null
    // result as well; only isNull() tells the two apart.
    EXPECT_FALSE(stringValue(QString()).isNull());
    EXPECT_EQ(stringValue(QStringLiteral("  x ")), QStringLiteral("x"));
    // The U+FEFF stands before the space and U+00A0 ends the text, so both ends need the wider
    // notion of white space; one left over at either end would make the result differ from "x".
    EXPECT_EQ(stringValue(QStringLiteral("\uFEFF x\u00A0")), QStringLiteral("x"));
    EXPECT_EQ(stringValue(QStringLiteral(" \t")), QStringLiteral(""));
}

TEST(StringExtensionDigits, ExtractNumbersAndIsOnlyNumber) {
    EXPECT_EQ(extractNumbers(QStringLiteral("(1) 2-3")), QStringLiteral("123"));
    EXPECT_EQ(extractNumbers(QString()), QStringLiteral(""));
    EXPECT_FALSE(extractNumbers(QString()).isNull());
    EXPECT_EQ(extractNumbers(QStringLiteral("abc")), QStringLiteral(""));
    // Only ASCII digits are digits: Arabic-Indic and fullwidth digits are dropped.
    EXPECT_EQ(extractNumbers(QStringLiteral("1\u0662\uFF13")), QStringLiteral("1"));

    EXPECT_TRUE(isOnlyNumber(QStringLiteral("123")));
    EXPECT_FALSE(isOnlyNumber(QStringLiteral("12 3")));
    EXPECT_FALSE(isOnlyNumber(QStringLiteral(" 123")));
    // An empty text has no character that is not a digit, so a bare loop over the characters would
    // answer true; the blank case has to be refused on its own.
    EXPECT_FALSE(isOnlyNumber(QStringLiteral("")));
    EXPECT_FALSE(isOnlyNumber(QString()));
    // These are Arabic-Indic digits, which QChar::isDigit() accepts; the helper has to compare
    // with '0' to '9' instead.
    EXPECT_FALSE(isOnlyNumber(QStringLiteral("\u0661\u0662\u0663")));
}

// Both pointers refer to string literals, which live as long as the program, so the table can keep
// them without owning anything. QString::fromUtf16 reads up to the terminating zero.
struct CpfCnpjCase {
    const char16_t* input;
    const char16_t* expected;
};

class FormatCpfCnpjTest : public ::testing::TestWithParam<CpfCnpjCase> {};

// For texts that fit neither mask the expected value equals the input, so the same comparison
// covers both outcomes.
TEST_P(FormatCpfCnpjTest, AppliesTheMaskOrKeepsTheText) {
    const auto& c = GetParam();
    EXPECT_EQ(formatCpfCnpj(QString::fromUtf16(c.input)), QString::fromUtf16(c.expected));
}

// "12abc34501de35" has twelve letters or digits plus two digits, so it is grouped 2-3-3-4-2 and
// upper-cased to "12.ABC.345/01DE-35". The row ending in "x" keeps its lower case, which shows
// that upper-casing must not happen before the text is known to fit. Rows already masked show that
// formatting twice gives the same result as once.
INSTANTIATE_TEST_SUITE_P(
    Cases, FormatCpfCnpjTest,
    ::testing::Values(CpfCnpjCase{u"12345678901", u"123.456.789-01"},
                      CpfCnpjCase{u"123.456.789-01", u"123.456.789-01"},
                      CpfCnpjCase{u"12345678000195", u"12.345.678/0001-95"},
                      CpfCnpjCase{u"12abc34501de35", u"12.ABC.345/01DE-35"},
                      CpfCnpjCase{u"12.abc.345/01de-35", u"12.ABC.345/01DE-35"},
                      // The last two places of a CNPJ are check digits, never letters.
                      CpfCnpjCase{u"12abc34501de3x", u"12abc34501de3x"},
                      // Eleven characters with a letter are no CPF.
                      CpfCnpjCase{u"1234567890a", u"1234567890a"},
                      CpfCnpjCase{u"1234", u"1234"},
                      CpfCnpjCase{u"", u""}));

TEST(StringExtensionMasks, RemoverMaskKeepsLettersAndDigitsWithTheirCase) {
    EXPECT_EQ(removerMaskCpfCnpj(QStringLiteral("12.ABC.345/01DE-35")),
              QStringLiteral("12ABC34501DE35"));
    // The accented letter is dropped whole, not turned into "e"; mapping it to a plain letter is
    // the work of removerAcentos.
    EXPECT_EQ(removerMaskCpfCnpj(QStringLiteral("ab.c-1 é")), QStringLiteral("abc1"));
}

// A number typed or stored without its mask comes back as it is; anything but ASCII letters
// and digits goes, digits of other scripts included (no tax number holds them).
TEST(StringExtensionMasks, RemoverMaskKeepsOnlyAsciiLettersAndDigits) {
    const std::pair<QString, QString> casos[] = {
        {QStringLiteral("12345678000195"), QStringLiteral("12345678000195")},
        {QStringLiteral("12ABC34501de35"), QStringLiteral("12ABC34501de35")},
        {QStringLiteral("123.456.789-01"), QStringLiteral("12345678901")},
        {QStringLiteral(" 12345678901\t"), QStringLiteral("12345678901")},
        {QStringLiteral("1234\u00e9"), QStringLiteral("1234")},
        {QStringLiteral("\uff11\uff12\u0663\u0664"), QStringLiteral("")},
        {QStringLiteral("12\uff133"), QStringLiteral("123")},
        {QStringLiteral("1"), QStringLiteral("1")},
        {QStringLiteral(""), QStringLiteral("")},
        {QString(), QStringLiteral("")},
    };
    for (const auto& [entrada, esperado] : casos) {
        const QString saida = removerMaskCpfCnpj(entrada);
        // The input is printed on failure because the rows share this line, and its number alone
        // would not tell which one broke.
        EXPECT_EQ(saida, esperado) << entrada.toStdString();
        EXPECT_FALSE(saida.isNull()) << entrada.toStdString();
    }
}

TEST(StringExtensionLayout, WordWrapGroupsOfFour) {
    EXPECT_EQ(wordWrap(QStringLiteral("")), QStringLiteral(""));
    // A text that ends on a full group gets no trailing space: the separator goes between groups,
    // not after each one.
    EXPECT_EQ(wordWrap(QStringLiteral("ABCD")), QStringLiteral("ABCD"));
    EXPECT_EQ(wordWrap(QStringLiteral("ABCDE")), QStringLiteral("ABCD E"));
    EXPECT_EQ(wordWrap(QStringLiteral("ABCDEFGHIJ")), QStringLiteral("ABCD EFGH IJ"));
    // 44 characters make 11 groups of four, hence 10 spaces and a total of 44 + 10 = 54.
    const QString key(44, u'7');
    const QString wrapped = wordWrap(key);
    EXPECT_EQ(wrapped.count(u' '), 10);
    EXPECT_EQ(wrapped.size(), 54);
}

TEST(StringExtensionLayout, UseCorrectEllipsisKeepsGraphemesTogether) {
    EXPECT_EQ(useCorrectEllipsis(QStringLiteral("ab")), QStringLiteral("a\u200Bb"));
    EXPECT_EQ(useCorrectEllipsis(QStringLiteral("")), QStringLiteral(""));
    // A letter with a combining accent and a surrogate pair are one cluster each.
    EXPECT_EQ(useCorrectEllipsis(QStringLiteral("e\u0301x")), QStringLiteral("e\u0301\u200Bx"));
    // The emoji takes two code units; inserting the separator by code unit would split the pair
    // and leave two lone surrogates.
    EXPECT_EQ(useCorrectEllipsis(QStringLiteral("a\U0001F600")),
              QStringLiteral("a\u200B\U0001F600"));
}

TEST(StringExtensionEdit, ReplaceAllListAppliesPatternsInOrder) {
    const QList<Pattern> patterns{QStringLiteral("."), QRegularExpression(QStringLiteral("[0-9]+")),
                                  QStringLiteral("-")};
    // Traced: without "." the text is "a1-b22-c", without digits "a-b-c", and without "-" it is
    // "abc".
    EXPECT_EQ(replaceAllList(QStringLiteral("a.1-b.22-c"), patterns), QStringLiteral("abc"));
    // A plain pattern is literal text, not a regular expression.
    EXPECT_EQ(replaceAllList(QStringLiteral("a.b"), {QStringLiteral(".")}), QStringLiteral("ab"));
    // Order matters: removing "ab" first leaves a "c" that "bc" no longer finds.
    EXPECT_EQ(replaceAllList(QStringLiteral("abc"), {QStringLiteral("ab"), QStringLiteral("bc")}),
              QStringLiteral("c"));
    EXPECT_EQ(replaceAllList(QStringLiteral("abc"), {}), QStringLiteral("abc"));
}

TEST(StringExtensionEdit, ConcatHexCapitalizeTruncate) {
    EXPECT_EQ(concat(QStringLiteral("a"), QStringLiteral("b")), QStringLiteral("ab"));
    EXPECT_EQ(concat(QStringLiteral("a"), QStringLiteral("b"), true), QStringLiteral("a b"));
    // With the condition false, neither the second text nor the space is added, even though
    // withSpace is true.
    EXPECT_EQ(concatIf(QStringLiteral("a"), QStringLiteral("b"), false, true), QStringLiteral("a"));
    EXPECT_EQ(concatIf(QStringLiteral("a"), QStringLiteral("b"), true, true), QStringLiteral("a b"));

    EXPECT_EQ(hexToString(QStringLiteral("#1A2B3C")), QStringLiteral("1A2B3C"));
    EXPECT_EQ(toStringHex(QStringLiteral("1A2B3C")), QStringLiteral("#1A2B3C"));

    EXPECT_EQ(capitalize(QStringLiteral("joão")), QStringLiteral("João"));
    // Only the first code unit changes: the rest keeps its capitals, so this is no title-casing.
    EXPECT_EQ(capitalize(QStringLiteral("éRICA")), QStringLiteral("ÉRICA"));
    EXPECT_THROW(capitalize(QStringLiteral("")), RangeException);

    EXPECT_EQ(truncate(QStringLiteral("abcdef"), 3), QStringLiteral("abc"));
    // A length past the end gives the whole text and is no error; only a negative one is refused.
    // QString::left would instead return the whole text for -1.
    EXPECT_EQ(truncate(QStringLiteral("abc"), 10), QStringLiteral("abc"));
    EXPECT_EQ(truncate(QStringLiteral("abc"), 0), QStringLiteral(""));
    EXPECT_THROW(truncate(QStringLiteral("abc"), -1), RangeException);
}

TEST(StringExtensionXml, ToXmlStringCompactsBetweenTagsOnly) {
    // The line breaks and the tab go, then the spaces left between tags, and "<c>-</c>" becomes an
    // empty element. A value that is exactly one hyphen is therefore lost, while " - " survives
    // because the hyphen does not touch both tags.
    EXPECT_EQ(toXmlString(QStringLiteral("<a>\n  <b>1</b>\r\n\t<c>-</c></a>")),
              QStringLiteral("<a><b>1</b><c></c></a>"));
    // Spaces inside text content and a hyphen inside other text stay.
    EXPECT_EQ(toXmlString(QStringLiteral("<x>a b</x> <y>a-b</y><z> - </z>")),
              QStringLiteral("<x>a b</x><y>a-b</y><z> - </z>"));
    // A tab inside text is removed like a line break.
    EXPECT_EQ(toXmlString(QStringLiteral("<x>a\tb</x>")), QStringLiteral("<x>ab</x>"));
}

struct NumberCase {
    const char16_t* text;
    double expected;
};

class ConvertToDoubleTest : public ::testing::TestWithParam<NumberCase> {};

TEST_P(ConvertToDoubleTest, ReadsBrazilianNumbers) {
    const auto& c = GetParam();
    // The comparison is exact, without a tolerance, so the parser must give the same double the
    // compiler gives for the literal.
    EXPECT_EQ(convertToDouble(QString::fromUtf16(c.text)), c.expected) << QString::fromUtf16(c.text).toStdString();
}

// Dots are thousands marks and are dropped without checking the group size, so "1.5" reads as 15
// and not as one and a half. The comma is the decimal mark: "1.234,56" becomes 1234.56. An
// exponent may follow, and outer spaces are ignored.
INSTANTIATE_TEST_SUITE_P(
    Cases, ConvertToDoubleTest,
    ::testing::Values(NumberCase{u"1.234,56", 1234.56}, NumberCase{u"12,5", 12.5},
                      NumberCase{u"1.5", 15.0}, NumberCase{u" -3,25 ", -3.25},
                      NumberCase{u"+7", 7.0}, NumberCase{u"1,5e3", 1500.0},
                      NumberCase{u"2E-2", 0.02}, NumberCase{u",5", 0.5},
                      NumberCase{u"1.000.000", 1000000.0}, NumberCase{u"-Infinity", -INFINITY}));

TEST(StringExtensionNumber, ConvertToDoubleRefusesWhatIsNoNumber) {
    // Near misses matter most here: a second comma, a currency sign, trailing letters, an inner
    // space, a hexadecimal prefix and an exponent without digits before it are refused whole, not
    // read up to the first bad character.
    for (const QString& text : {QStringLiteral(""), QStringLiteral(" "), QStringLiteral("abc"),
                               QStringLiteral("1,2,3"), QStringLiteral("R$ 5,00"),
                               QStringLiteral("12a"), QStringLiteral("0x10"), QStringLiteral("e5"),
                               QStringLiteral("1 2"), QStringLiteral("nan")}) {
        EXPECT_THROW(convertToDouble(text), FormatException) << text.toStdString();
    }
    // NaN differs from itself, so it cannot be a row of the table above, which compares with
    // EXPECT_EQ. The spelling is case-sensitive: "nan" is refused in the loop.
    EXPECT_TRUE(std::isnan(convertToDouble(QStringLiteral("NaN"))));
}

struct AccentCase {
    const char16_t* input;
    const char16_t* expected;
};

class RemoverAcentosTest : public ::testing::TestWithParam<AccentCase> {};

TEST_P(RemoverAcentosTest, MapsToPlainLetters) {
    const auto& c = GetParam();
    EXPECT_EQ(removerAcentos(QString::fromUtf16(c.input)), QString::fromUtf16(c.expected));
}

// One letter may become two (Æ gives AE, ß gives ss), so the result can be longer than the input
// and indices do not carry over. Unicode compatibility normalisation alone would not meet these
// rows: it would also change º, ª, ½ and ①, which must stay.
INSTANTIATE_TEST_SUITE_P(
    Cases, RemoverAcentosTest,
    ::testing::Values(
        AccentCase{u"São José", u"Sao Jose"},
        AccentCase{u"ÀÁÂÃÄÅ àáâãäå", u"AAAAAA aaaaaa"},
        AccentCase{u"Çç Ññ Ëë Ôô Ūū Ẽẽ", u"Cc Nn Ee Oo Uu Ee"},
        AccentCase{u"Ææ Ǳ ǅ ǆ Þþ Œ ß", u"AEae DZ Dz dz Thth OE ss"},
        AccentCase{u"Øø Łł Đđ Ħħ", u"Oo Ll Dd Hh"},
        // Letters whose decomposition goes through another decorated letter.
        AccentCase{u"Ǣ Ǿ Ặ", u"AE O A"},
        // Circled and fullwidth letters; their digit forms are no letters and stay.
        AccentCase{u"ⒶⓩＡｚ①１", u"AzAz①１"},
        // Combining marks drop, no-break space becomes a space.
        AccentCase{u"e\u0301\u00A0a\u0327", u"e a"},
        // Non-Latin scripts, symbols and characters beyond the BMP pass through.
        AccentCase{u"Ωά ж € 12,5% \U0001F600", u"Ωά ж € 12,5% \U0001F600"},
        // Latin-1's signs that are no decorated letter stay as they are.
        AccentCase{u"Nº 1ª 50° ½ µ © ® ´ ¨ ¸ ¹ × ÷ § ¿ \u00AD\u0080\u00FF",
                   u"Nº 1ª 50° ½ µ © ® ´ ¨ ¸ ¹ × ÷ § ¿ \u00AD\u0080y"},
        AccentCase{u"", u""}));

TEST(StringExtensionAccents, NullGivesEmptyText) {
    EXPECT_EQ(removerAcentos(QString()), QStringLiteral(""));
    EXPECT_FALSE(removerAcentos(QString()).isNull());
}

}  // namespace string_extension_test
