#include "pkg_nota_fiscal_eletronica/src/shared/nfe_string_extension.h"

#include "pkg_nota_fiscal_eletronica/src/shared/campo_obrigatorio_exception.h"
#include "pkg_utils/exceptions/app_exception.h"
#include "pkg_utils/extensions/string_extension.h"

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

namespace nfe_string_extension_impl {

bool isAllowedCharacter(QChar c) {
    const char16_t u = c.unicode();
    if ((u >= u'A' && u <= u'Z') || (u >= u'a' && u <= u'z') || (u >= u'0' && u <= u'9'))
        return true;
    return QStringView(u".!+=$,()%:/ ").contains(c);
}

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
        text = extractNumbers(value).trimmed();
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
    for (QChar& c : folded)
        if (!nfe_string_extension_impl::isAllowedCharacter(c))
            c = u'-';
    return folded;
}

} // namespace StringExtension

namespace nfe_string_extension_impl {

// The exact decimal digits of |value| through `decimals`, rounded half away from zero, from
// the whole-number arithmetic of its binary value: |value| = m * 2^e, so |value| * 10^decimals
// is m * 10^decimals * 2^e, whose whole part and remainder a 128-bit integer holds exactly
// for every amount a document carries. Answers nothing outside that range.
std::optional<std::string> exactDigitsFast(double value, int decimals) {
    if (decimals < 0 || decimals > 15)
        return std::nullopt;
    int exponent = 0;
    const double fraction = std::frexp(std::fabs(value), &exponent);
    if (fraction == 0)
        return std::string(decimals > 0 ? "0." + std::string(size_t(decimals), '0') : "0");
    exponent -= 53;
    // Up to 2^63: m * 10^15 * 2^10 stays below 2^128.
    if (exponent > 10 || exponent < -120)
        return std::nullopt;
    using Wide = unsigned __int128;
    Wide scaled = Wide(std::uint64_t(std::ldexp(fraction, 53)));
    for (int i = 0; i < decimals; ++i)
        scaled *= 10;
    Wide whole = 0;
    if (exponent >= 0) {
        whole = scaled << exponent;
    } else {
        const int shift = -exponent;
        whole = scaled >> shift;
        const Wide half = Wide(1) << (shift - 1);
        if ((scaled & ((Wide(1) << shift) - 1)) >= half)
            ++whole;
    }
    std::string digits;
    do {
        digits.insert(digits.begin(), char('0' + int(whole % 10)));
        whole /= 10;
    } while (whole != 0);
    if (digits.size() <= size_t(decimals))
        digits.insert(digits.begin(), size_t(decimals) + 1 - digits.size(), '0');
    if (decimals > 0)
        digits.insert(digits.end() - decimals, '.');
    return digits;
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
    // Printing a thousand decimals for every amount was most of a long document's build.
    std::optional<std::string> fast = nfe_string_extension_impl::exactDigitsFast(value, decimals);
    const std::string digits =
        fast ? std::move(*fast) : nfe_string_extension_impl::exactDigitsPrinted(value, decimals);
    const bool isZero = digits.find_first_not_of("0.") == std::string::npos;
    return QString::fromLatin1((value < 0 && !isZero) ? "-" + digits : digits);
}

} // namespace DoubleExtension
