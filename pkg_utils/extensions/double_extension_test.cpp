/*
 * Pins the rounding, cutting and text functions of DoubleExtension to exact results, and the
 * colour text of IntExtension beside them. Case tables feed either a parameterised suite or a
 * loop, and doubles are compared with EXPECT_EQ except in the millionths test, so a difference in
 * the last bit fails. The money tests tie toCents, moneyOfCents, money and moneyWithoutSymbol
 * together: a change in how one of them rounds must be made in the others too. Expected texts
 * carry U+00A0 and U+221E as escapes, because a plain space would look the same and still fail.
 */
#include "pkg_utils/extensions/double_extension.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "pkg_utils/exceptions/app_exception.h"
#include "pkg_utils/extensions/int_extension.h"

namespace double_extension_test {

using namespace DoubleExtension;

// NaN is unequal even to itself, so it can only serve as an input here, never as the expected side
// of EXPECT_EQ.
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

// The expected double is the one nearest to the decimal written, so a function must end on that
// very double to pass.
struct RoundCase {
    double value;
    int places;
    double expected;
};

class ToRoundTest : public ::testing::TestWithParam<RoundCase> {};

// The binary64 product decides; EXPECT_EQ (not NEAR) because a cent off is a fault.
TEST_P(ToRoundTest, RoundsHalvesAwayFromZeroOnTheProduct) {
    const auto& c = GetParam();
    EXPECT_EQ(toRound(c.value, c.places), c.expected) << c.value << " @" << c.places;
}

// 1.005 * 100 gives 100.49999999999999 and rounds down to 1.0, while 2.675 * 100 gives exactly
// 267.5 and rounds up to 2.68. With -1 places the unit is ten: 1235 is 123.5 tens and becomes
// 1240.
INSTANTIATE_TEST_SUITE_P(
    Cases, ToRoundTest,
    ::testing::Values(RoundCase{1.005, 2, 1.0}, RoundCase{2.675, 2, 2.68},
                      RoundCase{0.125, 2, 0.13}, RoundCase{-0.125, 2, -0.13},
                      RoundCase{2.5, 0, 3.0}, RoundCase{-2.5, 0, -3.0},
                      RoundCase{1234, -1, 1230.0}, RoundCase{1235, -1, 1240.0},
                      RoundCase{1.23456, 4, 1.2346}, RoundCase{0.0005, 3, 0.001},
                      RoundCase{10.0 / 3.0, 2, 3.33}));

// Negative zero equals 0.0 under EXPECT_EQ, so only the sign bit can tell the two apart.
TEST(DoubleExtensionRound, ZeroResultsAreNeverNegativeZero) {
    // A "-0" would print as "-R$ 0,00" and compare oddly in stored totals.
    EXPECT_FALSE(std::signbit(toRound(-0.004, 2)));
    EXPECT_FALSE(std::signbit(truncateFractionalDigits(-0.009, 2)));
    EXPECT_FALSE(std::signbit(evenRound(-0.001)));
    // -0.005 is half a cent, a tie that goes to the even cent 0, so the sign has to be dropped
    // after a tie as well.
    EXPECT_FALSE(std::signbit(evenRound(-0.005)));
}

TEST(DoubleExtensionRound, NonFiniteValuesAreRangeErrors) {
    for (const double v : {kNaN, kInf, -kInf}) {
        EXPECT_THROW(toRound(v, 2), RangeException);
        EXPECT_THROW(truncateFractionalDigits(v, 2), RangeException);
    }
    EXPECT_EQ(evenRound(kNaN), 0.0);
}

TEST(DoubleExtensionRound, TruncateCutsTowardZeroOnTheProduct) {
    const RoundCase cases[] = {{1.13, 2, 1.12},  {2.3, 2, 2.29},   {1.1, 2, 1.1},
                               {-1.239, 2, -1.23}, {5.0, 2, 5.0},  {1299, -2, 1200.0},
                               {-1.999, 0, -1.0}};
    for (const auto& c : cases) {
        EXPECT_EQ(truncateFractionalDigits(c.value, c.places), c.expected) << c.value;
    }
}

// 0.125 and 0.135 are ties at 12.5 and 13.5 cents and go to the even cents 12 and 14. 0.1251 is
// past the tie, so it goes to the nearer cent 13 although that one is odd.
TEST(DoubleExtensionRound, EvenRoundTiesGoToTheEvenCent) {
    const std::pair<double, double> cases[] = {
        {0.125, 0.12}, {0.135, 0.14}, {-0.125, -0.12}, {-0.135, -0.14}, {1.005, 1.0},
        {1.015, 1.02}, {0.1251, 0.13}, {2.675, 2.68},  {0.124, 0.12},   {3.0, 3.0}};
    for (const auto& [value, expected] : cases) {
        EXPECT_EQ(evenRound(value), expected) << value;
    }
}

// The pairs 1e20 with 1e21 and 0.000001 with 1e-7 stand on either side of the switch to exponent
// form. Negative zero keeps its sign here, unlike in the money texts.
TEST(DoubleExtensionDecimals, ShortestTextMatchesTheDecimalLiteral) {
    const std::pair<double, const char*> cases[] = {
        {3.0, "3.0"},           {-0.0, "-0.0"},     {0.1 + 0.2, "0.30000000000000004"},
        {100.0, "100.0"},       {1e20, "100000000000000000000.0"},
        {1e21, "1e+21"},        {1.5e21, "1.5e+21"}, {0.000001, "0.000001"},
        {1e-7, "1e-7"},         {1.5e-7, "1.5e-7"}, {-2.25, "-2.25"},
        {123.456, "123.456"},   {kNaN, "NaN"},      {-kInf, "-Infinity"}};
    for (const auto& [value, expected] : cases) {
        EXPECT_EQ(shortestText(value), QString::fromLatin1(expected)) << expected;
    }
}

// The count is of the characters after the point in the shortest text, exponent included: "1.5e-7"
// has "5e-7" there and gives 4, while "1e-7" has no point and gives 0. A lone zero, as in "3.0",
// counts as none.
TEST(DoubleExtensionDecimals, GetQtdDecimalsCountsTheShortestText) {
    const std::pair<double, int> cases[] = {{1.5, 1},  {2.25, 2},       {3.0, 0},  {100.0, 0},
                                            {0.75, 2}, {0.1 + 0.2, 17}, {1e-7, 0}, {1.5e-7, 4},
                                            {-0.5, 1}, {1e21, 0},       {0.0, 0},  {10.05, 2}};
    for (const auto& [value, expected] : cases) {
        EXPECT_EQ(getQtdDecimals(value), expected) << value;
    }
}

// The expected text is zero-terminated UTF-16, which QString::fromUtf16 reads up to the terminator
// when no length is passed.
struct TextCase {
    double value;
    const char16_t* expected;
};

class MoneyTest : public ::testing::TestWithParam<TextCase> {};

TEST_P(MoneyTest, WritesRealsWithNoBreakSpace) {
    const auto& c = GetParam();
    EXPECT_EQ(money(c.value), QString::fromUtf16(c.expected)) << c.value;
}

// 999.999 rounds up into a new thousands group, so grouping has to follow rounding. Negative zero
// must come out without a sign.
INSTANTIATE_TEST_SUITE_P(
    Cases, MoneyTest,
    ::testing::Values(TextCase{0, u"R$\u00A00,00"}, TextCase{1234.5, u"R$\u00A01.234,50"},
                      TextCase{-5, u"-R$\u00A05,00"}, TextCase{1.005, u"R$\u00A01,00"},
                      TextCase{2.675, u"R$\u00A02,68"}, TextCase{0.995, u"R$\u00A01,00"},
                      TextCase{999.999, u"R$\u00A01.000,00"},
                      TextCase{1234567.891, u"R$\u00A01.234.567,89"},
                      TextCase{-0.0, u"R$\u00A00,00"}));

// Whole cents are written as money writes their amount: every amount of a till's range, each
// side of a thousand and a million reais, and the far ends of what money's doubles keep exact.
TEST(DoubleExtensionText, MoneyOfCentsIsMoneyOfTheirAmount) {
    std::vector<qint64> casos;
    // Covers each cent from -3.000,00 to 3.000,00, which takes in zero, the change of sign and the
    // first thousands separator on both sides.
    for (qint64 c = -300000; c <= 300000; ++c) casos.push_back(c);
    // These are cents: 100000 is 1.000,00 and 100000000 is 1.000.000,00. The 250 cents on each
    // side make the text gain a digit and a separator within the run.
    for (const qint64 perto : {100000LL, 100000000LL, 100000000000LL, 1000000000000LL})
        for (qint64 d = -250; d <= 250; ++d) casos.push_back(perto + d);
    for (const qint64 longe : {9007199254740LL, 123456789012345LL})
        for (qint64 d = -5; d <= 5; ++d) casos.push_back(longe + d);
    // The cents become a double before the division, since an integer division would drop them.
    // ASSERT stops at the first difference instead of reporting hundreds of thousands.
    for (const qint64 c : casos) ASSERT_EQ(moneyOfCents(c), money(double(c) / 100)) << c;
}

// Amounts whose product by 100 falls on half a cent in binary are stored rounded away from
// zero; their texts must show the stored cents, never the other neighbour, and a negative
// amount that rounds to no cents must not show a sign.
TEST(DoubleExtensionText, MoneyTextsShowTheStoredCentsAtBinaryHalves) {
    // The digits hold neither sign nor symbol, because money and moneyWithoutSymbol place the sign
    // differently around the same digits.
    struct HalfCase {
        double value;
        qint64 cents;
        const char16_t* digits;
    };
    // 1.095 * 100 falls on 109.5 and is stored as 110. -0.005 is half a cent and goes away from
    // zero to -1, while -0.0049999 stays short of the half and gives 0.
    const HalfCase cases[] = {
        {1.095, 110, u"1,10"},
        {1.055, 106, u"1,06"},
        {-1.095, -110, u"1,10"},
        {-2.005, -201, u"2,01"},
        {999999999999.995, 100000000000000, u"1.000.000.000.000,00"},
        {-999999999999.995, -100000000000000, u"1.000.000.000.000,00"},
        {-0.004, 0, u"0,00"},
        {-0.0049999, 0, u"0,00"},
        {-0.005, -1, u"0,01"},
    };
    for (const auto& c : cases) {
        ASSERT_EQ(toCents(c.value), c.cents) << c.value;
        const QString digits = QString::fromUtf16(c.digits);
        // The sign comes from the cents and not from the value: -0.004 is negative but has 0
        // cents, so no sign is expected.
        const QString sign = c.cents < 0 ? QStringLiteral("-") : QString();
        EXPECT_EQ(moneyOfCents(c.cents), sign + QStringLiteral("R$\u00A0") + digits) << c.value;
        EXPECT_EQ(money(c.value), moneyOfCents(c.cents)) << c.value;
        const QString withoutSymbol = c.cents < 0 ? QStringLiteral("-\u00A0") + digits : digits;
        EXPECT_EQ(moneyWithoutSymbol(c.value), withoutSymbol) << c.value;
    }
}

TEST(DoubleExtensionText, MoneyWithoutSymbol) {
    EXPECT_EQ(moneyWithoutSymbol(0), QStringLiteral("0,00"));
    EXPECT_EQ(moneyWithoutSymbol(1234.5), QStringLiteral("1.234,50"));
    EXPECT_EQ(moneyWithoutSymbol(-5), QStringLiteral("-\u00A05,00"));
    EXPECT_EQ(moneyWithoutSymbol(1.005), QStringLiteral("1,00"));
}

// Rounding to three decimals comes before zeros are dropped: 0.9996 becomes 1.000 and then "1",
// with no comma left behind. 1e22 is beyond any 64-bit integer, so its digits cannot come from a
// qint64.
TEST(DoubleExtensionText, FormattedKeepsUpToThreeDecimals) {
    const TextCase cases[] = {{1234.5678, u"1.234,568"},
                              {2.0, u"2"},
                              {0.5, u"0,5"},
                              {999999999999.0, u"999.999.999.999"},
                              {0.0005, u"0,001"},
                              {0.0004, u"0"},
                              {-1234.5, u"-1.234,5"},
                              {0.9996, u"1"},
                              {1e22, u"10.000.000.000.000.000.000.000"}};
    for (const auto& c : cases) {
        EXPECT_EQ(formatted(c.value), QString::fromUtf16(c.expected)) << c.value;
    }
}

TEST(DoubleExtensionText, NumberFormatWritesExactlyTheDecimals) {
    EXPECT_EQ(numberFormat(1234.5), QStringLiteral("1.235"));
    EXPECT_EQ(numberFormat(1234.5, 3), QStringLiteral("1.234,500"));
    EXPECT_EQ(numberFormat(1234.5, 0), QStringLiteral("1.235"));
    // A negative count means no fraction here, whereas toRound would take -2 as rounding to
    // hundreds.
    EXPECT_EQ(numberFormat(1234.5, -2), QStringLiteral("1.235"));
    EXPECT_EQ(numberFormat(0.5, 2), QStringLiteral("0,50"));
    EXPECT_EQ(numberFormat(-0.5, 0), QStringLiteral("-1"));
}

// A number's text shows the digits toRound gives the value: at a binary half (1.045 is
// 1.04499999999999992894… in binary, but 104.5 hundredths as a product) rounding the fraction
// alone wrote "1,04" beside a stored and shown 1,05.
TEST(DoubleExtensionText, TextsRoundAsToRound) {
    const double halves[] = {1.045, 2.675, 1.005, 0.285, 10.075, 123.455, 8.345};
    for (const double v : halves) {
        // QString::number writes a point and no thousands separators whatever the locale, so
        // swapping the point is enough only while the values stay below 1000.
        const QString rounded = QString::number(toRound(v, 2), 'f', 2).replace(u'.', u',');
        EXPECT_EQ(numberFormat(v, 2), rounded) << v;
        EXPECT_EQ(percent(v), rounded + u'%') << v;
        EXPECT_EQ(numberFormat(-v, 2), u'-' + rounded) << v;
    }
    // formatted drops trailing zeros and the 'f' text keeps them, so this comparison works only
    // for a value whose third decimal is not zero after rounding.
    EXPECT_EQ(formatted(1.0005), QString::number(toRound(1.0005, 3), 'f', 3).replace(u'.', u','));
    EXPECT_EQ(numberFormat(999999.995, 2), QStringLiteral("1.000.000,00"));
}

// The sign stands directly before the digits, without the U+00A0 that moneyWithoutSymbol puts
// there.
TEST(DoubleExtensionText, PercentOfPercentUnits) {
    const TextCase cases[] = {{0, u"0,00%"},       {-0.0, u"0,00%"},     {12.5, u"12,50%"},
                              {1234, u"1.234,00%"}, {100, u"100,00%"},    {0.005, u"0,01%"},
                              {-7.25, u"-7,25%"},  {99.999, u"100,00%"}, {5, u"5,00%"}};
    for (const auto& c : cases) {
        EXPECT_EQ(percent(c.value), QString::fromUtf16(c.expected)) << c.value;
    }
}

// toRound throws for these values, so the text functions must deal with them without letting that
// exception out. NaN loses the currency symbol; infinity keeps both symbol and sign.
TEST(DoubleExtensionText, NonFiniteValuesDoNotThrow) {
    EXPECT_EQ(money(kNaN), QStringLiteral("NaN"));
    EXPECT_EQ(money(-kInf), QStringLiteral("-R$\u00A0\u221E"));
    EXPECT_EQ(formatted(kInf), QStringLiteral("\u221E"));
}

TEST(IntExtension, ToColorHexDropsTheAlphaDigits) {
    EXPECT_EQ(IntExtension::toColorHex(0xFF1A2B3C), QStringLiteral("#1A2B3C"));
    EXPECT_EQ(IntExtension::toColorHex(0xFF000000), QStringLiteral("#000000"));
    EXPECT_EQ(IntExtension::toColorHex(0x80abcdef), QStringLiteral("#ABCDEF"));
    // The first two digits go by position, not by value: 0x112233 has only six, so it loses "11",
    // which is colour and not alpha.
    EXPECT_EQ(IntExtension::toColorHex(0x112233), QStringLiteral("#2233"));
}

// Invoice quantities and unit costs are cut on decimal millionths: the binary cut loses a
// unit or a cent where the exact result is whole.
TEST(DoubleExtensionRound, TruncateMillionthsCutsTheDecimalResult) {
    // 0.0999999999 is 99999.9999 millionths, which rounds to 100000 and cuts to 0.1; 0.0999994
    // rounds to 99999 millionths and cuts to 0.09. Nine places on 7.999 show that a count above 6
    // does no harm to the value.
    const struct {
        double valor;
        int casas;
        double esperado;
    } casos[] = {
        {45 * (7.0 / 5), 0, 63},  {0.58 / 2, 2, 0.29},    {45 * (7.0 / 5), 3, 63},      {2.0 * 12, 3, 24},
        {10.0 / 3, 2, 3.33},    {-10.0 / 3, 2, -3.33},  {0.0999999999, 2, 0.1},     {0.0999994, 2, 0.09},
        {1.23456789, 6, 1.234568}, {-0.001, 2, 0},      {7.999, 9, 7.999},          {2e12 + 0.5, 0, 2e12},
    };
    for (const auto& caso : casos)
        EXPECT_DOUBLE_EQ(DoubleExtension::truncateMillionths(caso.valor, caso.casas), caso.esperado)
            << caso.valor << " " << caso.casas;
    // EXPECT_DOUBLE_EQ takes negative zero for zero, so the sign is checked apart.
    EXPECT_EQ(std::signbit(DoubleExtension::truncateMillionths(-0.001, 2)), false);
    EXPECT_THROW(DoubleExtension::truncateMillionths(std::nan(""), 2), RangeException);
    // The binary cut, kept for its other callers, is what this one mends.
    EXPECT_DOUBLE_EQ(DoubleExtension::truncateFractionalDigits(45 * (7.0 / 5), 0), 62);
    // 0.58 / 2 times 100 is 28.999999999999996 in binary, hence 28 cents.
    EXPECT_DOUBLE_EQ(DoubleExtension::truncateFractionalDigits(0.58 / 2, 2), 0.28);
}

}  // namespace double_extension_test
