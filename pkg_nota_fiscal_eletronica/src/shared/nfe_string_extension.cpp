#include "pkg_nota_fiscal_eletronica/src/shared/nfe_string_extension.h"

#include "pkg_nota_fiscal_eletronica/src/shared/campo_obrigatorio_exception.h"
#include "pkg_utils/exceptions/app_exception.h"
#include "pkg_utils/extensions/string_extension.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace nfe_string_extension_impl {

bool isAllowedCharacter(QChar c) {
    const char16_t u = c.unicode();
    if ((u >= u'A' && u <= u'Z') || (u >= u'a' && u <= u'z') || (u >= u'0' && u <= u'9'))
        return true;
    return QStringView(u".!+=$,()%:/ ").contains(c);
}

bool isAsciiDigit(QChar c) { return c.unicode() >= u'0' && c.unicode() <= u'9'; }

QString upperAlphanumeric(const QString& value) {
    const QString upper = StringExtension::trim(value).toUpper();
    QString result;
    result.reserve(upper.size());
    for (QChar c : upper) {
        const char16_t u = c.unicode();
        if ((u >= u'A' && u <= u'Z') || (u >= u'0' && u <= u'9'))
            result.append(c);
    }
    return result;
}

} // namespace nfe_string_extension_impl

namespace StringExtension {

QString toNFe(const QString& value, std::optional<Tipo> kind, bool required, int minimum,
              int maximum, const QString& label) {
    if (isNullOrWhiteSpace(value)) {
        if (required)
            throw CampoObrigatorioException(label);
        return {};
    }
    QString text;
    switch (kind.value_or(Tipo(-1))) {
    case Tipo::N:
        // Codes mostly come as digits alone, and are then kept without a copy.
        text = std::all_of(value.cbegin(), value.cend(), nfe_string_extension_impl::isAsciiDigit)
                   ? value
                   : extractNumbers(value).trimmed();
        break;
    case Tipo::C:
        text = replaceCaracteresInvalidos(trim(value));
        break;
    case Tipo::A:
        text = nfe_string_extension_impl::upperAlphanumeric(value);
        break;
    default:
        text = trim(value);
        break;
    }
    if (minimum > 0 && text.size() < minimum)
        throw CampoInvalidoException(
            label, QStringLiteral("Valor informado é menor que o tamanho mínimo do campo.\nValor: \"")
                       + text + QStringLiteral("\" - Tamanho mínimo: ") + QString::number(minimum)
                       + QStringLiteral("."));
    if (maximum > 0 && text.size() > maximum)
        text.truncate(maximum);
    return text;
}

QString toNFeWhenGiven(const QString& value, std::optional<Tipo> kind, bool required,
                       int minimum, int maximum, const QString& label) {
    if (value.isNull())
        return {};
    return toNFe(value, kind, required, minimum, maximum, label);
}

QString replaceCaracteresInvalidos(const QString& text) {
    QString folded = removerAcentos(text);
    // Only a text with something to replace is copied.
    const auto first = std::find_if_not(folded.cbegin(), folded.cend(), nfe_string_extension_impl::isAllowedCharacter);
    if (first == folded.cend())
        return folded;
    for (qsizetype i = first - folded.cbegin(); i < folded.size(); ++i)
        if (!nfe_string_extension_impl::isAllowedCharacter(folded[i]))
            folded[i] = u'-';
    return folded;
}

} // namespace StringExtension

namespace nfe_string_extension_impl {

// The exact decimal digits of |value| through `decimals`, rounded half away from zero, from
// the whole-number arithmetic of its binary value: |value| = m * 2^e, so |value| * 10^decimals
// is m * 10^decimals * 2^e, whose whole part and remainder a 128-bit integer holds exactly
// for every amount a document carries. Answers nothing outside that range.
// Writes them into `digits` and answers their length; 0 outside that range. `digits` holds the
// 39 digits of a 128-bit whole part, the point and the decimals.
int exactDigitsFast(double value, int decimals, char (&digits)[64]) {
    if (decimals < 0 || decimals > 15)
        return 0;
    int exponent = 0;
    const double fraction = std::frexp(std::fabs(value), &exponent);
    exponent -= 53;
    // Up to 2^63: m * 10^15 * 2^10 stays below 2^128.
    if (fraction != 0 && (exponent > 10 || exponent < -120))
        return 0;
    using Wide = unsigned __int128;
    Wide whole = 0;
    if (fraction != 0) {
        Wide scaled = Wide(std::uint64_t(std::ldexp(fraction, 53)));
        for (int i = 0; i < decimals; ++i)
            scaled *= 10;
        if (exponent >= 0) {
            whole = scaled << exponent;
        } else {
            const int shift = -exponent;
            whole = scaled >> shift;
            const Wide half = Wide(1) << (shift - 1);
            if ((scaled & ((Wide(1) << shift) - 1)) >= half)
                ++whole;
        }
    }
    // The digits last first, at least one before the point.
    char reversed[48];
    int count = 0;
    do {
        reversed[count++] = char('0' + int(whole % 10));
        whole /= 10;
    } while (whole != 0);
    while (count <= decimals)
        reversed[count++] = '0';
    int length = 0;
    for (int i = count - 1; i >= 0; --i) {
        if (i == decimals - 1)
            digits[length++] = '.';
        digits[length++] = reversed[i];
    }
    return length;
}

// The same from glibc's exact printing: every finite double has at most 1074 binary fraction
// digits, so this many decimals print its exact value; the rounding then is decimal.
std::string exactDigitsPrinted(double value, int decimals) {
    constexpr int kExactDigits = 1100;
    std::vector<char> buffer(kExactDigits + 330);
    const int length = std::snprintf(buffer.data(), buffer.size(), "%.*f", kExactDigits,
                                     std::fabs(value));
    std::string digits(buffer.data(), size_t(length));
    const size_t point = digits.find('.');
    const bool roundUp = digits[point + 1 + size_t(decimals)] >= '5';
    digits.resize(point + 1 + size_t(decimals));
    if (decimals == 0)
        digits.pop_back();
    if (roundUp) {
        int i = int(digits.size()) - 1;
        for (; i >= 0; --i) {
            if (digits[size_t(i)] == '.')
                continue;
            if (digits[size_t(i)] == '9') {
                digits[size_t(i)] = '0';
            } else {
                ++digits[size_t(i)];
                break;
            }
        }
        if (i < 0)
            digits.insert(digits.begin(), '1');
    }
    return digits;
}

} // namespace nfe_string_extension_impl

namespace DoubleExtension {

QString toNFe(double value, int decimals) {
    if (!std::isfinite(value))
        throw RangeException(QStringLiteral("Valor numérico inválido para o documento fiscal."));
    // Zero is most of a document's amounts (the taxes a Simples Nacional issuer writes): one
    // shared text each.
    if (value == 0 && decimals >= 0 && decimals <= 15) {
        static const std::array<QString, 16> zeros = [] {
            std::array<QString, 16> texts;
            for (int d = 0; d < 16; ++d)
                texts[size_t(d)] = d == 0 ? QStringLiteral("0") : QStringLiteral("0.") + QString(d, u'0');
            return texts;
        }();
        return zeros[size_t(decimals)];
    }
    // Printing a thousand decimals for every amount was most of a long document's build.
    char fast[64];
    const int length = nfe_string_extension_impl::exactDigitsFast(value, decimals, fast);
    const std::string printed = length > 0 ? std::string() : nfe_string_extension_impl::exactDigitsPrinted(value, decimals);
    const std::string_view digits = length > 0 ? std::string_view(fast, size_t(length)) : std::string_view(printed);
    const bool isZero = digits.find_first_not_of("0.") == std::string_view::npos;
    if (value < 0 && !isZero)
        return u'-' + QString::fromLatin1(digits.data(), qsizetype(digits.size()));
    return QString::fromLatin1(digits.data(), qsizetype(digits.size()));
}

} // namespace DoubleExtension
