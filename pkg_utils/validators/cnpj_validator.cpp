#include "pkg_utils/validators/cnpj_validator.h"

#include "pkg_utils/extensions/string_extension.h"

namespace cnpj_validator_detail {

int checkDigit(int sum) {
    const int r = sum % 11;
    return r < 2 ? 0 : 11 - r;
}

bool isAsciiDigit(QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); }

}  // namespace cnpj_validator_detail

bool CnpjValidator::hasError(const QString& text) const {
    return !isNullOrWhiteSpace(text) && !isValidCnpj(text);
}

QString CnpjValidator::getMessage() const { return QStringLiteral("CNPJ inválido"); }

bool CnpjValidator::isValidCnpj(const QString& text) {
    using cnpj_validator_detail::isAsciiDigit;
    const QString cnpj = StringExtension::removerMaskCpfCnpj(text.toUpper());
    if (cnpj.size() != 14 || !isAsciiDigit(cnpj.at(12)) || !isAsciiDigit(cnpj.at(13)) ||
        cnpj.count(cnpj.at(0)) == 14) {
        return false;
    }
    static constexpr int kWeights1[12] = {5, 4, 3, 2, 9, 8, 7, 6, 5, 4, 3, 2};
    static constexpr int kWeights2[12] = {6, 5, 4, 3, 2, 9, 8, 7, 6, 5, 4, 3};
    int sum1 = 0;
    int sum2 = 0;
    for (int i = 0; i < 12; ++i) {
        const int value = cnpj.at(i).unicode() - '0';
        sum1 += value * kWeights1[i];
        sum2 += value * kWeights2[i];
    }
    const int first = cnpj_validator_detail::checkDigit(sum1);
    const int second = cnpj_validator_detail::checkDigit(sum2 + 2 * first);
    return cnpj.at(12).unicode() - '0' == first && cnpj.at(13).unicode() - '0' == second;
}
