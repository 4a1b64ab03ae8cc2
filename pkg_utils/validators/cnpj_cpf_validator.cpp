#include "pkg_utils/validators/cnpj_cpf_validator.h"

#include "pkg_utils/extensions/string_extension.h"
#include "pkg_utils/validators/cnpj_validator.h"
#include "pkg_utils/validators/cpf_validator.h"

bool CnpjCpfValidator::hasError(const QString& text) const {
    if (isNullOrWhiteSpace(text)) {
        return false;
    }
    if (StringExtension::removerMaskCpfCnpj(text).size() > 11) {
        return !CnpjValidator::isValidCnpj(text);
    }
    return !CpfValidator::isValidCpf(text);
}

QString CnpjCpfValidator::getMessage() const { return QStringLiteral("CPF/CNPJ inválido"); }
