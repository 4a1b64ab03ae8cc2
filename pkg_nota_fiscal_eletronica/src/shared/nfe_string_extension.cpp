#include "pkg_nota_fiscal_eletronica/src/shared/nfe_string_extension.h"

#include "pkg_nota_fiscal_eletronica/src/shared/campo_obrigatorio_exception.h"
#include "pkg_utils/exceptions/app_exception.h"
#include "pkg_utils/extensions/string_extension.h"

#include <cmath>
#include <cstdio>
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

namespace DoubleExtension {

QString toNFe(double value, int decimals) {
    if (!std::isfinite(value))
        throw RangeException(QStringLiteral("Valor numérico inválido para o documento fiscal."));
    // Every finite double has at most 1074 binary fraction digits, so this many decimals
    // print its exact value (glibc prints exactly); the rounding then is decimal.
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
    const bool isZero = digits.find_first_not_of("0.") == std::string::npos;
    return QString::fromLatin1((value < 0 && !isZero) ? "-" + digits : digits);
}

} // namespace DoubleExtension
