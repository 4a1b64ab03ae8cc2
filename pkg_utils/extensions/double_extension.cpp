#include "pkg_utils/extensions/double_extension.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>

#include "pkg_utils/exceptions/app_exception.h"
#include "pkg_utils/extensions/string_extension.h"

namespace double_extension_detail {

constexpr char16_t kNoBreakSpace = 0x00A0;

// A pt_BR number pattern: text around the number and the fraction digits kept.
struct NumberPattern {
    QString prefix;
    QString suffix;
    int minFraction = 0;
    int maxFraction = 0;
};

// Integers are formed as doubles so no value is ever out of range; a zero result must not
// keep the sign of a negative operand, or "-0" would leak into stored totals and texts.
double withoutNegativeZero(double value) { return value == 0.0 ? 0.0 : value; }

double powerOfTen(int places) {
    switch (places) {
        case 0: return 1.0;
        case 1: return 10.0;
        case 2: return 100.0;
        case 3: return 1000.0;
        default: return std::pow(10.0, places);
    }
}

void requireFinite(double value) {
    if (!std::isfinite(value)) {
        throw RangeException(QStringLiteral("Valor numérico inválido para arredondamento."));
    }
}

// Exact decimal digits of a non-negative integral double.
QString integralDigits(double integral) {
    char buffer[400];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, integral,
                                      std::chars_format::fixed, 0);
    return QString::fromLatin1(buffer, result.ptr - buffer);
}

QString leftPadded(double integral, int width) {
    QString digits = integralDigits(integral);
    if (digits.size() < width) digits.prepend(QString(width - digits.size(), u'0'));
    return digits;
}

QString grouped(const QString& digits) {
    QString out;
    out.reserve(digits.size() + digits.size() / 3);
    const qsizetype leading = digits.size() % 3 == 0 ? 3 : digits.size() % 3;
    out += QStringView(digits).left(leading);
    for (qsizetype i = leading; i < digits.size(); i += 3) {
        out += u'.';
        out += QStringView(digits).mid(i, 3);
    }
    return out;
}

QString formatNumber(double value, const NumberPattern& pattern) {
    if (std::isnan(value)) return QStringLiteral("NaN");
    const QString sign = value < 0 ? QStringLiteral("-") : QString();
    const double x = std::fabs(value);
    if (std::isinf(x)) return sign + pattern.prefix + QChar(0x221E) + pattern.suffix;

    // The digits are those of toRound: the whole value times the power of ten, rounded. Rounding
    // the fraction on its own differs at a binary half (1.045 is 104.5 hundredths as a product
    // but 4.4999… as a fraction), and the text would disagree with the value stored.
    const double power = powerOfTen(pattern.maxFraction);
    double integerPart = 0.0;
    double fractionDigits = 0.0;
    const double scaled = std::round(x * power);
    if (scaled < 0x1p53 && pattern.maxFraction <= 15) {
        // In integers, so a quotient just below a whole number is never rounded up to it.
        const auto whole = static_cast<qint64>(scaled);
        const auto divisor = static_cast<qint64>(power);
        integerPart = static_cast<double>(whole / divisor);
        fractionDigits = static_cast<double>(whole % divisor);
    } else {
        // Past 2^53 the product is whole already; the fraction left, if any, is below a digit.
        integerPart = std::trunc(x);
        fractionDigits = std::round((x - integerPart) * power);
        if (fractionDigits >= power) {
            integerPart += 1.0;
            fractionDigits -= power;
        }
    }
    const QString integerText = integralDigits(integerPart);

    QString fractionText;
    if (pattern.maxFraction > 0) {
        fractionText = leftPadded(fractionDigits, pattern.maxFraction);
        qsizetype keep = fractionText.size();
        while (keep > pattern.minFraction && fractionText.at(keep - 1) == u'0') --keep;
        fractionText.truncate(keep);
    }

    QString text = sign + pattern.prefix + grouped(integerText);
    if (!fractionText.isEmpty()) text += u',' + fractionText;
    return text + pattern.suffix;
}

NumberPattern currencyPattern(const QString& symbol) {
    return {symbol + QChar(kNoBreakSpace), QString(), 2, 2};
}

// Sign, symbol, no-break space and the grouped digits of a whole number of cents, written
// from the integer itself.
QString centsText(qint64 cents, QStringView symbol) {
    // The digits of the whole reais, right to left, with a dot before every third.
    std::array<char16_t, 40> texto{};
    std::size_t inicio = texto.size();
    quint64 resto = cents < 0 ? 0 - quint64(cents) : quint64(cents);
    texto[--inicio] = char16_t(u'0' + resto % 10);
    resto /= 10;
    texto[--inicio] = char16_t(u'0' + resto % 10);
    resto /= 10;
    texto[--inicio] = u',';
    int digitos = 0;
    do {
        if (digitos > 0 && digitos % 3 == 0) texto[--inicio] = u'.';
        texto[--inicio] = char16_t(u'0' + resto % 10);
        resto /= 10;
        ++digitos;
    } while (resto > 0);
    texto[--inicio] = kNoBreakSpace;
    for (qsizetype i = symbol.size(); i > 0; --i) texto[--inicio] = symbol.at(i - 1).unicode();
    if (cents < 0) texto[--inicio] = u'-';
    return QString(reinterpret_cast<const QChar*>(texto.data() + inicio), qsizetype(texto.size() - inicio));
}

// A money text shows the cents the amount is stored as (toCents), not the fraction rounded on
// its own: at a binary half cent (1.095 is 109.5 cents as a product) the two differ. Beyond
// the cents a 64-bit integer holds, every double is whole and written as it is.
QString moneyText(double value, QStringView symbol) {
    if (!std::isfinite(value) || std::fabs(value) * 100 >= 0x1p63) {
        return formatNumber(value, currencyPattern(symbol.toString()));
    }
    return centsText(DoubleExtension::toCents(value), symbol);
}

}  // namespace double_extension_detail

namespace ded = double_extension_detail;

namespace DoubleExtension {

double toRound(double value, int places) {
    ded::requireFinite(value);
    const double factor = ded::powerOfTen(places);
    return ded::withoutNegativeZero(std::round(value * factor)) / factor;
}

qint64 toCents(double value) {
    ded::requireFinite(value);
    return std::llround(value * 100);
}

double truncateFractionalDigits(double value, int places) {
    ded::requireFinite(value);
    const double factor = ded::powerOfTen(places);
    return ded::withoutNegativeZero(std::trunc(value * factor)) / factor;
}

double truncateMillionths(double value, int places) {
    ded::requireFinite(value);
    places = std::clamp(places, 0, 6);
    if (std::fabs(value) >= 1e12) return truncateFractionalDigits(value, places);
    // Integer division cuts toward zero, as the cut must.
    const long long milionesimos = std::llround(value * 1e6);
    const long long passo = static_cast<long long>(ded::powerOfTen(6 - places));
    return ded::withoutNegativeZero(double(milionesimos / passo) / ded::powerOfTen(places));
}

double evenRound(double value) {
    if (std::isnan(value)) return 0.0;
    ded::requireFinite(value);
    // Writing the cents with eight decimals absorbs the representation error of the
    // product, so 1.005 (100.49999999999999 cents) counts as a tie.
    char buffer[400];
    const auto written = std::to_chars(buffer, buffer + sizeof buffer, value * 100.0,
                                       std::chars_format::fixed, 8);
    double cents = 0.0;
    std::from_chars(buffer, written.ptr, cents);
    const double floorCents = std::floor(cents);
    const double fraction = cents - floorCents;
    double rounded;
    if (fraction > 0.49999999 && fraction < 0.50000001) {
        rounded = std::fmod(floorCents, 2.0) == 0.0 ? floorCents : floorCents + 1.0;
    } else {
        rounded = std::round(cents);
    }
    return ded::withoutNegativeZero(rounded) / 100.0;
}

QString shortestText(double value) {
    if (std::isnan(value)) return QStringLiteral("NaN");
    if (std::isinf(value)) {
        return value < 0 ? QStringLiteral("-Infinity") : QStringLiteral("Infinity");
    }
    char buffer[64];
    const auto written = std::to_chars(buffer, buffer + sizeof buffer, value,
                                       std::chars_format::scientific);
    const QString scientific = QString::fromLatin1(buffer, written.ptr - buffer);
    const qsizetype e = scientific.indexOf(u'e');
    QString digits = scientific.left(e);
    const bool negative = digits.startsWith(u'-');
    if (negative) digits.remove(0, 1);
    digits.remove(u'.');
    const int exponent = scientific.mid(e + 1).toInt();
    const qsizetype k = digits.size();
    const int n = exponent + 1;  // value = 0.digits * 10^n

    QString text;
    if (k <= n && n <= 21) {
        text = digits + QString(n - k, u'0') + QStringLiteral(".0");
    } else if (0 < n && n <= 21) {
        text = digits.left(n) + u'.' + digits.mid(n);
    } else if (-6 < n && n <= 0) {
        text = QStringLiteral("0.") + QString(-n, u'0') + digits;
    } else {
        text = digits.left(1);
        if (k > 1) text += u'.' + digits.mid(1);
        text += u'e' + QString(exponent >= 0 ? QStringLiteral("+") : QStringLiteral("-")) +
                QString::number(std::abs(exponent));
    }
    return negative ? u'-' + text : text;
}

int getQtdDecimals(double value) {
    const QString text = shortestText(value);
    // Drop every "0" with no digit after it (and a "." right before it): '100.0' -> '100'.
    QString trimmed;
    bool digitAfter = false;
    for (qsizetype i = text.size() - 1; i >= 0; --i) {
        const QChar c = text.at(i);
        if (c == u'0' && !digitAfter) {
            if (i > 0 && text.at(i - 1) == u'.') --i;
            continue;
        }
        if (c.isDigit()) digitAfter = true;
        trimmed.prepend(c);
    }
    const qsizetype point = trimmed.indexOf(u'.');
    return point < 0 ? 0 : int(trimmed.size() - point - 1);
}

QString money(double value) {
    return ded::moneyText(value, u"R$");
}

QString moneyOfCents(qint64 cents) { return ded::centsText(cents, u"R$"); }

QString moneyWithoutSymbol(double value) {
    return StringExtension::trim(ded::moneyText(value, {}));
}

QString formatted(double value) { return ded::formatNumber(value, {QString(), QString(), 0, 3}); }

QString numberFormat(double value, int decimals) {
    const int digits = decimals < 1 ? 0 : decimals;
    return StringExtension::trim(
        ded::formatNumber(value, {QString(), QString(), digits, digits}));
}

QString percent(double value) {
    if (value == 0.0) return QStringLiteral("0,00%");
    return ded::formatNumber(value, {QString(), QStringLiteral("%"), 2, 2});
}

}  // namespace DoubleExtension
