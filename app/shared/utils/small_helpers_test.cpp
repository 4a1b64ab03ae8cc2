/*
 * Checks small independent helpers, mostly through tables of inputs and expected results:
 * barcodes, colours, free numbers and the guard against double taps. They share no data, so each
 * test can be read alone.
 */
#include <gtest/gtest.h>

#include <QImage>

#include "app/shared/utils/barcode_utils.h"
#include "app/shared/utils/color_conversion_utils.h"
#include "app/shared/utils/number_generate.h"
#include "app/shared/utils/perform_action.h"
#include "pkg_utils/exceptions/app_exception.h"

// The check digit brings the weighted sum, with weights 1 and 3 in turn, to a multiple of ten. For
// 7891000315507 the first twelve digits give 22 + 3 * 17 = 73, so the last must be 7.
TEST(BarcodeUtils, IsValidEAN13JudgesLengthDigitsAndCheckDigit) {
    const struct {
        const char* code;
        bool valid;
    } cases[] = {
        {"7891000315507", true},   // a published retail code
        {"7891000315508", false},  // same, check digit changed
        {"2000012000003", true},   // in-store code
        {"0000000000000", true},
        {"789100031550", false},   // 12 digits
        {"78910003155070", false},
        {"789100031550A", false},
        {"789100031550७", false},  // a digit of another script
        {"", false},
    };
    // Read as UTF-8 so that the digit of another script arrives as one character, giving a text of
    // the right length that must fail on the digit itself.
    for (const auto& c : cases) EXPECT_EQ(BarcodeUtils::isValidEAN13(QString::fromUtf8(c.code)), c.valid) << c.code;
}

// For 2000012000003, dropping the first and last digit leaves 00001200000, which becomes 1200000.
// The prefix is added whether or not the text is a valid barcode.
TEST(BarcodeUtils, ConverterEAN13ToNumeroComandaReadsTheTabNumber) {
    const struct {
        const char* code;
        bool prefix;
        const char* expected;
    } cases[] = {
        {"2000012000003", false, "1200000"},   // in-store: middle eleven digits, zeros dropped
        {"2000012000003", true, "#1200000"},
        {"3000000000007", false, "0"},        // all the middle digits zero
        {"7891000315507", false, "7891000315507"},
        {"0001234567895", false, "1234567895"},  // not in-store: all 13, zeros dropped
        {"2000012000004", false, "2000012000004"},  // invalid check digit: unchanged
        {"mesa 5", true, "#mesa 5"},
        {"", false, ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(BarcodeUtils::converterEAN13ToNumeroComanda(QString::fromUtf8(c.code), c.prefix),
                  QString::fromUtf8(c.expected))
            << c.code;
}

TEST(ColorConversionUtils, FromHexadecimalReadsSixOrEightDigitsElseFallsBack) {
    // Differs from every colour in the table, so a fallback cannot pass for a parsed value.
    const QColor fallback(Qt::magenta);
    const struct {
        const char* text;
        QRgb expected;
    } cases[] = {
        {"#1E88E5", 0xFF1E88E5}, {"1e88e5", 0xFF1E88E5},   {"  #1E88E5 ", 0xFF1E88E5},
        {"801E88E5", 0x801E88E5}, {"#FFF", fallback.rgba()}, {"#1E88E", fallback.rgba()},
        {"#GG88E5", fallback.rgba()}, {"+1E88E5", fallback.rgba()}, {"0x1E88E5", fallback.rgba()},
        {"", fallback.rgba()},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ColorConversionUtils::fromHexadecimal(QString::fromLatin1(c.text), fallback).rgba(), c.expected)
            << c.text;
    EXPECT_EQ(ColorConversionUtils::fromHexadecimal(QStringLiteral("801E88E5"), fallback).alpha(), 0x80);
}

TEST(ColorSvg, PaintsOnlyWhereTheImageIsOpaque) {
    EXPECT_FALSE(colorSvg(QColor()).has_value());
    QImage icon(4, 1, QImage::Format_ARGB32);
    // A new QImage holds uninitialised pixels, so it is cleared before one is set.
    icon.fill(Qt::transparent);
    icon.setPixelColor(1, 0, QColor(10, 20, 30));
    const QImage painted = colorSvg(QColor(Qt::red))->apply(icon);
    EXPECT_EQ(painted.pixelColor(1, 0), QColor(Qt::red));
    EXPECT_EQ(painted.pixelColor(0, 0).alpha(), 0);
    EXPECT_EQ(painted.pixelColor(3, 0).alpha(), 0);
}

TEST(NumberGenerate, DrawsOnlyFreeNumbersOfTheRange) {
    QList<int> taken;
    for (int n = 1000; n <= 1008; ++n) taken << n;  // all but 1009 of 1000..1009
    // The arguments are the taken numbers, the size of the range and its first number. The draws
    // are repeated because a single one could hit a free number by luck.
    for (int i = 0; i < 50; ++i) EXPECT_EQ(numberGenerate(taken, 10, 1000), 1009);
    for (int i = 0; i < 200; ++i) {
        const int n = numberGenerate({}, 8999, 1000);
        EXPECT_GE(n, 1000);
        EXPECT_LE(n, 9998);
    }
}

TEST(NumberGenerate, FailsWhenEveryNumberIsTaken) {
    try {
        numberGenerate({5, 6, 7}, 3, 5);
        // Reached only when nothing was thrown.
        FAIL() << "expected a failure";
    } catch (const AppException& e) {
        EXPECT_EQ(e.message(), QStringLiteral("Não foi possível gerar um número."));
    }
    EXPECT_THROW(numberGenerate({}, 0, 5), RangeException);
}

// Passes the times in, so nothing has to wait. The refused tap at 100 ms does not restart the
// interval; if it did, the one at 400 ms would come only 300 ms later and be refused.
TEST(PerformAction, IgnoresTapsWithinFourHundredMillisecondsOfTheLastStart) {
    using namespace std::chrono_literals;
    int runs = 0;
    const auto action = [&runs] { ++runs; };
    const auto t0 = std::chrono::steady_clock::now() + 10s;  // clear of any earlier call
    EXPECT_TRUE(performActionAt(action, t0));
    EXPECT_FALSE(performActionAt(action, t0 + 100ms));
    EXPECT_FALSE(performActionAt(action, t0 + 399ms));  // still counted from the first start
    EXPECT_TRUE(performActionAt(action, t0 + 400ms));
    EXPECT_EQ(runs, 2);
}
