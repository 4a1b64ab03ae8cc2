#pragma once

#include <QList>
#include <QString>
#include <memory>
#include <optional>

#include "pkg_utils/validators/input_validator.h"

class TextInputFormatter;

// The kind of a PIX key, stored by its number.
enum class EnumTipoChave { cpfOuCnpj = 0, telefone = 1, email = 2, outro = 3 };

namespace EnumTipoChaveExtension {

// Every kind, in the order the key-type lists show them.
QList<EnumTipoChave> values();
// The kind stored as `valor`; none for a number no kind has.
std::optional<EnumTipoChave> getByValue(int valor);
// "CPF/CNPJ", "Telefone", "E-mail", "Outro".
QString descricao(EnumTipoChave tipo);
// "cpfOuCnpj", "telefone"...: what names the key field of each kind.
QString nome(EnumTipoChave tipo);

// The key as the QR code carries it: a CPF/CNPJ without its mask, a phone number as "+55" and
// its digits, anything else as typed.
QString chaveLimpa(EnumTipoChave tipo, const QString& chave);

}  // namespace EnumTipoChaveExtension

// What the PIX key field accepts for each kind of key.
namespace EnumTipoChaveHelper {

// The mask of the kind (CPF/CNPJ, or the phone mask that fits `texto`); none for an e-mail or
// another key.
std::shared_ptr<TextInputFormatter> inputFormatter(EnumTipoChave tipo, const QString& texto);
// With `obrigatorio`, a blank key is refused with "Campo obrigatório"; then the kind's rule:
// "CPF/CNPJ inválido", "Telefone inválido", "E-mail inválido", nothing for another key.
InputValidator validator(EnumTipoChave tipo, bool obrigatorio);

}  // namespace EnumTipoChaveHelper
