#pragma once

#include <memory>

#include "pkg_utils/masked/cnpj_text_input_formatter.h"
#include "pkg_utils/masked/cpf_cnpj_text_input_formatter.h"
#include "pkg_utils/masked/currency_input_formatter.h"
#include "pkg_utils/masked/decimal_input_formatter.h"
#include "pkg_utils/masked/mask_text_input_formatter_default.h"

// The input formatters the form fields attach. Each call gives a fresh formatter: mask
// formatters keep the state of the one field they serve.
namespace InputMasked {

std::unique_ptr<MaskTextInputFormatterDefault> cpf();
std::unique_ptr<MaskTextInputFormatterDefault> cep();
std::unique_ptr<MaskTextInputFormatterDefault> fone(const QString& value = QString());
std::unique_ptr<CnpjTextInputFormatter> cnpj(const QString& value = QString());
std::unique_ptr<CpfCnpjTextInputFormatter> cnpjCpf(const QString& value = QString());
// `value` is accepted for the callers' symmetry; the amount formatters keep no text.
std::unique_ptr<CurrencyInputFormatter> currency(const QString& value = QString());
std::unique_ptr<DecimalInputFormatter> decimal(int fractionDigits = 2, const QString& value = QString());

}  // namespace InputMasked
