#include "pkg_utils/utils/gtin_utils.h"

#include <gtest/gtest.h>

#include "pkg_utils/exceptions/app_exception.h"

namespace {

struct GtinCase {
    const char* code;
    bool valid;
    const char* why;
};

// Check digits of these codes are the worked examples published by GS1 and the barcode
// articles of reference works, not values derived from our own implementation.
const GtinCase kGtinCases[] = {
    {"4006381333931", true, "EAN-13 reference example"},
    {"5901234123457", true, "GS1 EAN-13 example, prefix 590"},
    {"9780306406157", true, "ISBN-13 (Bookland 978)"},
    {"7891234567895", true, "GTIN-13 with Brazilian prefix 789"},
    {"7891234567890", false, "same code, wrong check digit"},
    {"036000291452", true, "UPC-A reference example"},
    {"012345678905", true, "GTIN-12, prefix read as 001"},
    {"614141000036", true, "GS1 US UPC-A example"},
    {"73513537", true, "EAN-8 reference example"},
    {"96385074", true, "EAN-8, prefix 963"},
    {"10614141000415", true, "GTIN-14 with indicator digit 1"},
    {"00012345600012", true, "GTIN-14 with indicator digit 0"},
    {"1500000000004", false, "right check digit, prefix 150 unassigned"},
    {"4410000000005", false, "right check digit, prefix 441 unassigned"},
    {"6020000000006", false, "right check digit, prefix 602 unassigned"},
    {"91500000000000", false, "GTIN-14 judged by 150 after the indicator, not by 915"},
    {"12345", false, "five digits"},
    {"", false, "empty"},
    {"789123456789A", false, "letter in a 13-character code"},
    {"78912345678 5", false, "space in a 13-character code"},
    {"789123456789", false, "twelve digits whose last is not the check digit"},
    {"789123456789500", false, "fifteen digits"},
};

TEST(GTINUtilsTest, IsValidJudgesCheckDigitLengthAndPrefix) {
    for (const GtinCase& c : kGtinCases) {
        EXPECT_EQ(GTINUtils::isValid(QString::fromLatin1(c.code)), c.valid) << c.code << ": " << c.why;
    }
    EXPECT_FALSE(GTINUtils::isValid(QString()));
}

TEST(GTINUtilsTest, CalcDvMatchesPublishedCheckDigits) {
    for (const GtinCase& c : kGtinCases) {
        const QString code = QString::fromLatin1(c.code);
        if (!c.valid || code.isEmpty()) {
            continue;
        }
        EXPECT_EQ(GTINUtils::calcDV(code.left(code.size() - 1)), code.back().digitValue()) << c.code;
    }
    EXPECT_EQ(GTINUtils::calcDV(QStringLiteral("789123456789")), 5);
}

TEST(GTINUtilsTest, CalcDvRejectsWrongLengthWithThreeLineMessage) {
    try {
        GTINUtils::calcDV(QStringLiteral("12345"));
        FAIL() << "five digits accepted";
    } catch (const RangeException& e) {
        EXPECT_EQ(e.message(),
                  QStringLiteral("O valor informado não tem um tamanho correto para um GTIN.\n"
                                 "Informe o valor sem o DV.\n"
                                 "Valor informado: \"12345\"."));
    }
    for (const char* digits : {"", "123456", "12345678", "1234567890", "12345678901234"}) {
        EXPECT_THROW(GTINUtils::calcDV(QString::fromLatin1(digits)), RangeException) << digits;
    }
    EXPECT_THROW(GTINUtils::calcDV(QStringLiteral("78912345678X")), FormatException);
}

TEST(GTINUtilsTest, PrefixOfEachLength) {
    const struct {
        const char* code;
        const char* prefix;
    } cases[] = {
        {"7891234567895", "789"},   // GTIN-13: first three digits
        {"012345678905", "001"},    // GTIN-12: "0" and its first two digits
        {"10614141000415", "061"},  // GTIN-14: the three after the indicator
        {"96385074", "963"},        // GTIN-8: first three digits, no padding
    };
    for (const auto& c : cases) {
        EXPECT_EQ(GTINUtils::extractPrefixGS1(QString::fromLatin1(c.code)), QString::fromLatin1(c.prefix))
            << c.code;
    }
    EXPECT_EQ(GTINUtils::normalize(QStringLiteral("123")), QStringLiteral("00000000000123"));
    EXPECT_EQ(GTINUtils::normalize(QStringLiteral("123456789012345")), QStringLiteral("123456789012345"));
    EXPECT_FALSE(GTINUtils::isValidGS1Prefix(QStringLiteral("7A91234567895")));
}

// A mistyped bound in the table would silently refuse (or accept) a whole country's codes.
TEST(GTINUtilsTest, RangeTableCoversTheAssignedPrefixesOnly) {
    EXPECT_EQ(GTINUtils::validGs1Ranges().size(), 127u);
    int covered = 0;
    for (int prefix = 0; prefix < 1000; ++prefix) {
        const QString code = QStringLiteral("%1").arg(prefix, 3, 10, QLatin1Char('0')) + QStringLiteral("0000000000");
        covered += GTINUtils::isValidGS1Prefix(code) ? 1 : 0;
    }
    EXPECT_EQ(covered, 701);
    for (int outside : {140, 199, 441, 449, 602, 381, 472, 985}) {
        const QString code = QString::number(outside) + QStringLiteral("0000000000");
        EXPECT_FALSE(GTINUtils::isValidGS1Prefix(code)) << outside;
    }
    for (int inside : {0, 139, 380, 440, 789, 790, 977, 999}) {
        const QString code = QStringLiteral("%1").arg(inside, 3, 10, QLatin1Char('0')) + QStringLiteral("0000000000");
        EXPECT_TRUE(GTINUtils::isValidGS1Prefix(code)) << inside;
    }
}

}  // namespace
