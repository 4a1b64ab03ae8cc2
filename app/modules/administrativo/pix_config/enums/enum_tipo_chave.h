#pragma once

#include <QString>
#include <optional>

// The kind of a PIX key, stored by its number.
enum class EnumTipoChave { cpfOuCnpj = 0, telefone = 1, email = 2, outro = 3 };

namespace EnumTipoChaveExtension {

// The kind stored as `valor`; none for a number no kind has.
std::optional<EnumTipoChave> getByValue(int valor);

// The key as the QR code carries it: a CPF/CNPJ without its mask, a phone number as "+55" and
// its digits, anything else as typed.
QString chaveLimpa(EnumTipoChave tipo, const QString& chave);

}  // namespace EnumTipoChaveExtension
