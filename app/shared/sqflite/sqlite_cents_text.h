#pragma once

#include <QtGlobal>
#include <array>
#include <cmath>
#include <cstddef>
#include <string>

// SQLite writes a REAL with 15 significant digits, trailing zeros dropped and one kept after
// the point. The double nearest to a whole number of cents below 10^13 in size has at most 15
// of them and lies far closer to it than SQLite's rounding reaches, so its text is the cents
// written out: added to the end of `out` here, false and nothing added for any other value,
// which SQLite writes itself. A long list joins its amounts this way without SQLite's general
// number formatting.
inline bool appendSqliteCentsText(double value, std::string& out) {
    if (!(std::fabs(value) < 1e13)) return false;
    const qint64 cents = std::llround(value * 100);
    if (double(cents) / 100 != value) return false;
    std::array<char, 24> reversed{};
    std::size_t size = 0;
    qint64 rest = cents < 0 ? -cents : cents;
    const int fraction = int(rest % 100);
    if (fraction % 10 != 0) reversed[size++] = char('0' + fraction % 10);
    reversed[size++] = char('0' + fraction / 10);
    reversed[size++] = '.';
    rest /= 100;
    do {
        reversed[size++] = char('0' + rest % 10);
        rest /= 10;
    } while (rest > 0);
    if (cents < 0) reversed[size++] = '-';
    out.append(reversed.rend() - std::ptrdiff_t(size), reversed.rend());
    return true;
}
