#include "pkg_nota_fiscal_eletronica/src/shared/nfe_string_extension.h"

#include "pkg_nota_fiscal_eletronica/src/shared/campo_obrigatorio_exception.h"
#include "pkg_utils/exceptions/app_exception.h"
#include "pkg_utils/extensions/string_extension.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace nfe_string_extension_impl {

constexpr bool isAllowedAscii(char16_t u) {
    if ((u >= u'A' && u <= u'Z') || (u >= u'a' && u <= u'z') || (u >= u'0' && u <= u'9'))
        return true;
    return std::u16string_view(u".!+=$,()%:/ ").find(u) != std::u16string_view::npos;
}

constexpr std::array<bool, 128> kAllowedAscii = [] {
    std::array<bool, 128> table{};
    for (char16_t u = 0; u < 128; ++u)
        table[u] = isAllowedAscii(u);
    return table;
}();

bool isAllowedCharacter(QChar c) { return c.unicode() < 128 && kAllowedAscii[c.unicode()]; }

// A text of allowed characters alone, with no space to trim at either end, is its own
// normalised form: most names and units of a document are.
bool isCleanText(const QString& value) {
    if (value.isEmpty() || value.front() == u' ' || value.back() == u' ')
        return false;
    return std::all_of(value.cbegin(), value.cend(), isAllowedCharacter);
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
        text = nfe_string_extension_impl::isCleanText(value) ? value : replaceCaracteresInvalidos(trim(value));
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
    // |value| = m * 2^exponent, read from its bits.
    const std::uint64_t bits = std::bit_cast<std::uint64_t>(value) & ~(std::uint64_t(1) << 63);
    const int biased = int(bits >> 52);
    const std::uint64_t mantissa = biased == 0 ? bits : (bits & ((std::uint64_t(1) << 52) - 1)) | (std::uint64_t(1) << 52);
    const int exponent = biased == 0 ? -1074 : biased - 1075;
    // Up to 2^63: m * 10^15 * 2^10 stays below 2^128.
    if (mantissa != 0 && (exponent > 10 || exponent < -120))
        return 0;
    using Wide = unsigned __int128;
    Wide whole = 0;
    if (mantissa != 0) {
        Wide scaled = Wide(mantissa);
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
    // An amount's digits fit a machine word, whose division by ten is a multiplication.
    for (; whole > Wide(UINT64_MAX); whole /= 10)
        reversed[count++] = char('0' + int(whole % 10));
    std::uint64_t rest = std::uint64_t(whole);
    do {
        reversed[count++] = char('0' + int(rest % 10));
        rest /= 10;
    } while (rest != 0);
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
    const bool negative = value < 0 && digits.find_first_not_of("0.") != std::string_view::npos;
    QString text(qsizetype(digits.size()) + (negative ? 1 : 0), Qt::Uninitialized);
    QChar* out = text.data();
    if (negative)
        *out++ = u'-';
    for (const char c : digits)
        *out++ = QLatin1Char(c);
    return text;
}

} // namespace DoubleExtension
