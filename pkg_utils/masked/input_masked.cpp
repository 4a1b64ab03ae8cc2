/*
 * Creates a separately owned formatter on each call, choosing the mask or the number of decimals
 * for one kind of field.
 */
#include "pkg_utils/masked/input_masked.h"

namespace InputMasked {

std::unique_ptr<MaskTextInputFormatterDefault> cpf() {
    return std::make_unique<MaskTextInputFormatterDefault>(QStringLiteral("###.###.###-##"));
}

std::unique_ptr<MaskTextInputFormatterDefault> cep() {
    return std::make_unique<MaskTextInputFormatterDefault>(QStringLiteral("#####-###"));
}

// Nine slots follow the area code with no hyphen among them, so eight-digit and nine-digit numbers
// both fit.
std::unique_ptr<MaskTextInputFormatterDefault> fone(const QString& value) {
    return std::make_unique<MaskTextInputFormatterDefault>(QStringLiteral("(##) #########"), value);
}

std::unique_ptr<CnpjTextInputFormatter> cnpj(const QString& value) {
    return std::make_unique<CnpjTextInputFormatter>(value);
}

std::unique_ptr<CpfCnpjTextInputFormatter> cnpjCpf(const QString& value) {
    return std::make_unique<CpfCnpjTextInputFormatter>(value);
}

std::unique_ptr<CurrencyInputFormatter> currency(const QString&) {
    return std::make_unique<CurrencyInputFormatter>();
}

// Leaves the constructor's negativo at false, so a leading minus is refused with FormatException.
std::unique_ptr<DecimalInputFormatter> decimal(int fractionDigits, const QString&) {
    return std::make_unique<DecimalInputFormatter>(fractionDigits);
}

}  // namespace InputMasked
