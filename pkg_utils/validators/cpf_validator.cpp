#include "pkg_utils/validators/cpf_validator.h"

#include "pkg_utils/extensions/string_extension.h"

namespace cpf_validator_detail {

// Check value over the digits from `from` down to the first, weights 2, 3, 4... upwards.
int checkValue(const QString& digits, qsizetype from) {
    int sum = 0;
    int weight = 2;
    for (qsizetype i = from; i >= 0; --i) {
        sum += (digits.at(i).unicode() - '0') * weight++;
    }
    const int r = (sum * 10) % 11;
    return r == 10 ? 0 : r;
}

}  // namespace cpf_validator_detail

bool CpfValidator::hasError(const QString& text) const {
    return !text.isEmpty() && !isValidCpf(text);
}

QString CpfValidator::getMessage() const { return QStringLiteral("CPF inválido"); }

bool CpfValidator::isValidCpf(const QString& text) {
    const QString digits = StringExtension::extractNumbers(text);
    const qsizetype length = digits.size();
    if (length <= 10 || digits.count(digits.at(0)) == length) {
        return false;
    }
    return cpf_validator_detail::checkValue(digits, length - 3) == digits.at(9).unicode() - '0' &&
           cpf_validator_detail::checkValue(digits, length - 2) == digits.at(10).unicode() - '0';
}
