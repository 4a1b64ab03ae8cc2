/*
 * Pins down the two conversions that put values into the fiscal XML: the field rule for texts and
 * the fixed-point rule for numbers. A table drives the accepted results of the field rule, while
 * separate tests cover the values it refuses and the messages it raises. The number rule is
 * checked on hand-picked roundings and then on random amounts compared with exactRounded, a plain
 * text calculation that shares no code with the function under test. Null and empty texts are
 * different results of the field rule, so the checks keep them apart.
 */
#include "pkg_nota_fiscal_eletronica/src/shared/campo_obrigatorio_exception.h"
#include "pkg_nota_fiscal_eletronica/src/shared/nfe_string_extension.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <random>
#include <vector>

namespace {

// One call of the field rule and its outcome. A null `expected` and an empty one are different
// claims: an optional blank gives null, while "abc" under Tipo::N loses its letters and gives an
// empty text that is not null.
struct RuleCase {
    const char* value; // nullptr: a null text
    std::optional<Tipo> kind;
    bool required;
    int minimum;
    int maximum;
    const char* expected; // nullptr: null result
};

class FieldRuleTest : public ::testing::TestWithParam<RuleCase> {};

TEST_P(FieldRuleTest, NormalisesByKindAndCutsAtMaximum) {
    const RuleCase& c = GetParam();
    const QString value = c.value ? QString::fromUtf8(c.value) : QString();
    const QString result = StringExtension::toNFe(value, c.kind, c.required, c.minimum, c.maximum,
                                                  QStringLiteral("Campo"));
    if (!c.expected) {
        EXPECT_TRUE(result.isNull()) << result.toStdString();
    } else {
        // QString compares a null text equal to an empty one, so without this check a null result
        // would pass where "" is expected.
        EXPECT_FALSE(result.isNull());
        EXPECT_EQ(result, QString::fromUtf8(c.expected));
    }
}

// A minimum or maximum of 0 switches that check off. Lengths count after the cleaning:
// "12.abc.345/01de-35" has 18 characters, yet its 14 letters and digits meet both limits of 14.
INSTANTIATE_TEST_SUITE_P(
    Cases, FieldRuleTest,
    ::testing::Values(
        RuleCase{" 123.456.789-09 ", Tipo::N, true, 11, 11, "12345678909"},
        RuleCase{"12.abc.345/01de-35", Tipo::A, true, 14, 14, "12ABC34501DE35"},
        RuleCase{"José & Filhos", Tipo::C, true, 2, 60, "Jose - Filhos"},
        RuleCase{"  Ação\tçÃO_1;\n ", Tipo::C, true, 1, 0, "Acao-cAO-1-"},
        RuleCase{"Preço: R$ 10,00 (50%) = 5/2 + !", Tipo::C, false, 0, 0,
                 "Preco: R$ 10,00 (50%) = 5/2 + !"},
        RuleCase{"<a href=\"x\">@#*?[]</a>", Tipo::C, false, 0, 0, "-a href=-x---------/a-"},
        RuleCase{"   ", Tipo::C, false, 2, 60, nullptr},
        RuleCase{nullptr, Tipo::N, false, 1, 1, nullptr},
        RuleCase{"abc", Tipo::N, false, 0, 0, ""},
        RuleCase{"  Fulano@Exemplo.com_br ", std::nullopt, false, 1, 60, "Fulano@Exemplo.com_br"},
        RuleCase{"1234567890123", Tipo::N, true, 1, 9, "123456789"},
        RuleCase{"ABCDEFGHIJ", Tipo::C, true, 10, 10, "ABCDEFGHIJ"}));

TEST(FieldRuleTest, KeepsTheFirstSixtyOfASeventyCharacterText) {
    // The last ten characters differ from the rest, so a cut that kept the wrong end would show.
    const QString seventy = QString(70, u'x').replace(60, 10, QStringLiteral("YYYYYYYYYY"));
    EXPECT_EQ(StringExtension::toNFe(seventy, Tipo::C, true, 2, 60, QStringLiteral("Nome")),
              QString(60, u'x'));
}

TEST(FieldRuleTest, BlankRequiredValueRaisesTheRequiredFieldError) {
    for (const QString& blank : {QString(), QStringLiteral(""), QStringLiteral(" \t ")}) {
        try {
            StringExtension::toNFe(blank, Tipo::C, true, 2, 60, QStringLiteral("Nome do emitente"));
            FAIL() << "no error for a blank required value";
        } catch (const CampoObrigatorioException& e) {
            EXPECT_EQ(e.campo(), QStringLiteral("Nome do emitente"));
            EXPECT_EQ(e.message(),
                      QStringLiteral("Campo obrigatório não informado.\nCampo: Nome do emitente"));
            EXPECT_EQ(e.toString(), e.message());
        }
    }
}

TEST(FieldRuleTest, ValueBelowTheMinimumIsRefusedWithTheNormalisedValue) {
    struct Case {
        QString value;
        Tipo kind;
        int minimum;
        QString shown;
    };
    // None of these is blank, so the optional flag does not spare them: "abc" leaves 0 digits of
    // 1, the second value 10 of 11, and " a " one character of 2 once trimmed.
    const Case cases[] = {
        {QStringLiteral("abc"), Tipo::N, 1, QStringLiteral("")},
        {QStringLiteral("123.456.789-0"), Tipo::N, 11, QStringLiteral("1234567890")},
        {QStringLiteral(" a "), Tipo::C, 2, QStringLiteral("a")},
    };
    for (const Case& c : cases) {
        try {
            StringExtension::toNFe(c.value, c.kind, false, c.minimum, 60, QStringLiteral("CPF"));
            FAIL() << "accepted " << c.value.toStdString();
        } catch (const CampoObrigatorioException&) {
            FAIL() << "a short value is not a missing one";
        } catch (const CampoInvalidoException& e) {
            // The rule passes the label and the text up to the full stop; the closing "Campo:"
            // line is added by the exception.
            EXPECT_EQ(e.message(),
                      QStringLiteral("Valor informado é menor que o tamanho mínimo do campo.\nValor: \"")
                          + c.shown + QStringLiteral("\" - Tamanho mínimo: ")
                          + QString::number(c.minimum) + QStringLiteral(".\nCampo: CPF"));
        }
    }
}

// Both calls are marked required, so the null one would raise the error too if it reached toNFe.
TEST(FieldRuleTest, WhenGivenSkipsOnlyANullValue) {
    EXPECT_TRUE(StringExtension::toNFeWhenGiven(QString(), Tipo::N, true, 2, 2, QStringLiteral("UF"))
                    .isNull());
    EXPECT_THROW(StringExtension::toNFeWhenGiven(QStringLiteral(""), Tipo::N, true, 2, 2,
                                                 QStringLiteral("UF")),
                 CampoObrigatorioException);
}

TEST(ReplaceCaracteresInvalidosTest, KeepsTheLengthOfEveryText) {
    // Fifteen characters go in and fifteen come out: the seven refused ones each become a hyphen,
    // the line feed included.
    const QString text = QStringLiteral("a_b\nc&d\"e'f<g>h");
    const QString cleaned = StringExtension::replaceCaracteresInvalidos(text);
    EXPECT_EQ(cleaned, QStringLiteral("a-b-c-d-e-f-g-h"));
    EXPECT_EQ(StringExtension::replaceCaracteresInvalidos(QStringLiteral("ÁÀÂÃÄáàâãäÇçÉêÍÓôõÚü")),
              QStringLiteral("AAAAAaaaaaCcEeIOooUu"));
}

TEST(NFeNumberTest, RoundsTheExactBinaryValueHalfAwayFromZero) {
    struct Case {
        double value;
        int decimals;
        const char* expected;
    };
    // 0.125 is an exact binary half and goes up, while 1.005 is stored slightly below its decimal
    // form and goes down. 1e20 and 1e-300 lie outside the exponents exactDigitsFast accepts, so
    // they exercise the printed path. -0.001 rounds to zero and must lose its sign.
    const Case cases[] = {
        {10, 2, "10.00"},        {0.125, 2, "0.13"},       {-0.125, 2, "-0.13"},
        {1.005, 2, "1.00"},      {2.675, 2, "2.67"},       {1.115, 2, "1.11"},
        {99.995, 2, "100.00"},   {99.999, 2, "100.00"},    {0.5, 0, "1"},
        {2.5, 0, "3"},           {1.23455, 4, "1.2346"},   {1.00005, 4, "1.0001"},
        {-0.001, 2, "0.00"},     {1234567.891, 2, "1234567.89"}, {0, 4, "0.0000"},
        {1e-300, 2, "0.00"},     {0.1 + 0.2, 2, "0.30"},      {1e20, 2, "100000000000000000000.00"},
        {9007199254740993.0, 0, "9007199254740992"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(DoubleExtension::toNFe(c.value, c.decimals), QLatin1String(c.expected))
            << c.value << " with " << c.decimals;
}

// The rule stated plainly: print the exact binary value with more decimals than any double
// has, then round that text half away from zero.
std::string exactRounded(double value, int decimals) {
    // The largest double has 309 digits before the point; with the point, 1100 decimals and the
    // terminator that is 1411 characters.
    std::vector<char> buffer(1500);
    const int length = std::snprintf(buffer.data(), buffer.size(), "%.1100f", std::fabs(value));
    std::string digits(buffer.data(), size_t(length));
    const size_t point = digits.find('.');
    // The first dropped digit decides alone, as a half goes up whatever follows it.
    const bool up = digits[point + 1 + size_t(decimals)] >= '5';
    digits.resize(decimals == 0 ? point : point + 1 + size_t(decimals));
    // The carry runs leftwards over nines and may pass the first digit, which is why i reaches -1:
    // 99.995 is cut to "99.99", turns into "00.00" and gets a leading 1, giving "100.00".
    for (int i = int(digits.size()) - 1; up && i >= -1; --i) {
        if (i < 0) {
            digits.insert(digits.begin(), '1');
            break;
        }
        if (digits[size_t(i)] == '.')
            continue;
        if (digits[size_t(i)] != '9') {
            ++digits[size_t(i)];
            break;
        }
        digits[size_t(i)] = '0';
    }
    const bool zero = digits.find_first_not_of("0.") == std::string::npos;
    return (value < 0 && !zero) ? "-" + digits : digits;
}

TEST(NFeNumberTest, RandomAmountsOfEveryMagnitudeFollowTheExactRule) {
    // A fixed seed repeats the same amounts on each run, so a failure can be reproduced.
    std::mt19937_64 random(42);
    for (int i = 0; i < 20000; ++i) {
        const int decimals = int(random() % 11);
        // Powers from -7 to 14. With them the nonzero amounts stay within the range of
        // exactDigitsFast, so its integer arithmetic is what gets compared with the printed
        // digits.
        const double magnitude = std::pow(10.0, double(int(random() % 22)) - 7);
        double value = double(random() % 1000000007) / 1000000007.0 * magnitude;
        // Halves and cents as sales make them, where the rounding is decided.
        if (i % 3 == 0)
            value = double(std::int64_t(random() % 2000000)) / 200.0;
        if (i % 2)
            value = -value;
        // The hexadecimal form shows the exact bits of the failing amount, which a short decimal
        // print would round away.
        ASSERT_EQ(DoubleExtension::toNFe(value, decimals).toStdString(), exactRounded(value, decimals))
            << std::hexfloat << value << " with " << decimals;
    }
}

} // namespace
