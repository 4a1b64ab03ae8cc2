#pragma once

#include <QString>

// Number and money texts and rounding. All arithmetic is binary64 with no decimal
// correction: stored totals and printed amounts depend on these exact results.
namespace DoubleExtension {

// Rounds to `places` decimals (negative rounds to tens, hundreds...), halves away from
// zero on the binary64 product value * 10^places. Throws RangeException for NaN/infinity.
double toRound(double value, int places);
// Whole cents of an amount, halves away from zero as toRound: money is summed in these, each
// amount rounded as it is added, so a long list does not drift off the cent as doubles do.
qint64 toCents(double value);
// Cuts toward zero to `places` decimals. Throws RangeException for NaN/infinity.
double truncateFractionalDigits(double value, int places);
// Cuts toward zero to `places` decimals (0 to 6) on decimal millionths: the value is taken to
// whole millionths first, so 45 × 7 / 5 (62.99999999999999 in binary) cuts to 63 and
// 0.58 / 2 to 0.29, where the binary cut gives 62 and 0.28. Values too large for millionths
// in 64 bits are cut as truncateFractionalDigits does. Throws RangeException for NaN/infinity.
double truncateMillionths(double value, int places);
// Rounds to cents with ties to the even cent; NaN gives 0.
double evenRound(double value);
// Decimals of the shortest text of the value (1.5 -> 1, 3.0 -> 0, 0.1 + 0.2 -> 17).
int getQtdDecimals(double value);

// Shortest text that reads back as the same double, written as a decimal literal with at
// least one fraction digit ("2.0", "0.30000000000000004") from 1e-6 up to below 1e21 and
// in exponent form outside it ("1e-7", "1.5e+21").
QString shortestText(double value);

// "R$" + U+00A0 + "1.234,50"; negative amounts start with "-" before "R$".
QString money(double value);
// money(cents / 100.0) of a whole number of cents, written from the integer itself: for a long
// list's amounts, which are kept in cents.
QString moneyOfCents(qint64 cents);
// "1.234,50"; negative amounts are "-" + U+00A0 + digits.
QString moneyWithoutSymbol(double value);
// Grouped thousands and up to three decimals, trailing zeros dropped ("1.234,568", "2").
QString formatted(double value);
// Grouped thousands and exactly `decimals` fraction digits (none when below 1).
QString numberFormat(double value, int decimals = 0);
// A value in percent units: 12.5 -> "12,50%"; zero -> "0,00%".
QString percent(double value);

}  // namespace DoubleExtension
